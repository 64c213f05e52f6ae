// How long a change of screen takes at the real size: build and show the next screen,
// unload the current one, free it, and paint the whole 1920x1080 window.
// On an X server:  xvfb-run -s "-screen 0 1920x1080x24" build/bin/bench_schermi
// Without one:     QT_QPA_PLATFORM=offscreen build/bin/bench_schermi
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

#include "Finti.h"
#include "app/Registro.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"

namespace {

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

void CambioSchermo(benchmark::State& stato, const char* a, const char* b) {
    finti::Ambiente amb;
    const QString nomi[2] = {QString::fromLatin1(a), QString::fromLatin1(b)};
    int i = 0;
    schermi::mostra(nomi[0]);
    // The size of the display the program is meant for, whatever the platform's screen.
    QWidget* finestra = schermi::finestra();
    finestra->setGeometry(0, 0, 1920, 1080);
    QCoreApplication::processEvents();
    std::vector<double> ms;
    for (auto _ : stato) {
        QElapsedTimer t;
        t.start();
        Schermo* vecchio = schermi::corrente();
        i ^= 1;
        vecchio->vaiA(nomi[i]);
        schermi::svuotaCestino();
        QCoreApplication::processEvents();
        finestra->repaint();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    stato.counters["mediana_ms"] = Quantile(ms, 0.5);
    stato.counters["p95_ms"] = Quantile(ms, 0.95);
    stato.counters["larghezza"] = finestra->width();
    stato.counters["altezza"] = finestra->height();
}

}  // namespace

BENCHMARK_CAPTURE(CambioSchermo, catalogo, "FormMenuEsercizi5", "FormMenuEsercizi6")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, catalogo_1_2, "FormMenuEsercizi0", "FormMenuEsercizi1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, menu_e_avvio, "FormMenu", "FormAvvio")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, progressi, "FormBarre5", "FormBarre6")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, progressi_1_2, "FormBarre0", "FormBarre1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, esercizio, "FormMenuEsercizi5", "Form50")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, esercizi, "Form50", "Form71")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program sets itself up.
    controlli::ImpostaSostituzioniCaratteri();
    controlli::LimitaCacheImmagini();
    RegistraSchermi();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
