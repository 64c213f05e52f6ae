/*
 * Counter steps, tens-and-units splitting and the text of the target number for the abacus
 * screens.
 */
#include "rules/RegoleAbacoSuoni.h"

#include "platform/Servizi.h"
#include "rules/NumeroInLettere.h"
#include "rules/Termini.h"

namespace abacosuoni {

int DopoPressione(int contatore, int pulsante) {
    if (pulsante == 1) return contatore < kPalline ? contatore + 1 : contatore;
    // Any button value other than 1, not only 2 and 4, takes one away.
    return contatore > 0 ? contatore - 1 : contatore;
}

DecineUnita Scomponi(int numero) {
    DecineUnita du;
    // 37 gives 3 tens and 7 units; zero or a negative number gives 0 for both.
    while (numero > 9) {
        ++du.decine;
        numero -= 10;
    }
    while (numero > 0) {
        ++du.unita;
        --numero;
    }
    return du;
}

DecineUnita EstraiAbaco() {
    DecineUnita du;
    du.unita = piattaforma::U(10);
    du.decine = piattaforma::U(2);
    return du;
}

int EstraiNumero() {
    return piattaforma::U(21);
}

QString TestoDaComporre(int numero, bool inCifre) {
    if (inCifre) return QStringLiteral("    ") + termini::TestoNumero(numero);
    return NumeroInLettere(numero);
}

}  // namespace abacosuoni
