#pragma once

// What the tests of the series screens share.

#include "Ambiente.h"
#include "exercises/order/SchedaSerie.h"
#include "platform/Schermi.h"
#include "rules/StatoCondiviso.h"

namespace serieprove {

// The place of the number to place now.
inline int PostoGiusto(const SchedaSerie* s) {
    return s->serie().NumeroDaPiazzare - s->serie().valore(0);
}

// Shows the screen as its row of a progress page does, in guided mode.
template <class S>
S* MostraGuidata(const QString& nome, int richiesti) {
    Stato().GuidaAttiva = termini::Vero;
    finti::PreparaAlunno();
    Stato().EserciziRichiesti = static_cast<termini::Intero>(richiesti);
    return static_cast<S*>(schermi::mostra(
        nome, [](Schermo* s) { static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga(); }));
}

}  // namespace serieprove
