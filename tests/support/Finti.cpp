/*
 * Implements the fakes that record what the code under test asks of the platform, and
 * AmbienteServizi, which points piattaforma::servizi() at them when built and resets it when
 * destroyed. Messages and sounds are appended to lists and may call a hook the test sets.
 * CasoFinto hands out scripted values first, then an xorshift sequence. Files go to a temporary
 * folder that serves as the pupil disk.
 */
#include "Finti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "rules/StatoCondiviso.h"

namespace finti {

bool MessaggiFinti::mostra(const QString& testo, piattaforma::Icona icona,
                           piattaforma::Pulsanti pulsanti) {
    const Messaggio m{testo, icona, pulsanti};
    mostrati.append(m);
    if (mentreAperto) mentreAperto(m);
    // Only a Yes/No box takes an answer from the queue; other boxes, or an empty queue, give
    // false.
    if (pulsanti == piattaforma::Pulsanti::SiNo && !risposte.isEmpty()) return risposte.takeFirst();
    return false;
}

void SuoniFinti::suona(const QString& percorso) {
    suonati.append(percorso);
}

void SuoniFinti::suonaFinoAllaFine(const QString& percorso) {
    suonati.append(percorso);
    attesi.append(percorso);
    if (mentreSuona) mentreSuona(percorso);
}

double CasoFinto::prossimo() {
    ++estratti;
    if (!valori.isEmpty()) return valori.takeFirst();
    if (!pseudo) {
        // With pseudo off, running past the script fails the test and returns 0.
        QTest::qFail("more random draws than scripted", __FILE__, __LINE__);
        return 0.0;
    }
    stato ^= stato << 13;
    stato ^= stato >> 7;
    stato ^= stato << 17;
    // Keeps the top 53 bits and scales them by 2^-53, so every value lies in [0, 1).
    return static_cast<double>(stato >> 11) * (1.0 / 9007199254740992.0);
}

void PreparaAlunno(const QString& nome) {
    const QString cartella = piattaforma::servizi().cartellaDisco + "/Impostazionizev";
    QDir().mkpath(cartella);
    QFile f(cartella + "/alunno.zev");
    if (f.open(QIODevice::WriteOnly)) f.write("Tarsolvi\r\n" + nome.toUtf8() + "\r\n");
}

AmbienteServizi::AmbienteServizi() {
    AzzeraStato();
    auto& s = piattaforma::servizi();
    s.messaggi = &messaggi;
    s.suoni = &suoni;
    s.orologio = &orologio;
    s.caso = &caso;
    const QByteArray media = qgetenv("BRENVALTO_MEDIA");
    // When BRENVALTO_MEDIA is set, it replaces the test binary's folder as the program folder.
    s.cartellaProgramma =
        media.isEmpty() ? QCoreApplication::applicationDirPath() : QString::fromLocal8Bit(media);
    s.cartellaDisco = disco.path();
    // Ending the program only raises a flag the test can check.
    s.termina = [this] { terminato = true; };
}

AmbienteServizi::~AmbienteServizi() {
    // Resets every service, so no pointer to these fakes outlives them.
    piattaforma::servizi() = {};
}

void AmbienteServizi::scriviSulDisco(const QString& relativo, const QByteArray& contenuto) {
    const QString percorso = disco.path() + QLatin1Char('/') + relativo;
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly)) f.write(contenuto);
}

QByteArray AmbienteServizi::leggiDalDisco(const QString& relativo) const {
    QFile f(disco.path() + QLatin1Char('/') + relativo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace finti
