#pragma once

#include <QString>
#include <cstdint>

// Small terms every screen shares: 16-bit counts, the way numbers are written,
// and how a text is read as a number.
namespace termini {

using Intero = int16_t;
using Booleano = int16_t;  // -1 true, 0 false
constexpr Booleano Vero = -1;
constexpr Booleano Falso = 0;

// Stops at the 16-bit limits instead of wrapping.
Intero Satura16(long long v);

// " 7" for 7, "-3" for -3.
QString TestoNumero(long long v);
// "7" for 7, "-3" for -3.
QString CifreNumero(long long v);

// Reads the longest leading number of a text (sign, digits, one decimal point),
// ignoring blanks, tabs and line feeds wherever they stand; 0 when there is none.
double ValoreIniziale(const QString& testo);

}  // namespace termini
