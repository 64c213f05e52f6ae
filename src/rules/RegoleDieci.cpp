/*
 * Draws the values and tile places of the number-ten boards and judges each drop of a tile by the
 * tags its slots keep. Draws go through piattaforma::U in the order written; the tags are texts
 * and are read back as numbers with termini::ValoreIniziale.
 */
#include "rules/RegoleDieci.h"

#include "platform/Servizi.h"
#include "rules/Termini.h"

using piattaforma::U;

namespace dieci {

int EstraiDiverso(int quanti, int base, int precedente) {
    // A `precedente` outside U(quanti) + base never matches, so one draw is enough.
    int n = U(quanti) + base;
    while (n == precedente) n = U(quanti) + base;
    return n;
}

std::array<int, 3> EstraiCoppie(int somma) {
    const int x = U(somma + 1);
    // Only x depends on `somma`; y and z always come from 0 to 10.
    int y = U(11);
    while (y == x) y = U(11);
    int z = U(11);
    while (z == x || z == y) z = U(11);
    return {x, y, z};
}

std::array<int, 6> ScombiccheraPosti() {
    constexpr int kNessuno = -1;
    std::array<int, 6> posti;
    posti.fill(kNessuno);
    for (int j = 0; j < 6; ++j) {
        int k = U(6);
        while (posti[static_cast<size_t>(k)] != kNessuno) k = (k + 1) % 6;
        posti[static_cast<size_t>(k)] = j;
    }
    return posti;
}

QString MessaNel(int slot) {
    return QStringLiteral("Messa nel ") + termini::TestoNumero(slot);
}

Esito GiudicaRilascio(const QString& tagCompagno, const QString& tagPezzo, int somma) {
    // An empty partner is decided before any tag is read as a number.
    if (tagCompagno == kVuota) return Esito::Primo;
    // The tags hold small whole numbers, so the double sum compares exactly with `somma`.
    const double totale = termini::ValoreIniziale(tagCompagno) + termini::ValoreIniziale(tagPezzo);
    return totale == somma ? Esito::Coppia : Esito::Sbagliata;
}

QString DidascaliaCoppia(const QString& tagSinistra, const QString& tagDestra, int somma) {
    return tagSinistra + QStringLiteral(" e ") + tagDestra + QStringLiteral(" = ") +
           termini::CifreNumero(somma);
}

}  // namespace dieci
