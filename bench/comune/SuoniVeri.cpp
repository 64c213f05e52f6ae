/*
 * Counts the sounds the program asks for and passes them on to the real sound module, once the
 * server is running. installa puts it into the platform services, and conto reports requests
 * against the starts the server confirmed.
 */
#include "SuoniVeri.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/Servizi.h"

SuoniVeri::SuoniVeri() {
    // Without a running server nothing is prepared, and errore returns the server's own error.
    if (!server_.attivo()) return;
    server_.usaInQuestoProcesso();
    vero_.prepara();
}

QString SuoniVeri::errore() const {
    if (!server_.attivo()) return server_.errore();
    if (!vero_.caricato())
        return QStringLiteral("the sound module (brenvalto_suoni) does not load");
    return QStringLiteral("the sound module (brenvalto_suoni) does not count its sounds");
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
    // The last sound asked for starts within half a second or never.
    QEventLoop l;
    QTimer::singleShot(600, &l, &QEventLoop::quit);
    l.exec();
    return QStringLiteral("sounds: %1 asked for, %2 started (confirmed by the server)")
        .arg(chiesti_)
        .arg(vero_.avviati());
}
