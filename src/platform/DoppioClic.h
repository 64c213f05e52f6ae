#pragma once

// A double click on a button is one click: its second press is dropped when the first
// clicked that button, or clicked one that then went away with its screen, or behind a
// box it opened, and left another under the pointer. Presses further apart than the system's
// double-click interval are clicks of their own, and buttons that act on the press take every
// press. Set once, for the application.
void DoppioClicComeUno();
