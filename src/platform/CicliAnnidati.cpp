#include "platform/CicliAnnidati.h"

#include <QCoreApplication>

#include "platform/Schermi.h"
#include "platform/Trascina.h"

namespace piattaforma {

namespace {
int g_profondita = 0;
}

Annidamento::Annidamento() {
    ++g_profondita;
}
Annidamento::~Annidamento() {
    if (--g_profondita != 0) return;
    schermi::richiediPulizia();
    schermi::rispondiChiusuraInSospeso();
}
int profonditaAnnidata() {
    return g_profondita;
}

bool Messaggio(const QString& testo, Icona icona, Pulsanti pulsanti) {
    // The box takes the mouse: a drag on holds a release that is now the box's.
    Trascinamento::annullaTutti();
    Annidamento a;
    const bool si = servizi().messaggi->mostra(testo, icona, pulsanti);
    schermi::boxRisposto();
    return si;
}

void SuonaFinoAllaFine(const QString& percorso) {
    Annidamento a;
    servizi().suoni->suonaFinoAllaFine(percorso);
}

void LasciaScorrereEventi() {
    Annidamento a;
    QCoreApplication::processEvents();
}

}  // namespace piattaforma
