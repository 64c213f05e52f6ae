#pragma once

#include <array>
#include <functional>

#include "rules/Termini.h"

// The series of the number-line and button-row screens, apart from their widgets:
// a row of places, each with its value; a series hands out a fixed count of
// different numbers, one at a time, each to be put on its place.
namespace serie {

// What place 0 holds; not a bool, so it cannot stand in for a number of the rule.
enum class Inizio {
    PrimoValore,  // the rule's primoValore
    Finestra,     // a value 1 to 10 drawn anew for each series
};

struct Regola {
    int posti = 20;       // places on the row, index 0 to posti - 1
    int primoValore = 1;  // value of place 0; unused with a window
    Inizio inizio = Inizio::PrimoValore;
    int lunghezza = 7;  // numbers per series
};

// What a click on a place came to.
enum class Esito {
    Ignorato,  // the series is over: nothing counts until "avanti"
    Errato,    // not the place of the number (a filled place is always wrong)
    Esatto,    // the place is now filled
};

// What follows a right answer.
enum class Passo {
    FineSerie,   // the last number of the series was placed
    Completata,  // the guided exercise ended: the screen is gone
    Prossimo,    // the next number was drawn
};

class SerieNumeri {
  public:
    explicit SerieNumeri(Regola regola);

    const Regola& regola() const { return regola_; }

    // A new series: every place free, the window drawn (U(10) + 1) where there is
    // one, ContaGiro 1, the first number drawn.
    void NuovoGiro();
    // After "avanti", before the next NuovoGiro.
    void azzera() { ContaGiro = 0; }

    Esito prova(int indice);

    // After a right answer: counts the number placed; then the series ends, or the
    // guided end is tested (only here), or the next number is drawn.
    Passo AltroNumero(const std::function<bool()>& controllaCompletamento);

    int valore(int indice) const;
    bool pieno(int indice) const { return pieni_.at(static_cast<size_t>(indice)); }
    // The places of 10 and 20 are marked red.
    bool rosso(int indice) const;
    bool finita() const { return ContaGiro == regola_.lunghezza + 1; }
    // The child picture of the current number: the k-th of a series has k + 2.
    int figura() const { return ContaGiro + 2; }

    termini::Intero NumeroDaPiazzare = 0;
    termini::Intero ContaGiro = 0;
    termini::Intero InizioFinestra = 0;

  private:
    // Draws until the place of the number is free.
    void estraiNumero();
    int primo() const {
        return regola_.inizio == Inizio::Finestra ? InizioFinestra : regola_.primoValore;
    }

    Regola regola_;
    std::array<bool, 20> pieni_{};
};

}  // namespace serie
