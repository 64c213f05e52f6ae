/*
 * Makes and judges the items of the neighbours, comparison, ordering and figures-and-words screens
 * as free functions with no shared state. Each draw goes through piattaforma::U in the order
 * written, so the same sequence of draws always gives the same item.
 */
#include "rules/RegoleConfrontoOrdine.h"

#include "platform/Servizi.h"
#include "rules/Termini.h"

namespace ordine {

DomandaVicini EstraiVicini(const RegolaVicini& regola) {
    DomandaVicini d;
    // Only a rule with drawn modes spends a draw on the mode; otherwise the mode is 0 and the
    // number is the first draw. Mode 2 hides the left label and mode 1 hides the right.
    d.modo = regola.modi == Modi::Estratti ? piattaforma::U(3) : 0;
    d.numero = piattaforma::U(regola.quanti) + regola.primo;
    d.sinistra = d.numero - 1;
    d.destra = d.numero + regola.scartoDestra;
    d.mostraSinistra = regola.sinistra == Sinistra::Presente && d.modo != 2;
    d.mostraDestra = d.modo != 1;
    return d;
}

int SceltaEsatta(int primo, int secondo) {
    if (primo > secondo) return 0;
    if (primo < secondo) return 1;
    return 2;
}

int SceltaDiTasto(int codice) {
    switch (codice) {
        case '>':
            return 0;
        case '<':
            return 1;
        case '=':
            return 2;
        default:
            return -1;
    }
}

QList<int> EstraiInsieme(int quanti) {
    QList<int> insieme;
    for (int k = 0; k < quanti; ++k) {
        // Distinct values come from 0 to 20 only, so `quanti` must stay at most 21 or the redraw
        // loop finds no free value.
        int n = piattaforma::U(21);
        while (insieme.contains(n)) n = piattaforma::U(21);
        insieme.append(n);
    }
    return insieme;
}

bool OrdineGiusto(const QList<int>& scelti, bool crescente) {
    for (int k = 1; k < scelti.size(); ++k) {
        // The test is strict, so a pair of equal values passes in either order.
        if (crescente ? scelti[k] < scelti[k - 1] : scelti[k - 1] < scelti[k]) return false;
    }
    return true;
}

std::optional<int> OpzioneDimensione(int d, int massimo) {
    if (d <= 0) return std::nullopt;
    // Example: d = 1 gives k 0 (3 numbers), 2..3 gives 1, 4..5 gives 2, 6 and above gives 3; d = 4
    // with massimo 4 needs 5 numbers, so none.
    const int k = d == 1 ? 0 : d <= 3 ? 1 : d <= 5 ? 2 : 3;
    if (3 + k > massimo) return std::nullopt;
    return k;
}

int EstraiDiverso(const QString& mostrato) {
    int n = piattaforma::U(21);
    while (termini::TestoNumero(n) == mostrato) n = piattaforma::U(21);
    return n;
}

}  // namespace ordine
