#pragma once

#include <QString>

#include "rules/Termini.h"

// The text of the box that closes a guided exercise: the greeting, the errors, the
// time when timing is on, and praise for a clean run. Lines end in CR LF.
QString TestoRapporto(const QString& nome, termini::Intero errati, termini::Booleano tempoAttivo,
                      termini::Intero secondiImpiegati, termini::Intero secondiConcessi);
