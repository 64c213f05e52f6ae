#pragma once

#include <QString>
#include <span>

#include "frame/TabellaSchede.h"

std::span<const InfoScheda> TabellaSchede();
// The row of a screen name; none for a name that is not an exercise.
const InfoScheda* InfoDi(const QString& nome);

// Makes every built exercise screen known by its name. A row that names a page or an
// index twice, or a name already taken, stops the program at start-up.
void RegistraEsercizi();
