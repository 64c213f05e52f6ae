/*
 * Forwards the free functions the screens call to the service objects held in one shared Servizi,
 * whose pointers must be set before any call since they are used unchecked, and joins relative
 * paths onto the program and disk folders.
 */
#include "platform/Servizi.h"

#include <cmath>

namespace piattaforma {

Servizi& servizi() {
    static Servizi s;
    return s;
}

void Suona(const QString& percorso) {
    servizi().suoni->suona(percorso);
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
    // With n = 6 and a draw of 0.999, floor(5.994) gives 5.
    return static_cast<int>(std::floor(n * Rnd()));
}
void Randomize() {
    servizi().caso->semina(Orologio());
}

// Turns backslashes into slashes, drops leading slashes and uses "." for an empty base: "media/"
// with "\suoni\ok.wav" gives "media/suoni/ok.wav".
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
