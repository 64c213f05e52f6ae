/*
 * Prepares the program and the X11 preference before the application object exists, takes the disk
 * folder from an optional --disk argument, then starts the program on it and runs the event loop.
 */
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "app/Programma.h"
#include "platform/FinestraX11.h"

int main(int argc, char* argv[]) {
    Programma::preparaInAnticipo();
    x11::PreferisciX11();
    QApplication app(argc, argv);
    QString disco = QStringLiteral("/media/floppy");
    const QStringList argomenti = QApplication::arguments();
    for (int i = 1; i < argomenti.size(); ++i) {
        // Any other argument, or --disk with no folder after it, ends the run with status 2.
        if (argomenti[i] == QLatin1String("--disk") && i + 1 < argomenti.size()) {
            disco = QDir(argomenti[++i]).absolutePath();
        } else {
            std::fprintf(stderr, "uso: brenvalto [--disk CARTELLA]\n");
            return 2;
        }
    }
    Programma programma(disco);
    programma.avvia();
    return QApplication::exec();
}
