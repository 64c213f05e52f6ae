#pragma once

#include <QString>

// A whole number from 0 to 999 999 999 999 in Italian words, in capitals, without
// blanks: 18 gives "DICIOTTO", 21 000 gives "VENTUNOMILA". Refills the word table of
// the shared state on every call. Outside that range the result is empty.
QString NumeroInLettere(long long numero);
