/*
 * Gives each screen test a fresh setting: Ambiente installs the fakes through its base and calls
 * schermi::azzera when built and when destroyed, and ProvaSchermi registers the screens once and
 * wraps every test function in a new Ambiente.
 */
#include "Ambiente.h"

#include "app/Registro.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"

namespace finti {

QStringList NomiAperti() {
    QStringList l;
    for (Schermo* s : schermi::aperti()) l << s->objectName();
    return l;
}

Ambiente::Ambiente() {
    schermi::azzera();
}

Ambiente::~Ambiente() {
    schermi::azzera();
}

}  // namespace finti

namespace supporto {

void ProvaSchermi::registra() {
    RegistraSchermi();
}

void ProvaSchermi::initTestCase() {
    registra();
}

void ProvaSchermi::init() {
    amb = std::make_unique<finti::Ambiente>();
    // Runs after the fakes are installed, so an override can script draws or write files first.
    prepara();
}

void ProvaSchermi::cleanup() {
    amb.reset();
}

}  // namespace supporto
