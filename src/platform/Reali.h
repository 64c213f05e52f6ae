#pragma once

#include <QHash>
#include <QStringList>
#include <memory>

#include "platform/Servizi.h"

// The services of the running program.
namespace piattaforma {

// The sounds, played by a module beside the executable (brenvalto_suoni): the sound
// server's client library it needs takes time and memory to load, so it loads at the
// first sound, or at prepara(), which the program calls once its first screen is
// painted. Without the module, a sound server or a sound output, it stays silent.
class ModuloSuoni : public Suoni {
  public:
    ModuloSuoni();
    ~ModuloSuoni() override;
    void prepara();
    bool caricato() const { return vero_ != nullptr; }
    void suona(const QString& percorso) override;
    void suonaFinoAllaFine(const QString& percorso) override;
    // The plays that the server started so far; -1 without the module.
    long long avviati() const;

  private:
    std::unique_ptr<Suoni> vero_;
    long long (*avviati_)(const Suoni*) = nullptr;
    bool provato_ = false;
};

class OrologioSistema : public Orologio {
  public:
    double secondiDallaMezzanotte() override;
    QString dataOdierna() override;
};

class CasoUniforme : public Caso {
  public:
    double prossimo() override;
    void semina(double seme) override;

  private:
    unsigned long long stato_ = 0x2545F4914F6CDD1DULL;
};

}  // namespace piattaforma
