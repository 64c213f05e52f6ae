#include "platform/Schermi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/CicliAnnidati.h"
#include "platform/Schermo.h"
#include "platform/Servizi.h"

namespace schermi {

namespace {

QHash<QString, Fabbrica>& fabbriche() {
    static QHash<QString, Fabbrica> f;
    return f;
}

QList<QPointer<Schermo>>& caricati() {
    static QList<QPointer<Schermo>> l;
    return l;
}

QList<QPointer<Schermo>>& cestino() {
    static QList<QPointer<Schermo>> l;
    return l;
}

bool g_terminato = false;
bool g_puliziaInCoda = false;

}  // namespace

void registra(const QString& nome, Fabbrica fabbrica) {
    fabbriche().insert(nome, std::move(fabbrica));
}

bool esiste(const QString& nome) {
    return fabbriche().contains(nome);
}

Schermo* mostra(const QString& nome, const std::function<void(Schermo*)>& preparazione) {
    if (g_terminato) return nullptr;
    auto it = fabbriche().constFind(nome);
    if (it == fabbriche().constEnd()) return nullptr;
    Schermo* s = (*it)();
    caricati().append(s);
    if (preparazione) preparazione(s);
    s->mostraMassimizzato();
    s->avvia();
    return s;
}

namespace {

// Keeps the screens as large as their window.
class Adatta : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            auto* f = static_cast<QWidget*>(o);
            for (Schermo* s : f->findChildren<Schermo*>(Qt::FindDirectChildrenOnly))
                s->setGeometry(f->rect());
        }
        return false;
    }
};

// A close request from the window system never leaves the program without its window:
// the screen on top answers it, from the event loop, as it answers its own way out.
class NonChiudere : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close || g_terminato) return false;
        e->ignore();
        if (!inCoda_) {
            inCoda_ = true;
            QMetaObject::invokeMethod(this, &NonChiudere::rispondi, Qt::QueuedConnection);
        }
        return true;
    }

  private:
    void rispondi() {
        // Not inside a handler that waits (a sound to its end): after it.
        if (piattaforma::profonditaAnnidata() > 0) {
            QTimer::singleShot(50, this, &NonChiudere::rispondi);
            return;
        }
        inCoda_ = false;
        if (Schermo* s = corrente()) s->richiestaChiusura();
    }

    bool inCoda_ = false;
};

}  // namespace

QWidget* finestra() {
    static QPointer<QWidget> f;
    if (f) return f;
    f = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    f->setObjectName(QStringLiteral("Brenvalto"));
    f->setWindowTitle(QStringLiteral("Brenvalto"));
    f->setAttribute(Qt::WA_NoSystemBackground);
    // Without a window manager a maximised window stays small: give it the screen.
    if (QScreen* schermo = QGuiApplication::primaryScreen())
        f->setGeometry(schermo->availableGeometry());
    f->installEventFilter(new Adatta(f));
    f->installEventFilter(new NonChiudere(f));
    return f;
}

void aggiornaBordo() {
    QWidget* f = finestra();
    const Schermo* s = corrente();
    const bool dialogo = s && s->bordoDialogo();
    f->setWindowTitle(dialogo ? s->windowTitle() : QStringLiteral("Brenvalto"));
    const Qt::WindowFlags bordo =
        Qt::Window | (dialogo ? Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              : Qt::WindowFlags(Qt::FramelessWindowHint));
    if (f->windowFlags() == bordo) return;
    // A second window would hold a second full-screen surface (8 MB at 1920x1080)
    // and a new native window costs some 50 ms: the native window takes the new
    // decoration as it is, and the widget only learns of it.
    f->overrideWindowFlags(bordo);
    if (QWindow* w = f->windowHandle()) w->setFlags(bordo);
}

void scarica(Schermo* schermo) {
    if (!schermo || schermo->scaricato()) return;
    schermo->segnaScaricato();
    schermo->hide();
    caricati().removeAll(schermo);
    // The screen left on top may have another border.
    if (!g_terminato && !caricati().isEmpty()) aggiornaBordo();
    cestino().append(schermo);
    richiediPulizia();
}

QList<Schermo*> aperti() {
    QList<Schermo*> l;
    for (const auto& p : caricati())
        if (p) l.append(p.data());
    return l;
}

Schermo* corrente() {
    auto l = aperti();
    return l.isEmpty() ? nullptr : l.last();
}

void terminaProgramma() {
    g_terminato = true;
    for (Schermo* s : aperti()) scarica(s);
    finestra()->hide();
    if (piattaforma::servizi().termina) piattaforma::servizi().termina();
}

void svuotaCestino() {
    if (piattaforma::profonditaAnnidata() > 0) return;
    auto l = cestino();
    cestino().clear();
    for (const auto& p : l) delete p.data();
#ifdef __GLIBC__
    // A screen frees many small blocks; hand the pages back rather than let every
    // visit raise the program's footprint. Once the child has stopped moving between
    // screens, not after each change: a trim costs more than a change of screen.
    static QPointer<QTimer> riordino;
    if (!riordino) {
        riordino = new QTimer(QCoreApplication::instance());
        riordino->setSingleShot(true);
        riordino->setInterval(500);
        QObject::connect(riordino, &QTimer::timeout, [] { malloc_trim(0); });
    }
    riordino->start();
#endif
}

void richiediPulizia() {
    if (g_puliziaInCoda || cestino().isEmpty()) return;
    g_puliziaInCoda = true;
    // A zero timer runs from whatever loop is next; svuotaCestino declines while nested
    // and the last nested loop to end asks again.
    QTimer::singleShot(0, [] {
        g_puliziaInCoda = false;
        svuotaCestino();
    });
}

void azzera() {
    for (Schermo* s : aperti()) scarica(s);
    svuotaCestino();
    g_terminato = false;
}

}  // namespace schermi
