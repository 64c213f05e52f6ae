#include "platform/Schermi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/CicliAnnidati.h"
#include "platform/FinestraX11.h"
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
// A close request from the window system that the screen on top has still to answer.
bool g_chiusuraChiesta = false;
// The screen on top answers a close request, until the box it asks with is answered.
bool g_inRisposta = false;

// The screen on top answers as it answers its own way out: from the event loop, never
// inside a handler that waits (a sound to its end, a box), but as soon as that ends.
void rispondiChiusura() {
    if (!g_chiusuraChiesta || g_terminato || piattaforma::profonditaAnnidata() > 0) return;
    g_chiusuraChiesta = false;
    Schermo* s = corrente();
    if (!s) return;
    g_inRisposta = true;
    s->richiestaChiusura();
    g_inRisposta = false;
}

// However many requests come before the answer, they get one; those that come while
// the box that answers is up are answered by it.
void chiediChiusura() {
    if (g_terminato || g_inRisposta) return;
    g_chiusuraChiesta = true;
    QTimer::singleShot(0, QCoreApplication::instance(), rispondiChiusura);
}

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

// No screen offers to minimise or restore the window, yet a window manager may, as a
// taskbar or a pager asks it: the child would be left without the program, or with it
// in a corner of the screen. It comes back from the event loop, not under the event
// that told.
void ripristina() {
    static bool inCoda = false;
    if (inCoda) return;
    inCoda = true;
    QTimer::singleShot(0, finestra(), [] {
        inCoda = false;
        QWidget* f = finestra();
        const Qt::WindowStates stato = f->windowState();
        if (g_terminato || !f->isVisible()) return;
        const bool minimizzata = stato.testFlag(Qt::WindowMinimized);
        if (!minimizzata && (stato & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
        f->setWindowState((stato & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        if (minimizzata) f->activateWindow();
    });
}

// Keeps the screens as large as their window, and the window whole on the screen.
class Adatta : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* f = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Resize) {
            for (Schermo* s : f->findChildren<Schermo*>(Qt::FindDirectChildrenOnly))
                s->setGeometry(f->rect());
        } else if (e->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates stato = f->windowState();
            // Only a change the window system made is undone.
            if (stato.testFlag(Qt::WindowMinimized) ||
                (e->spontaneous() && !(stato & (Qt::WindowMaximized | Qt::WindowFullScreen))))
                ripristina();
        }
        return false;
    }
};

// A close request from the window system never leaves the program without its window.
class NonChiudere : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close || g_terminato) return false;
        e->ignore();
        chiediChiusura();
        return true;
    }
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
    x11::Ascolta(f, chiediChiusura);
    return f;
}

void boxRisposto() {
    g_inRisposta = false;
}

void rispondiChiusuraInSospeso() {
    if (g_chiusuraChiesta) QTimer::singleShot(0, QCoreApplication::instance(), rispondiChiusura);
}

void scarica(Schermo* schermo) {
    if (!schermo || schermo->scaricato()) return;
    schermo->segnaScaricato();
    schermo->hide();
    caricati().removeAll(schermo);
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
    g_chiusuraChiesta = false;
    g_inRisposta = false;
}

}  // namespace schermi
