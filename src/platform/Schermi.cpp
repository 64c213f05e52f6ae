#include "platform/Schermi.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <cstring>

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
// A close request from the window system that the screen on top has still to answer.
bool g_chiusuraChiesta = false;

// The screen on top answers as it answers its own way out: from the event loop, never
// inside a handler that waits (a sound to its end, a box), but as soon as that ends.
void rispondiChiusura() {
    if (!g_chiusuraChiesta || g_terminato || piattaforma::profonditaAnnidata() > 0) return;
    g_chiusuraChiesta = false;
    if (Schermo* s = corrente()) s->richiestaChiusura();
}

// However many requests come before the answer, they get one.
void chiediChiusura() {
    if (g_terminato) return;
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

bool bordoDialogo(const QWidget* f) {
    return !f->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// A dialog border is fixed: the window manager may neither resize nor maximise the
// window, nor offer to, so the window fills the work area itself, its frame included.
// The frame's size is known once the window manager has framed it: the window is
// fitted again after each move or resize the window manager makes.
void riempiArea(QWidget* f) {
    QScreen* schermo = f->screen();
    if (!schermo || !bordoDialogo(f)) return;
    // The window's own margins, not the widget's: those are read again only when the
    // window moves or is resized, and the frame may change without either.
    const QMargins cornice = f->windowHandle() ? f->windowHandle()->frameMargins() : QMargins();
    const QRect dentro = schermo->availableGeometry().marginsRemoved(cornice);
    if (f->minimumSize() != dentro.size() || f->maximumSize() != dentro.size())
        f->setFixedSize(dentro.size());
    if (f->geometry() != dentro) f->setGeometry(dentro);
}

// Fits the window again from the event loop, not under the event that asked: a resize
// there would come back in here.
void riadatta() {
    static bool inCoda = false;
    if (inCoda) return;
    inCoda = true;
    QTimer::singleShot(0, finestra(), [] {
        inCoda = false;
        QWidget* f = finestra();
        // No screen offers to minimise the window, yet a window manager may: the child
        // would be left without the program.
        if (f->windowState().testFlag(Qt::WindowMinimized)) {
            f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
            f->activateWindow();
        }
        riempiArea(f);
    });
}

// Keeps the screens as large as their window, and the window whole on the screen.
class Adatta : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* f = static_cast<QWidget*>(o);
        switch (e->type()) {
            case QEvent::Resize:
                for (Schermo* s : f->findChildren<Schermo*>(Qt::FindDirectChildrenOnly))
                    s->setGeometry(f->rect());
                [[fallthrough]];
            case QEvent::Move:
                if (bordoDialogo(f)) riadatta();
                break;
            case QEvent::WindowStateChange:
                if (f->windowState().testFlag(Qt::WindowMinimized)) riadatta();
                break;
            default:
                break;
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

// What X11 tells the window before Qt does. A close request comes as a client message:
// Qt drops it unseen while a box is up (the box blocks the window), and while a sound is
// waited for it holds it back as user input, to let it go in a box that may follow; so
// it is taken here, first. The frame the window manager gave comes as a property, which
// may change without moving the window: it is fitted again.
class EventiX11 : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& tipo, void* evento, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        const WId w = finestra()->internalWinId();
        if (w == 0) return false;
        switch (static_cast<xcb_generic_event_t*>(evento)->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE: {
                const auto* m = static_cast<xcb_client_message_event_t*>(evento);
                if (m->window != w || m->format != 32 || m->type != protocolli ||
                    m->data.data32[0] != elimina)
                    return false;
                chiediChiusura();
                return true;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = static_cast<xcb_property_notify_event_t*>(evento);
                if (p->window == w && p->atom == cornice) riadatta();
                return false;
            }
            default:
                return false;
        }
    }
    uint32_t protocolli = 0;
    uint32_t elimina = 0;
    uint32_t cornice = 0;
};

EventiX11& eventiX11() {
    static EventiX11* filtro = [] {
        auto* nuovo = new EventiX11;
        QCoreApplication::instance()->installNativeEventFilter(nuovo);
        return nuovo;
    }();
    return *filtro;
}

void ascoltaX11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Offscreen has the interface too, without a connection.
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    const char* nomi[] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t richieste[3];
    for (int i = 0; i < 3; ++i)
        richieste[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nomi[i])), nomi[i]);
    uint32_t atomi[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, richieste[i], nullptr)) {
            atomi[i] = r->atom;
            std::free(r);
        }
    }
    installaChiusuraX11(atomi[0], atomi[1]);
    eventiX11().cornice = atomi[2];
}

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
    ascoltaX11();
    return f;
}

void installaChiusuraX11(uint32_t protocolli, uint32_t elimina) {
    eventiX11().protocolli = protocolli;
    eventiX11().elimina = elimina;
}

void rispondiChiusuraInSospeso() {
    if (g_chiusuraChiesta) QTimer::singleShot(0, QCoreApplication::instance(), rispondiChiusura);
}

void aggiornaBordo() {
    QWidget* f = finestra();
    const Schermo* s = corrente();
    const bool dialogo = s && s->bordoDialogo();
    f->setWindowTitle(dialogo ? s->windowTitle() : QStringLiteral("Brenvalto"));
    // A title and no box on it: no close, minimise or maximise.
    const Qt::WindowFlags bordo =
        Qt::Window |
        (dialogo ? Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint
                 : Qt::WindowFlags(Qt::FramelessWindowHint));
    if (f->windowFlags() == bordo) return;
    // A second window would hold a second full-screen surface (8 MB at 1920x1080)
    // and a new native window costs some 50 ms: the native window takes the new
    // decoration as it is, and the widget only learns of it.
    if (!dialogo) {
        // Resizable again first, or the window manager would not maximise it.
        f->setMinimumSize(0, 0);
        f->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    f->overrideWindowFlags(bordo);
    if (QWindow* w = f->windowHandle()) w->setFlags(bordo);
    if (dialogo) {
        riempiArea(f);
    } else if (f->isVisible()) {
        f->setWindowState(Qt::WindowMaximized);
    }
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
    g_chiusuraChiesta = false;
}

}  // namespace schermi
