#include "SuoniVeri.h"

#include "platform/Servizi.h"

SuoniVeri::SuoniVeri() {
    if (!server_.attivo()) return;
    server_.usaInQuestoProcesso();
    vero_.prepara();
}

QString SuoniVeri::errore() const {
    if (!server_.attivo()) return server_.errore();
    return QStringLiteral("the sound module (brenvalto_suoni) does not load");
}

void SuoniVeri::installa() {
    piattaforma::servizi().suoni = this;
}

void SuoniVeri::suona(const QString& percorso) {
    ++chiesti_;
    vero_.suona(percorso);
}

void SuoniVeri::suonaFinoAllaFine(const QString& percorso) {
    ++chiesti_;
    vero_.suonaFinoAllaFine(percorso);
}

QString SuoniVeri::conto() {
    return QStringLiteral("sounds: %1 asked for, %2 started by the server")
        .arg(chiesti_)
        .arg(server_.contoFinale());
}
