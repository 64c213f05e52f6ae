#pragma once

#include <QString>

#include "platform/Servizi.h"

// What runs a nested event loop inside a handler: modal boxes, sounds waited for, and
// letting the waiting events run. Screens unloaded meanwhile are deleted only when the
// last of these has returned.
namespace piattaforma {

// Message box, through the service; counts as a nested event loop.
bool Messaggio(const QString& testo, Icona icona = Icona::Nessuna,
               Pulsanti pulsanti = Pulsanti::Ok);

void SuonaFinoAllaFine(const QString& percorso);

// Lets the user events that are waiting run now, from inside a handler; they may
// unload the screen whose handler called it.
void LasciaScorrereEventi();

// Nested event loops (modal boxes, waiting sounds, letting events run) are counted,
// so unloaded screens are deleted only once no handler can still be on the stack.
int profonditaAnnidata();
class Annidamento {
  public:
    Annidamento();
    ~Annidamento();
    Annidamento(const Annidamento&) = delete;
    Annidamento& operator=(const Annidamento&) = delete;
};

}  // namespace piattaforma
