#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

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

namespace supporto {

// The fixture of the screen tests: the screens made known once, and fresh fakes with
// no screen shown around every test function.
class ProvaSchermi : public QObject {
    Q_OBJECT
  protected:
    std::unique_ptr<finti::Ambiente> amb;

    // Once, before the first test function: every screen of the program.
    virtual void registra();
    // Before every test function, once the fakes are in place.
    virtual void prepara() {}

  private slots:
    void initTestCase();
    void init();
    void cleanup();
};

}  // namespace supporto
