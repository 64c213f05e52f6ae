#pragma once

#include <QStringList>

#include "Finti.h"

namespace finti {

// The names of the screens shown and not unloaded, oldest first.
QStringList NomiAperti();

// The fakes with no screen shown; closes every screen on destruction.
class Ambiente : public AmbienteServizi {
  public:
    Ambiente();
    ~Ambiente();
};

}  // namespace finti
