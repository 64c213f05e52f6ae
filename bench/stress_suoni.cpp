// The sound module under load: the program's sounds played at speed, in the orders
// the screens play them, through the real module to a PulseAudio server of the run's
// own (a null sink: nothing is heard). Each run is a process of its own beside a
// server of its own, which outlives it as a desktop's server outlives the program; a
// run that aborts, crashes or hangs is counted and its last words shown, and each
// run's sounds asked for and started, as the server confirmed them to the module. In
// every fourth run the server is killed at a random moment.
//   build/bin/stress_suoni [runs [at once]]     e.g. stress_suoni 100 4
//   build/bin/stress_suoni --run                one run, on the server PULSE_SERVER names
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "ServerSuoni.h"
#include "platform/Reali.h"

namespace {

QString Media(const QString& relativo) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + relativo;
}

// The event loop runs as the program's does between two answers of a quick child.
void Lascia(int ms) {
    QDeadlineTimer entro(ms);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    } while (!entro.hasExpired());
}

int UnaCorsa() {
    QRandomGenerator caso(QRandomGenerator::global()->generate());
    const QString no = Media(QStringLiteral("suoni/no.wav"));
    auto si = [&] { return Media(QStringLiteral("suoni/si%1.wav").arg(caso.bounded(1, 5))); };
    auto voce = [&] { return Media(QStringLiteral("VOCI/%1.wav").arg(caso.bounded(0, 21))); };
    // As the program: the module is loaded once the application runs, and deleted
    // after its event loop has ended.
    auto suoni = std::make_unique<piattaforma::ModuloSuoni>();
    suoni->prepara();
    if (!suoni->caricato()) {
        std::fprintf(stderr, "the sound module does not load\n");
        return 2;
    }
    int chiesti = 0;
    auto suona = [&](const QString& percorso) {
        ++chiesti;
        suoni->suona(percorso);
    };
    QElapsedTimer t;
    t.start();
    auto fase = [&](const char* nome) {
        std::printf("%-22s %6lld ms\n", nome, static_cast<long long>(t.elapsed()));
        std::fflush(stdout);
    };
    // Typed answers, wrong and right in turn, the success sound drawn at random.
    for (int i = 0; i < 400; ++i) {
        suona(i % 2 ? si() : no);
        Lascia(caso.bounded(0, 12));
    }
    fase("answers");
    // The spoken numbers beside the feedback: more paths than the module keeps.
    for (int i = 0; i < 300; ++i) {
        const int k = caso.bounded(0, 4);
        suona(k == 0 ? no : k == 1 ? si() : voce());
        Lascia(caso.bounded(0, 6));
    }
    fase("numbers and feedback");
    // Nothing between the calls at all: a handler that plays several.
    for (int i = 0; i < 200; ++i) suona(i % 3 ? voce() : si());
    Lascia(50);
    fase("in one handler");
    // Tens and units played to the end, with sounds asked for by timers meanwhile
    // (the wait runs the event loop).
    QTimer altri;
    QObject::connect(&altri, &QTimer::timeout, [&] { suona(caso.bounded(2) ? voce() : no); });
    altri.start(7);
    for (int i = 0; i < 8; ++i) {
        QElapsedTimer attesa;
        attesa.start();
        ++chiesti;
        suoni->suonaFinoAllaFine(Media(i % 3 ? QStringLiteral("suoni/suonou.wav")
                                             : QStringLiteral("suoni/suonoda.wav")));
        if (attesa.elapsed() > 5000) {
            std::fprintf(stderr, "a sound played to the end waited %lld ms\n",
                         static_cast<long long>(attesa.elapsed()));
            return 3;
        }
        suona(si());
    }
    altri.stop();
    fase("played to the end");
    // The end of the program: sounds still starting and playing when the module is
    // deleted, then the application and the process end.
    for (int i = 0; i < 20; ++i) {
        suona(i % 2 ? voce() : no);
        Lascia(caso.bounded(0, 3));
    }
    const long long avviati = suoni->avviati();
    suoni.reset();
    fase("ended while playing");
    std::printf("sounds: %d asked for, %lld started (confirmed by the server)\n", chiesti, avviati);
    return 0;
}

struct Corsa {
    int numero = 0;
    std::unique_ptr<ServerSuoni> server;
    std::unique_ptr<QProcess> processo;
    QElapsedTimer durata;
    qint64 uccidiDopo = -1;  // ms; -1: the server lives on
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--run"))) return UnaCorsa();

    const int corse = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int insieme = argc > 2 ? std::max(1, atoi(argv[2])) : 4;
    int avviate = 0;
    int finite = 0;
    int sopravvissute = 0;
    std::vector<std::unique_ptr<Corsa>> inCorso;
    while (finite < corse) {
        while (avviate < corse && static_cast<int>(inCorso.size()) < insieme) {
            auto c = std::make_unique<Corsa>();
            c->numero = ++avviate;
            c->server = std::make_unique<ServerSuoni>();
            if (!c->server->attivo()) {
                std::fprintf(stderr, "%s\n", qPrintable(c->server->errore()));
                return 2;
            }
            if (c->numero % 4 == 0) c->uccidiDopo = QRandomGenerator::global()->bounded(200, 6000);
            c->processo = std::make_unique<QProcess>();
            c->processo->setProcessChannelMode(QProcess::MergedChannels);
            c->processo->setProcessEnvironment(c->server->ambiente());
            c->processo->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run")});
            c->durata.start();
            inCorso.push_back(std::move(c));
        }
        QCoreApplication::processEvents();
        for (auto it = inCorso.begin(); it != inCorso.end();) {
            Corsa& c = **it;
            if (c.uccidiDopo >= 0 && c.durata.elapsed() > c.uccidiDopo) {
                c.server->uccidi();
                c.uccidiDopo = -1;
            }
            const bool appesa = c.durata.elapsed() > 60000;
            c.processo->waitForFinished(appesa ? 1 : 10);
            if (c.processo->state() != QProcess::NotRunning && !appesa) {
                ++it;
                continue;
            }
            QString esito = QStringLiteral("ok");
            if (c.processo->state() != QProcess::NotRunning) {
                c.processo->kill();
                c.processo->waitForFinished();
                esito = QStringLiteral("HUNG");
            } else if (c.processo->exitStatus() == QProcess::CrashExit) {
                esito = QStringLiteral("CRASHED");
            } else if (c.processo->exitCode() != 0) {
                esito = QStringLiteral("FAILED (%1)").arg(c.processo->exitCode());
            } else {
                ++sopravvissute;
            }
            ++finite;
            const QByteArray uscita = c.processo->readAll();
            QByteArray conto;
            for (const QByteArray& riga : uscita.split('\n'))
                if (riga.startsWith("sounds: ")) conto = riga;
            std::printf("run %3d %-10s %s%s\n%s", c.numero, qPrintable(esito), conto.constData(),
                        c.server->attivo() ? "" : ", server killed",
                        esito == QLatin1String("ok") ? "" : uscita.right(1500).constData());
            std::fflush(stdout);
            it = inCorso.erase(it);
        }
    }
    std::printf("%d of %d runs survived\n", sopravvissute, corse);
    return sopravvissute == corse ? 0 : 1;
}
