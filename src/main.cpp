#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "app/Registro.h"
#include "platform/Controlli.h"
#include "platform/Reali.h"
#include "platform/Servizi.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brenvalto"));
    controlli::PreparaAspetto();

    QString disco = QStringLiteral("/media/floppy");
    const QStringList argomenti = QApplication::arguments();
    for (int i = 1; i < argomenti.size(); ++i) {
        if (argomenti[i] == QLatin1String("--disk") && i + 1 < argomenti.size()) {
            disco = QDir(argomenti[++i]).absolutePath();
        } else {
            std::fprintf(stderr, "uso: brenvalto [--disk CARTELLA]\n");
            return 2;
        }
    }

    QTranslator traduzione;
    if (traduzione.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzione);

    piattaforma::MessaggiQt messaggi;
    piattaforma::SuoniQt suoni;
    piattaforma::OrologioSistema orologio;
    piattaforma::CasoUniforme caso;
    auto& s = piattaforma::servizi();
    s.messaggi = &messaggi;
    s.suoni = &suoni;
    s.orologio = &orologio;
    s.caso = &caso;
    s.cartellaProgramma = QApplication::applicationDirPath();
    s.cartellaDisco = disco;
    s.termina = [] { QApplication::quit(); };
    QApplication::setWindowIcon(
        QIcon(piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/icona.png"))));
    // The program ends only through the main menu's exit question.
    QApplication::setQuitOnLastWindowClosed(false);

    RegistraSchermi();
    AvviaProgramma();
    return QApplication::exec();
}
