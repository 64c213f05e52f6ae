#pragma once

#include <QList>
#include <QString>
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
// A close request from the window system is answered by the screen on top once no
// nested loop runs, once however many came; the last nested loop to end calls this.
void rispondiChiusuraInSospeso();
// A box has been answered: if it answered a close request, the requests that come
// from now on are new ones.
void boxRisposto();

// Closes every screen and ends the program; no handler runs after it.
void terminaProgramma();

// Deletes the unloaded screens now if nothing is nested, else as soon as it is not.
void richiediPulizia();
void svuotaCestino();

// Tests start each case from nothing.
void azzera();

}  // namespace schermi
