/*
 * Holds one native event filter that reads X events before Qt does. Ascolta stores the window, the
 * close callback and the xcb connection in that filter, and asks the server for four atoms. The
 * filter passes a close request to the callback and keeps it from Qt. When the window's state
 * property changes, it checks the state and asks the window manager to drop shading. Ascolta needs
 * the GUI application to exist; PreferisciX11 only sets the environment variable, so it must run
 * before the application is made.
 */
#include "platform/FinestraX11.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace x11 {

namespace {

// Indexes into atomi and nomi; kQuanti is their count and sizes both arrays.
enum Atomo { kProtocolli, kElimina, kStato, kArrotolata, kQuanti };

class EventiX11 : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& tipo, void* evento, qintptr*) override {
        // Only the xcb platform passes this event type. Until Ascolta sets a window, nothing is
        // taken.
        if (tipo != "xcb_generic_event_t" || !finestra) return false;
        const WId w = finestra->internalWinId();
        // The window has no native id until it is created, so events before then are not matched.
        if (w == 0) return false;
        // The top bit marks an event another client sent, as a window manager sends these.
        switch (static_cast<xcb_generic_event_t*>(evento)->response_type & 0x7f) {
            case XCB_CLIENT_MESSAGE: {
                const auto* m = static_cast<xcb_client_message_event_t*>(evento);
                // An atom the server did not return stays 0, and that turns the close check off.
                if (m->window != w || m->format != 32 || m->type != atomi[kProtocolli] ||
                    m->data.data32[0] != atomi[kElimina] || atomi[kProtocolli] == 0)
                    return false;
                if (chiusura) chiusura();
                // Returning true keeps the event from Qt, so only the callback handles the close.
                return true;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = static_cast<xcb_property_notify_event_t*>(evento);
                if (p->window == w && p->atom == atomi[kStato] && atomi[kStato] != 0)
                    srotolaSeArrotolata(static_cast<xcb_window_t>(w));
                // The property change still goes on to Qt.
                return false;
            }
            default:
                return false;
        }
    }

    // A window manager rolls a shaded window up into its title bar; the program's has
    // none, so nothing would be left of it: it is asked to unroll it, as a pager does.
    void srotolaSeArrotolata(xcb_window_t w) {
        if (!connessione || atomi[kArrotolata] == 0) return;
        // Reads at most 64 32-bit items of the state, which xcb returns as malloc'd replies freed
        // here.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> stato(
            xcb_get_property_reply(
                connessione,
                xcb_get_property(connessione, 0, w, atomi[kStato], XCB_ATOM_ATOM, 0, 64), nullptr),
            &std::free);
        if (!stato || stato->format != 32) return;
        const auto* voci = static_cast<const xcb_atom_t*>(xcb_get_property_value(stato.get()));
        // The length is in bytes: 12 bytes of format 32 hold 3 atoms.
        const int n = xcb_get_property_value_length(stato.get()) / 4;
        bool arrotolata = false;
        for (int i = 0; i < n; ++i) arrotolata = arrotolata || voci[i] == atomi[kArrotolata];
        if (!arrotolata) return;
        // The tree query is only there to find the root window, where the request to the window
        // manager is sent.
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> albero(
            xcb_query_tree_reply(connessione, xcb_query_tree(connessione, w), nullptr), &std::free);
        if (!albero) return;
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = w;
        m.type = atomi[kStato];
        m.data.data32[0] = 0;  // remove
        m.data.data32[1] = atomi[kArrotolata];
        m.data.data32[3] = 1;  // from an application
        xcb_send_event(connessione, 0, albero->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&m));
        // Sends the request at once rather than at the next flush.
        xcb_flush(connessione);
    }

    QPointer<QWidget> finestra;
    std::function<void()> chiusura;
    xcb_connection_t* connessione = nullptr;
    uint32_t atomi[kQuanti] = {};
};

EventiX11& eventi() {
    // Made and installed on the first call and never removed, so one filter serves every call.
    static EventiX11* filtro = [] {
        auto* nuovo = new EventiX11;
        QCoreApplication::instance()->installNativeEventFilter(nuovo);
        return nuovo;
    }();
    return *filtro;
}

}  // namespace

void PreferisciX11() {
    // An explicit platform choice, or no X display, leaves Qt's own choice alone.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void Ascolta(QWidget* finestra, std::function<void()> chiusura) {
    EventiX11& e = eventi();
    e.finestra = finestra;
    e.chiusura = std::move(chiusura);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Offscreen has the interface too, without a connection.
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    e.connessione = c;
    const char* nomi[kQuanti] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_NET_WM_STATE",
                                 "_NET_WM_STATE_SHADED"};
    xcb_intern_atom_cookie_t richieste[kQuanti];
    // All requests go out before any reply is awaited, so the four cost one round trip.
    for (int i = 0; i < kQuanti; ++i)
        richieste[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nomi[i])), nomi[i]);
    for (int i = 0; i < kQuanti; ++i) {
        if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, richieste[i], nullptr)) {
            e.atomi[i] = r->atom;
            std::free(r);
        }
    }
}

// Replaces the atoms for the close check; a later Ascolta asks the server again and overwrites
// them.
void ImpostaAtomiChiusura(uint32_t protocolli, uint32_t elimina) {
    eventi().atomi[kProtocolli] = protocolli;
    eventi().atomi[kElimina] = elimina;
}

}  // namespace x11
