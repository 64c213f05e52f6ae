#pragma once

#include <QString>

#include "ServerSuoni.h"
#include "platform/Reali.h"

// The program's sounds as a child hears them, for the measures: the real sound module,
// loaded at once, playing to a server of the measure's own. It counts the sounds asked
// for, and the module those the server started.
class SuoniVeri : public piattaforma::Suoni {
  public:
    SuoniVeri();  // once the application exists
    // The server runs and the module loaded, with its count; otherwise why not, for the
    // measure to stop.
    bool pronti() const { return server_.attivo() && vero_.avviati() >= 0; }
    QString errore() const;
    // In place of the fakes' sounds, once they are installed.
    void installa();
    void suona(const QString& percorso) override;
    void suonaFinoAllaFine(const QString& percorso) override;
    int chiesti() const { return chiesti_; }
    // The plays the server confirmed started.
    long long avviati() const { return vero_.avviati(); }
    // "N asked for, M started (confirmed by the server)", once the last could start.
    QString conto();

  private:
    ServerSuoni server_;
    piattaforma::ModuloSuoni vero_;
    int chiesti_ = 0;
};
