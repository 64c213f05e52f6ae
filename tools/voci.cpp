// The spoken numbers 1 to 20, from espeak-ng's Italian voice.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "media.h"

namespace media {

namespace {

// Indexed by the number minus one, so entry 0 holds the word for 1 and entry 19 the word for 20.
const char* const kParole[20] = {
    "uno",      "due",    "tre",         "quattro",  "cinque",     "sei",     "sette",
    "otto",     "nove",   "dieci",       "undici",   "dodici",     "tredici", "quattordici",
    "quindici", "sedici", "diciassette", "diciotto", "diciannove", "venti",
};

constexpr int kAttesaMassima = 30000;  // ms for one word; espeak-ng takes a few

}  // namespace

// QStandardPaths::findExecutable searches the PATH and returns an empty string when espeak-ng is
// not there.
QString TrovaEspeak() {
    return QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
}

// Each number is synthesised into a temporary WAV, checked, then passed to uscita as VOCI/<n>.wav;
// the first failure ends the loop.
bool ScriviVoci(Uscita& uscita, const QString& espeak) {
    // The temporary folder and every WAV in it are deleted when lavoro goes out of scope.
    QTemporaryDir lavoro;
    if (!lavoro.isValid()) {
        return uscita.fallisci(
            QStringLiteral("cannot create a temporary folder: %1").arg(lavoro.errorString()));
    }
    for (int n = 1; n <= 20; ++n) {
        const QString parola = QString::fromLatin1(kParole[n - 1]);
        const QString temporaneo = lavoro.filePath(QStringLiteral("%1.wav").arg(n));
        QProcess processo;
        // The -v it option picks the Italian voice, and -w writes to the file instead of playing
        // aloud; for n = 3 this writes "tre" into 3.wav.
        processo.start(espeak, {QStringLiteral("-v"), QStringLiteral("it"), QStringLiteral("-w"),
                                temporaneo, parola});
        const bool finito = processo.waitForFinished(kAttesaMassima);
        if (!finito || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
            // Only a process still running after the 30-second wait is killed.
            if (!finito) processo.kill();
            return uscita.fallisci(
                QStringLiteral("espeak-ng failed on \"%1\" (%2): %3")
                    .arg(parola, processo.errorString(),
                         QString::fromLocal8Bit(processo.readAllStandardError()).trimmed()));
        }
        QFile file(temporaneo);
        if (!file.open(QIODevice::ReadOnly)) {
            return uscita.fallisci(
                QStringLiteral("espeak-ng wrote no file for \"%1\"").arg(parola));
        }
        const QByteArray dati = file.readAll();
        // A canonical WAV header takes 44 bytes, so a file of that size or smaller has no samples;
        // bytes 0–3 must read RIFF and bytes 8–11 WAVE.
        if (dati.size() <= 44 || !dati.startsWith("RIFF") || dati.mid(8, 4) != "WAVE") {
            return uscita.fallisci(
                QStringLiteral("espeak-ng wrote no WAV file for \"%1\"").arg(parola));
        }
        if (!uscita.scrivi(QStringLiteral("VOCI/%1.wav").arg(n), dati)) return false;
    }
    return true;
}

}  // namespace media
