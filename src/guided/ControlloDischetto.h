#pragma once

class Schermo;

// "&Vendraso": asks for the pupil disk, checks it, greets the pupil and opens the
// first progress page in place of the menu.
void VerificaDischetto(Schermo* menu);
