#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// The program's window as X11 tells it, read before Qt does.
namespace x11 {

// The program runs through X wherever there is an X display, XWayland on a Wayland
// desktop included, unless Qt's platform was chosen (QT_QPA_PLATFORM): as a Wayland
// client it could not take a close request from under a box, nor keep its one window
// whole. Before the application is made.
void PreferisciX11();

// Under X11: `chiusura` runs on each close request for the window (WM_DELETE_WINDOW),
// taken off the queue before Qt, which drops one unseen while the window is blocked and
// holds one back while a sound is waited for; and a window a window manager shades
// (rolls up into a title bar it does not have) is unrolled at once. Elsewhere nothing.
void Ascolta(QWidget* finestra, std::function<void()> chiusura);

// The atoms of a close request (WM_PROTOCOLS, WM_DELETE_WINDOW); Ascolta asks the X
// server for them.
void ImpostaAtomiChiusura(uint32_t protocolli, uint32_t elimina);

}  // namespace x11
