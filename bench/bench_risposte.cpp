// How long a typed answer takes to show: from the Enter key to the window painted with
// the right or wrong picture, and to its sound started by the sound server. Answers
// alternate wrong and right, so the picture changes every time, on a sum screen and a
// difference screen.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_risposte [answers]
// The sounds are the program's own module, playing to a server the measure starts (the
// pulseaudio and pulseaudio-utils packages): a sound has started when the module has
// the server's stream for it and has written its data there.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Ambiente.h"
#include "Misura.h"
#include "SuoniVeri.h"
#include "app/Registro.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"

namespace {

QElapsedTimer g_orologio;

// The end of the first paint of the window after the answer: what the child sees.
class Disegno : public QObject {
  public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::UpdateRequest || o != schermi::finestra() || dipinto >= 0)
            return false;
        static_cast<QWidget*>(o)->removeEventFilter(this);
        // Delivered here, so its end can be timed.
        QCoreApplication::sendEvent(o, e);
        dipinto = g_orologio.nsecsElapsed();
        o->installEventFilter(this);
        return true;
    }
    qint64 dipinto = -1;
};

// The item on the line, "12 + 3 = ____": its result.
int Risultato(const Schermo* s) {
    static const QRegularExpression riga(QStringLiteral("(\\d+)\\s*([+-])\\s*(\\d+)"));
    const auto m = riga.match(s->controllo<QLabel>(QStringLiteral("EtichettaNumero"))->text());
    const int a = m.captured(1).toInt();
    const int b = m.captured(3).toInt();
    return m.captured(2) == QLatin1String("+") ? a + b : a - b;
}

struct Misure {
    std::vector<double> dipinto, suono, tutto;  // ms
    int muti = 0;                               // answers whose sound did not start
};

void Stampa(const char* nome, const Misure& m) {
    auto riga = [](const char* cosa, const std::vector<double>& v) {
        std::printf("  %-22s median %6.2f  p95 %6.2f  max %6.2f ms\n", cosa, Quantile(v, 0.5),
                    Quantile(v, 0.95), v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()));
    };
    std::printf("%s: %zu answers, %d without a sound started\n", nome, m.dipinto.size(), m.muti);
    riga("to the paint", m.dipinto);
    riga("to the sound", m.suono);
    riga("to both", m.tutto);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    controlli::PreparaAspetto();
    RegistraSchermi();
    const int risposte = argc > 1 ? std::max(2, atoi(argv[1])) : 400;
    SuoniVeri suoni;
    if (!suoni.pronti()) {
        std::fprintf(stderr, "%s\n", qPrintable(suoni.errore()));
        return 2;
    }
    finti::Ambiente amb;
    suoni.installa();
    g_orologio.start();

    Misure giuste;
    Misure sbagliate;
    const QString schermate[] = {QStringLiteral("Form50"), QStringLiteral("Form60")};
    int fatte = 0;
    for (const QString& nome : schermate) {
        Schermo* s = schermi::mostra(nome);
        schermi::finestra()->setGeometry(0, 0, 1920, 1080);
        QCoreApplication::processEvents();
        auto* casella = s->controllo<QLineEdit>(QStringLiteral("Text1"));
        auto* avanti = s->controllo<QPushButton>(QStringLiteral("BottoneAvanti"));
        const int quante = nome == schermate[0] ? risposte / 2 : risposte - risposte / 2;
        for (int i = 0; i < quante; ++i, ++fatte) {
            const bool giusta = i % 2 == 1;
            const int risultato = Risultato(s);
            casella->setText(QString::number(giusta ? risultato : risultato + 1));
            QCoreApplication::processEvents();
            Disegno disegno;
            schermi::finestra()->installEventFilter(&disegno);
            const long long avviati = suoni.avviati();
            qint64 avviato = -1;
            const qint64 inizio = g_orologio.nsecsElapsed();
            QKeyEvent premi(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QKeyEvent lascia(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier,
                             QStringLiteral("\r"));
            QApplication::sendEvent(casella, &premi);
            QApplication::sendEvent(casella, &lascia);
            // Until both are seen, a second at most.
            while ((disegno.dipinto < 0 || avviato < 0) &&
                   g_orologio.nsecsElapsed() - inizio < 1000000000) {
                QCoreApplication::processEvents();
                if (avviato < 0 && suoni.avviati() > avviati) avviato = g_orologio.nsecsElapsed();
            }
            schermi::finestra()->removeEventFilter(&disegno);
            if (disegno.dipinto < 0) {
                std::fprintf(stderr, "answer %d: no paint\n", fatte);
                return 1;
            }
            // The box is closed after a right answer only: the answer was judged as meant.
            if (casella->isEnabled() == giusta) {
                std::fprintf(stderr, "answer %d: not judged %s\n", fatte,
                             giusta ? "right" : "wrong");
                return 1;
            }
            Misure& m = giusta ? giuste : sbagliate;
            const double dipinto = static_cast<double>(disegno.dipinto - inizio) / 1e6;
            m.dipinto.push_back(dipinto);
            if (avviato >= 0) {
                const double suono = static_cast<double>(avviato - inizio) / 1e6;
                m.suono.push_back(suono);
                m.tutto.push_back(std::max(dipinto, suono));
            } else {
                ++m.muti;
            }
            if (giusta) {
                avanti->click();
                QCoreApplication::processEvents();
            }
        }
        s->scarica();
        schermi::svuotaCestino();
    }
    std::printf("window %dx%d\n", schermi::finestra()->width(), schermi::finestra()->height());
    Stampa("right", giuste);
    Stampa("wrong", sbagliate);
    // A run without sound cannot pass for a fast one.
    std::printf("%s\n", qPrintable(suoni.conto()));
    return 0;
}
