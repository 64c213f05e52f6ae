#pragma once

#include <functional>

class Schermo;

// Makes every screen of the program known by its name.
void RegistraSchermi();

// Start-up: seeds the random numbers from the clock and shows the start screen;
// `primaDiMostrarla` runs on it once it is built, before it is shown.
void AvviaProgramma(const std::function<void(Schermo*)>& primaDiMostrarla = {});
