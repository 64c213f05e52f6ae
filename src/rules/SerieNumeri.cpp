#include "rules/SerieNumeri.h"

#include "platform/Servizi.h"

namespace serie {

SerieNumeri::SerieNumeri(Regola regola) : regola_(regola) {}

void SerieNumeri::NuovoGiro() {
    pieni_.fill(false);
    if (regola_.inizio == Inizio::Finestra)
        InizioFinestra = static_cast<termini::Intero>(piattaforma::U(10) + 1);
    ++ContaGiro;
    estraiNumero();
}

void SerieNumeri::estraiNumero() {
    // At most lunghezza - 1 places are filled when a number is drawn, so this ends.
    do {
        NumeroDaPiazzare = static_cast<termini::Intero>(piattaforma::U(regola_.posti) + primo());
    } while (pieno(NumeroDaPiazzare - primo()));
}

Esito SerieNumeri::prova(int indice) {
    if (finita()) return Esito::Ignorato;
    // Only free places are drawn, so a filled one never holds the number.
    if (valore(indice) != NumeroDaPiazzare) return Esito::Errato;
    pieni_.at(static_cast<size_t>(indice)) = true;
    return Esito::Esatto;
}

Passo SerieNumeri::AltroNumero(const std::function<bool()>& controllaCompletamento) {
    ++ContaGiro;
    if (finita()) return Passo::FineSerie;
    if (controllaCompletamento()) return Passo::Completata;
    estraiNumero();
    return Passo::Prossimo;
}

int SerieNumeri::valore(int indice) const {
    return primo() + indice;
}

bool SerieNumeri::rosso(int indice) const {
    const int v = valore(indice);
    return v == 10 || v == 20;
}

}  // namespace serie
