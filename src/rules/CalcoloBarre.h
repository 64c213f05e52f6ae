#pragma once

#include <stdexcept>

#include "rules/Termini.h"

// The arithmetic of a progress bar, kept to the widths and precisions the pages
// have always drawn: single-precision widths, 16-bit counts, an overflow or a
// division by zero is an error the page reports.
struct ErroreCalcolo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace barre {

// The right answers lowered for a run slower than allowed.
termini::Intero PenalitaTempo(termini::Intero esatti, termini::Intero impiegati,
                              termini::Intero concessi);

// Right minus wrong, in 16 bits.
termini::Intero Netto(termini::Intero esatti, termini::Intero errati);

// The width of the green bar for net right answers `c` of `richiesti`, on a full
// bar `piena` twips wide.
float LarghezzaProgresso(float piena, termini::Intero c, termini::Intero richiesti);

// Where the pass threshold falls on a full bar `piena` twips wide.
float LarghezzaSoglia(float piena, termini::Intero soglia);

}  // namespace barre
