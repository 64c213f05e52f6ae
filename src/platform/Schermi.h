#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class Schermo;
class QWidget;

// Screens by name. Showing one builds it afresh and runs its start once; unloading
// hides it and deletes it only when no handler can still be running on it.
namespace schermi {

using Fabbrica = std::function<Schermo*()>;

void registra(const QString& nome, Fabbrica fabbrica);
bool esiste(const QString& nome);

// Builds the screen, gives it the whole screen, shows it and runs Form_Load and
// Form_Activate. `preparazione` runs on the new screen before its start.
Schermo* mostra(const QString& nome, const std::function<void(Schermo*)>& preparazione = {});
void scarica(Schermo* schermo);

// Screens shown and not unloaded, oldest first.
QList<Schermo*> aperti();
Schermo* corrente();

// The one window the screens take turns in; a new window for every screen would
// cost a fresh native surface on each change.
QWidget* finestra();
// Gives the window the border of the screen on top: none, or a fixed dialog border
// (a title and no box on it), changed in place.
void aggiornaBordo();

// A close request from the window system is answered by the screen on top once no
// nested loop runs, once however many came; the last nested loop to end calls this.
void rispondiChiusuraInSospeso();
// Under X11 the requests are taken off the event queue, before Qt sees them, as client
// messages to the window with these atoms (WM_PROTOCOLS, WM_DELETE_WINDOW): finestra()
// sets them from the X server.
void installaChiusuraX11(uint32_t protocolli, uint32_t elimina);

// Closes every screen and ends the program; no handler runs after it.
void terminaProgramma();

// Deletes the unloaded screens now if nothing is nested, else as soon as it is not.
void richiediPulizia();
void svuotaCestino();

// Tests start each case from nothing.
void azzera();

}  // namespace schermi
