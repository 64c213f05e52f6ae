// Peak and current resident memory after rounds over every built screen, beside a
// bare Qt window in the same process conditions.
//   xvfb-run -s "-screen 0 1920x1080x24" build/bin/bench_memoria [rounds]
//   xvfb-run -s "-screen 0 1920x1080x24" build/bin/bench_memoria --bare
// Each round shows every registered screen once, each painted at 1920x1080, the
// progress pages from a pupil's disk, and answers each exercise once wrong and once
// right; the sounds are the program's own module, loaded and playing to a server the
// measure starts (the pulseaudio and pulseaudio-utils packages).
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <cstdio>

#include "Ambiente.h"
#include "Misura.h"
#include "SuoniVeri.h"
#include "app/Registro.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"

namespace {

// VmHWM and VmRSS in kilobytes.
std::pair<long, long> Memoria() {
    QFile f(QStringLiteral("/proc/self/status"));
    long picco = 0;
    long attuale = 0;
    if (!f.open(QIODevice::ReadOnly)) return {0, 0};
    for (const QByteArray& riga : f.readAll().split('\n')) {
        const QList<QByteArray> campi = riga.simplified().split(' ');
        if (campi.size() < 2) continue;
        if (campi[0] == "VmHWM:") picco = campi[1].toLong();
        if (campi[0] == "VmRSS:") attuale = campi[1].toLong();
    }
    return {picco, attuale};
}

QStringList Schermi() {
    QStringList nomi{QStringLiteral("FormAvvio"), QStringLiteral("FormMenu")};
    for (int p = 0; p < 8; ++p) {
        nomi << QStringLiteral("FormMenuEsercizi%1").arg(p) << QStringLiteral("FormBarre%1").arg(p);
        for (int i = 0; i < 10; ++i) nomi << QStringLiteral("Form%1%2").arg(p).arg(i);
    }
    QStringList costruiti;
    for (const QString& n : nomi)
        if (schermi::esiste(n)) costruiti << n;
    return costruiti;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    controlli::PreparaAspetto();
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.contains(QStringLiteral("--bare"))) {
        QWidget w;
        w.setGeometry(0, 0, 1920, 1080);
        w.show();
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            w.repaint();
        }
        const auto [picco, attuale] = Memoria();
        std::printf("bare window: peak %.1f MB, now %.1f MB\n", picco / 1024.0, attuale / 1024.0);
        return 0;
    }
    const int giri = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    RegistraSchermi();
    SuoniVeri suoni;
    if (!suoni.pronti()) {
        std::fprintf(stderr, "%s\n", qPrintable(suoni.errore()));
        return 2;
    }
    finti::Ambiente amb;
    suoni.installa();
    PreparaDischetto(amb);
    const QStringList nomi = Schermi();
    std::printf("%lld screens a round\n", static_cast<long long>(nomi.size()));
    long primo = 0;
    for (int g = 1; g <= giri; ++g) {
        for (const QString& n : nomi) {
            Schermo* vecchio = schermi::corrente();
            if (!schermi::mostra(n)) continue;
            if (vecchio) schermi::scarica(vecchio);
            schermi::svuotaCestino();
            schermi::finestra()->setGeometry(0, 0, 1920, 1080);
            QCoreApplication::processEvents();
            schermi::finestra()->repaint();
            if (auto* s = qobject_cast<SchedaEsercizio*>(schermi::corrente()))
                RispondiErrataEGiusta(s, [](bool) {
                    QCoreApplication::processEvents();
                    schermi::finestra()->repaint();
                });
        }
        const auto [picco, attuale] = Memoria();
        if (g == 1) primo = picco;
        std::printf("round %2d: peak %.1f MB, now %.1f MB, peak %+.1f%% of round 1, %lld widgets\n",
                    g, picco / 1024.0, attuale / 1024.0, 100.0 * (picco - primo) / primo,
                    static_cast<long long>(QApplication::allWidgets().size()));
    }
    // A run without sound cannot pass for a fast one.
    std::printf("%s\n", qPrintable(suoni.conto()));
    return 0;
}
