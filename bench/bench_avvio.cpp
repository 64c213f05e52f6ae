// From the start of the process to the first screen painted: does what the program
// does, ends right after the first paint and prints how long that took since main.
// --bare does the same with a bare Qt window of the same size; --bare-text with that
// window and one line of text, the start screen's title at its size: what any first
// screen with text pays at least.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_avvio [--bare|--bare-text]
// The whole process, the loading of its libraries included, is timed from outside,
// run in turn with --bare (e.g. /usr/bin/time, or hyperfine with two commands).
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/Programma.h"

namespace {

QElapsedTimer g_daMain;

// Ends the process once the paint that raised it is done, the flush to the display
// included: posted above the work the program leaves for after its first paint.
class FineAlPrimoDisegno : public QObject {
  public:
    FineAlPrimoDisegno() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !inCoda_) {
            inCoda_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }

  protected:
    void customEvent(QEvent*) override {
        std::printf("first paint %.1f ms after main\n",
                    static_cast<double>(g_daMain.nsecsElapsed()) / 1e6);
        std::fflush(stdout);
        // What the process does after its first paint is not measured here.
        _exit(0);
    }

  private:
    bool inCoda_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    g_daMain.start();
    const bool conTesto = argc > 1 && std::strcmp(argv[1], "--bare-text") == 0;
    const bool nudo = conTesto || (argc > 1 && std::strcmp(argv[1], "--bare") == 0);
    // As main does, before the application object.
    if (!nudo) Programma::preparaInAnticipo();
    QApplication app(argc, argv);
    FineAlPrimoDisegno fine;
    if (nudo) {
        // As the program's one window: frameless, the whole available screen.
        QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
        if (QScreen* schermo = QGuiApplication::primaryScreen())
            w.setGeometry(schermo->availableGeometry());
        if (conTesto) {
            // 72 points on the start screen's 9600 x 6240 twips, scaled as the screens are.
            const double scala = std::min(w.width() / 9600.0, w.height() / 6240.0);
            QFont carattere(QStringLiteral("Comic Neue"));
            carattere.setBold(true);
            carattere.setPixelSize(std::max(1, static_cast<int>(72 * 20 * scala)));
            auto* titolo = new QLabel(QStringLiteral("Brenvalto"), &w);
            titolo->setFont(carattere);
            titolo->setAlignment(Qt::AlignCenter);
            titolo->setGeometry(w.rect());
        }
        w.show();
        return QApplication::exec();
    }
    Programma programma(QStringLiteral("/media/floppy"));
    programma.avvia();
    return QApplication::exec();
}
