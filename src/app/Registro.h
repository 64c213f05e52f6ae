#pragma once

// Makes every screen of the program known by its name.
void RegistraSchermi();

// Start-up: seeds the random numbers from the clock and shows the start screen.
void AvviaProgramma();
