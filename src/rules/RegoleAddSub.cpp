/*
 * Builds one line of an addition or subtraction exercise. Estrai turns a Valori rule into an
 * Operazione holding two operands and a result, and the Livelli and Disposizioni overloads pick a
 * rule and a layout. ScriviRiga then writes the three numbers as text, leaving one blank as the
 * answer.
 */
#include "rules/RegoleAddSub.h"

#include <utility>

#include "platform/Servizi.h"
#include "rules/Termini.h"

using piattaforma::U;

namespace addsub {

namespace {

Operazione Somma(int a, int b) {
    return {a, b, a + b, false};
}
// The minuend stays first, and true marks the operation as a subtraction.
Operazione Differenza(int m, int sottraendo) {
    return {m, sottraendo, m - sottraendo, true};
}

// The sum is drawn first and only the first addend again, so every sum is as likely.
Operazione SommaPrima(int sommaMinima, bool (*rifiuta)(int a, int s)) {
    const int s = U(9) + sommaMinima;
    // The loop takes a again until rifiuta accepts the pair a and s - a.
    int a = U(s);
    while (rifiuta(a, s)) a = U(s);
    return Somma(a, s - a);
}

// Both values drawn again together, so every allowed pair is as likely.
struct Coppia {
    int a;
    int b;
};
Coppia CoppiaAlmenoDieci(int quanti, int base) {
    for (;;) {
        const int a = U(quanti) + base;
        const int b = U(quanti) + base;
        // A pair whose sum is under 10 is dropped, and both values are taken again.
        if (a + b >= 10) return {a, b};
    }
}

}  // namespace

Operazione Estrai(Valori regola) {
    switch (regola) {
        case Valori::DieciPiuUnita:
            return Somma(10, U(11));
        case Valori::SommaDaUnaCifra:
            // Both addends must stay at most 9.
            return SommaPrima(10, [](int a, int s) { return a > 9 || s - a > 9; });
        case Valori::SommaDaDueCifre:
            return SommaPrima(11, [](int a, int) { return a < 10; });
        case Valori::AddendiDaUnaCifra: {
            const Coppia c = CoppiaAlmenoDieci(10, 0);
            return Somma(c.a, c.b);
        }
        case Valori::DuecifrePiuUnaCifra:
            for (;;) {
                const int a = U(10) + 10;
                const int b = U(10);
                // Pairs whose sum is over 20 are dropped.
                if (a + b <= 20) return Somma(a, b);
            }
        case Valori::AddendiFinoADieci: {
            const int a = U(11);
            return Somma(a, U(11));
        }
        case Valori::MinuendoMenoDieci:
            return Differenza(U(10) + 10, 10);
        case Valori::MinuendoFinoAVenti:
            return Differenza(U(11) + 10, 10);
        case Valori::RestoDieci: {
            const int m = U(11) + 10;
            // The difference is always 10: m 17 gives 17 - 7.
            return Differenza(m, m - 10);
        }
        case Valori::RestoDaUnoADieci: {
            const Coppia c = CoppiaAlmenoDieci(10, 1);
            // The result is b, and the value subtracted is a.
            return Differenza(c.a + c.b, c.a);
        }
        case Valori::SottraendoDaUnaCifra: {
            const Coppia c = CoppiaAlmenoDieci(10, 0);
            return Differenza(c.a + c.b, c.b);
        }
        case Valori::SottrazioneFinoADieci: {
            const Coppia c = CoppiaAlmenoDieci(11, 0);
            return Differenza(c.a + c.b, c.a);
        }
        case Valori::AddendoDiDieci: {
            const int a = U(10);
            // The two addends always sum to 10.
            return Somma(10 - a, a);
        }
        case Valori::DieciMenoUnNumero:
            return Differenza(10, U(11));
    }
    return {};
}

Operazione Estrai(const Livelli& livelli) {
    // With one rule or fewer, the first rule is used and U is not called.
    const int k = livelli.quante > 1 ? U(livelli.quante) : 0;
    return Estrai(livelli.regole[static_cast<size_t>(k)]);
}

Schema Estrai(const Disposizioni& disposizioni) {
    const int k = disposizioni.quante > 1 ? U(disposizioni.quante) : 0;
    return disposizioni.schemi[static_cast<size_t>(k)];
}

Riga ScriviRiga(const Operazione& op, const Schema& schema) {
    std::array<int, 3> valori{op.primo, op.secondo, op.risultato};
    // The swap happens before the blank is chosen, so vuoto counts positions as they are shown.
    if (schema.addendi == Addendi::Scambiati) std::swap(valori[0], valori[1]);
    Riga r;
    for (size_t i = 0; i < valori.size(); ++i) r.testi[i] = termini::TestoNumero(valori[i]);
    r.vuoto = schema.vuoto;
    r.risposta = valori[static_cast<size_t>(schema.vuoto)];
    // For 7 + 5 = 12 with vuoto 2, the texts are 7, 5 and empty, and the answer is 12. Swapped
    // with vuoto 0, the texts are empty, 7 and 12, and the answer is 5.
    r.testi[static_cast<size_t>(schema.vuoto)].clear();
    return r;
}

}  // namespace addsub
