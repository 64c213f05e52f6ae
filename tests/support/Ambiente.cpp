#include "Ambiente.h"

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
