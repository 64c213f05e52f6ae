#pragma once

#include <QString>
#include <memory>

// The running program from its start to its first screen, and the services it runs
// with while it lives. Made once the application object is.
class Programma {
  public:
    // Starts what the first screen waits for and needs no application object: called
    // first thing in main.
    static void preparaInAnticipo();
    explicit Programma(const QString& cartellaDisco);
    ~Programma();
    // Shows the start screen; what the first screen does not need follows its paint.
    void avvia();

  private:
    struct Servizi;
    std::unique_ptr<Servizi> s_;
};
