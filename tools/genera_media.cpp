// Writes every picture and sound of Brenvalto into the given folder:
//   genera_media OUTPUT_FOLDER
// The output depends only on this program, its fonts and espeak-ng: no clock, no seed.
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>

#include "media.h"

namespace {

int Fallisci(const QString& messaggio) {
    std::fprintf(stderr, "genera_media: %s\n", qPrintable(messaggio));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no display; fonts come from fontconfig all the same.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 2 || argomenti.at(1).isEmpty())
        return Fallisci(QStringLiteral("usage: genera_media OUTPUT_FOLDER"));

    const QString espeak = media::TrovaEspeak();
    if (espeak.isEmpty())
        return Fallisci(QStringLiteral(
            "espeak-ng not found in PATH; it speaks the numbers (Debian package espeak-ng)"));

    const QString famiglia = QFontInfo(media::Carattere(20)).family();
    if (famiglia != QLatin1String("Comic Neue"))
        std::fprintf(stderr,
                     "genera_media: warning: font Comic Neue not found, using %s "
                     "(Debian package fonts-comic-neue)\n",
                     qPrintable(famiglia));

    media::Uscita uscita(argomenti.at(1));
    const bool ok = media::ScriviSuoni(uscita) && media::ScriviVoci(uscita, espeak) &&
                    media::ScriviCarte(uscita) && media::ScriviSimboli(uscita) &&
                    media::ScriviBimbi(uscita) && media::ScriviInterfaccia(uscita);
    if (!ok) return Fallisci(uscita.errore());
    return 0;
}
