// How long a change of screen takes at the real size: build and show the next screen,
// unload the current one, free it, and paint the whole 1920x1080 window. The sounds are
// the program's own, played to a sound server the measure starts (the pulseaudio and
// pulseaudio-utils packages).
// On an X server:  xvfb-run -s "-screen 0 1920x1080x24" build/bin/bench_schermi
// Without one:     QT_QPA_PLATFORM=offscreen build/bin/bench_schermi
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Ambiente.h"
#include "Misura.h"
#include "SuoniVeri.h"
#include "app/Registro.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "shared/NomiSchermi.h"

namespace {

SuoniVeri* g_suoni = nullptr;

// The fakes, with the real sounds in place of theirs.
struct AmbienteMisura : finti::Ambiente {
    AmbienteMisura() { g_suoni->installa(); }
};

void CambioSchermo(benchmark::State& stato, const char* a, const char* b) {
    AmbienteMisura amb;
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

// The way a child goes: each page of the catalogue, and from it each of its exercises
// once and back, every screen built for the first time in the run; in each exercise
// one wrong answer and one right one; then the progress pages of a pupil's disk, from
// the menu. Each change of screen is timed, and each answer, from the try to the
// window painted with its result: the counters give the changes' median, 95th
// percentile and worst, the same for the answers, the pictures read from their files
// and the sounds asked for and started by the server. GIRO_DETTAGLIO=1 prints each
// change and answer on stderr.
void Giro(benchmark::State& stato) {
    std::vector<double> ms;
    std::vector<double> risposte;
    double peggiore = 0;
    const int letturePrima = controlli::ImmaginiLette();
    const int suoniPrima = g_suoni->chiesti();
    const bool dettaglio = qEnvironmentVariableIsSet("GIRO_DETTAGLIO");
    for (auto _ : stato) {
        AmbienteMisura amb;
        PreparaDischetto(amb);
        schermi::mostra(QStringLiteral("FormMenu"));
        QWidget* finestra = schermi::finestra();
        finestra->setGeometry(0, 0, 1920, 1080);
        QCoreApplication::processEvents();
        QElapsedTimer t;
        auto dipinto = [&] {
            QCoreApplication::processEvents();
            finestra->repaint();
            return static_cast<double>(t.nsecsElapsed()) / 1e6;
        };
        auto cambia = [&](const QString& nome) {
            t.start();
            if (!schermi::corrente()->vaiA(nome)) return;
            schermi::svuotaCestino();
            ms.push_back(dipinto());
            peggiore = std::max(peggiore, ms.back());
            // Each change on its own, to find the slow ones.
            if (dettaglio) std::fprintf(stderr, "%s %.2f\n", qPrintable(nome), ms.back());
        };
        auto rispondi = [&](const QString& nome) {
            auto* s = qobject_cast<SchedaEsercizio*>(schermi::corrente());
            if (!s) return;
            RispondiErrataEGiusta(
                s,
                [&](bool giusta) {
                    risposte.push_back(dipinto());
                    if (dettaglio)
                        std::fprintf(stderr, "%s %s %.2f\n", qPrintable(nome),
                                     giusta ? "right" : "wrong", risposte.back());
                },
                [&] { t.start(); });
        };
        for (int p = 0; p < nomi::kPagine; ++p) {
            const QString pagina = nomi::Catalogo(p);
            cambia(pagina);
            for (int i = 0; i < 10; ++i) {
                const QString esercizio = nomi::Esercizio(p, i);
                if (!schermi::esiste(esercizio)) continue;
                cambia(esercizio);
                rispondi(esercizio);
                cambia(pagina);
            }
        }
        cambia(QStringLiteral("FormMenu"));
        for (int p = 0; p < nomi::kPagine; ++p) cambia(nomi::Progressi(p));
        cambia(QStringLiteral("FormMenu"));
        schermi::azzera();
    }
    stato.counters["cambi"] = static_cast<double>(ms.size());
    stato.counters["mediana_ms"] = Quantile(ms, 0.5);
    stato.counters["p95_ms"] = Quantile(ms, 0.95);
    stato.counters["max_ms"] = peggiore;
    stato.counters["risposte"] = static_cast<double>(risposte.size());
    stato.counters["risp_mediana_ms"] = Quantile(risposte, 0.5);
    stato.counters["risp_p95_ms"] = Quantile(risposte, 0.95);
    stato.counters["risp_max_ms"] =
        risposte.empty() ? 0.0 : *std::max_element(risposte.begin(), risposte.end());
    // Pictures read from their files: each once, unless the cache lets one go.
    stato.counters["letture"] = controlli::ImmaginiLette() - letturePrima;
    stato.counters["suoni"] = g_suoni->chiesti() - suoniPrima;
}

// One move of a dragged tile: the snapshot follows the pointer and is painted again.
void MossaTrascinamento(benchmark::State& stato) {
    AmbienteMisura amb;
    Schermo* s = schermi::mostra(QStringLiteral("Form04"));
    QWidget* pezzo = s->controllo<QWidget>(QStringLiteral("Label7(0)"));
    const QPointF dentro(10, 10);
    QMouseEvent premi(QEvent::MouseButtonPress, dentro, pezzo->mapToGlobal(dentro), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pezzo, &premi);
    QCoreApplication::processEvents();
    int passo = 0;
    for (auto _ : stato) {
        passo = (passo + 7) % 400;
        const QPointF qui(40 + passo, 30 + passo / 2);
        QMouseEvent mossa(QEvent::MouseMove, qui, s->mapToGlobal(qui), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(s, &mossa);
        QCoreApplication::processEvents();
    }
    QMouseEvent lascia(QEvent::MouseButtonRelease, dentro, QPointF(-5000, -5000), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s, &lascia);
}

}  // namespace

BENCHMARK(Giro)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MossaTrascinamento)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, carte, "FormMenuEsercizi0", "Form00")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, tessere, "FormMenuEsercizi0", "Form04")
    ->Unit(benchmark::kMillisecond);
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
BENCHMARK_CAPTURE(CambioSchermo, ordina_bordo_dialogo, "FormMenuEsercizi4", "Form43")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, figure, "FormMenuEsercizi1", "Form10")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, retta_numeri, "FormMenuEsercizi3", "Form30")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, fila_pulsanti, "FormMenuEsercizi3", "Form34")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, abaco, "FormMenuEsercizi1", "Form12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, suoni, "FormMenuEsercizi1", "Form13")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CambioSchermo, esercizi, "Form50", "Form71")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    controlli::PreparaAspetto();
    RegistraSchermi();
    SuoniVeri suoni;
    if (!suoni.pronti()) {
        std::fprintf(stderr, "%s\n", qPrintable(suoni.errore()));
        return 2;
    }
    g_suoni = &suoni;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A run without sound cannot pass for a fast one.
    std::printf("%s\n", qPrintable(suoni.conto()));
    return 0;
}
