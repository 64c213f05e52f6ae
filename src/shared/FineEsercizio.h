#pragma once

#include "rules/Termini.h"

// Whole seconds between two clock readings; a run across midnight counts on, and the
// result stays within 0 .. 32767.
termini::Intero SecondiTrascorsi(double inizio, double fine);

// The end of a guided exercise: the report box, then the record on the pupil disk.
// A record that cannot be written is reported; the program goes on.
void FineEsercizio();
