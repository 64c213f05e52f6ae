/*
 * Progress-bar arithmetic is done in double and brought back into termini::Intero through In16,
 * which throws ErroreCalcolo when a result leaves that type's range.
 */
#include "rules/CalcoloBarre.h"

#include <cmath>
#include <limits>

namespace barre {

namespace {

// The test is written negated so that NaN, which fails both comparisons, throws as well.
termini::Intero In16(double v) {
    if (!(v >= std::numeric_limits<termini::Intero>::min() &&
          v <= std::numeric_limits<termini::Intero>::max()))
        throw ErroreCalcolo("overflow");
    return static_cast<termini::Intero>(v);
}

}  // namespace

termini::Intero PenalitaTempo(termini::Intero esatti, termini::Intero impiegati,
                              termini::Intero concessi) {
    if (impiegati == 0) throw ErroreCalcolo("division by zero");
    const double quoziente = static_cast<double>(esatti) / static_cast<double>(impiegati);
    const double prodotto = quoziente * static_cast<double>(concessi);
    // The floor goes toward minus infinity. For example, 10 right in 40 s with 30 allowed gives
    // 0.25 × 30 = 7.5, which becomes 7.
    return In16(std::floor(prodotto));
}

termini::Intero Netto(termini::Intero esatti, termini::Intero errati) {
    return In16(static_cast<double>(esatti) - static_cast<double>(errati));
}

float LarghezzaProgresso(float piena, termini::Intero c, termini::Intero richiesti) {
    // This is checked before the zero test, so richiesti 0 throws only when c is 0 too.
    if (c > richiesti) return piena;
    if (c < 0) return 0.0f;
    const termini::Intero cento = In16(static_cast<double>(c) * 100.0);
    if (richiesti == 0) throw ErroreCalcolo("division by zero");
    // The percentage is a floored whole number. For example, piena 3000, c 7, richiesti 9 gives
    // 700 / 9 = 77, and 77 × 30 = 2310.
    const double percento = std::floor(static_cast<double>(cento) / static_cast<double>(richiesti));
    const float unita = static_cast<float>(static_cast<double>(piena) / 100.0);
    return static_cast<float>(percento * static_cast<double>(unita));
}

float LarghezzaSoglia(float piena, termini::Intero soglia) {
    return static_cast<float>((static_cast<double>(piena) / 100.0) * static_cast<double>(soglia));
}

}  // namespace barre
