#include "platform/Servizi.h"

#include <QCoreApplication>
#include <cmath>

#include "platform/Schermi.h"

namespace piattaforma {

namespace {
int g_profondita = 0;
}

Servizi& servizi() {
    static Servizi s;
    return s;
}

Annidamento::Annidamento() {
    ++g_profondita;
}
Annidamento::~Annidamento() {
    if (--g_profondita == 0) schermi::richiediPulizia();
}
int profonditaAnnidata() {
    return g_profondita;
}

bool Messaggio(const QString& testo, Icona icona, Pulsanti pulsanti) {
    Annidamento a;
    return servizi().messaggi->mostra(testo, icona, pulsanti);
}

void Suona(const QString& percorso) {
    servizi().suoni->suona(percorso);
}

void SuonaFinoAllaFine(const QString& percorso) {
    Annidamento a;
    servizi().suoni->suonaFinoAllaFine(percorso);
}

void LasciaScorrereEventi() {
    Annidamento a;
    QCoreApplication::processEvents();
}

double Orologio() {
    return servizi().orologio->secondiDallaMezzanotte();
}
QString DataOdierna() {
    return servizi().orologio->dataOdierna();
}

double Rnd() {
    return servizi().caso->prossimo();
}
int U(int n) {
    return static_cast<int>(std::floor(n * Rnd()));
}
void Randomize() {
    servizi().caso->semina(Orologio());
}

static QString unisci(const QString& base, const QString& relativo) {
    QString r = relativo;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (r.startsWith(QLatin1Char('/'))) r.remove(0, 1);
    QString b = base;
    if (b.isEmpty()) b = QStringLiteral(".");
    if (b.endsWith(QLatin1Char('/'))) b.chop(1);
    return b + QLatin1Char('/') + r;
}

QString PercorsoProgramma(const QString& relativo) {
    return unisci(servizi().cartellaProgramma, relativo);
}

QString PercorsoDisco(const QString& relativo) {
    return unisci(servizi().cartellaDisco, relativo);
}

}  // namespace piattaforma
