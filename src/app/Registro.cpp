/*
 * Fills the screen registry in a fixed order: start screen and menu first, then the catalogue,
 * progress and exercise screens. Starts the program by seeding random numbers before showing
 * FormAvvio.
 */
#include "app/Registro.h"

#include "app/FormAvvio.h"
#include "app/SchedeEsercizi.h"
#include "catalogue/PaginaCatalogo.h"
#include "guided/PaginaProgressi.h"
#include "platform/Schermi.h"
#include "platform/Servizi.h"

void RegistraSchermi() {
    schermi::registra(QStringLiteral("FormAvvio"), [] { return new FormAvvio; });
    schermi::registra(QStringLiteral("FormMenu"), [] { return new FormMenu; });
    RegistraCatalogo();
    RegistraProgressi();
    RegistraEsercizi();
}

void AvviaProgramma(const std::function<void(Schermo*)>& primaDiMostrarla) {
    piattaforma::Randomize();
    schermi::mostra(QStringLiteral("FormAvvio"), primaDiMostrarla);
}
