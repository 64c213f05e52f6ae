#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The services the program takes from the machine. Screens reach them only through
// here, so tests can answer message boxes, set the clock, script the random draws,
// record the sounds and point the pupil disk at a temporary folder.
namespace piattaforma {

enum class Icona { Nessuna, Informazione, Domanda, Critico };
enum class Pulsanti { Ok, SiNo };

class Messaggi {
  public:
    virtual ~Messaggi() = default;
    // Modal; the title is always the program's. Returns true only for "Sì".
    virtual bool mostra(const QString& testo, Icona icona, Pulsanti pulsanti) = 0;
};

class Suoni {
  public:
    virtual ~Suoni() = default;
    virtual void suona(const QString& percorso) = 0;              // returns at once
    virtual void suonaFinoAllaFine(const QString& percorso) = 0;  // returns when it has ended
};

class Orologio {
  public:
    virtual ~Orologio() = default;
    virtual double secondiDallaMezzanotte() = 0;
    virtual QString dataOdierna() = 0;  // the system's short date format
};

class Caso {
  public:
    virtual ~Caso() = default;
    virtual double prossimo() = 0;  // uniform in [0, 1)
    virtual void semina(double seme) = 0;
};

struct Servizi {
    Messaggi* messaggi = nullptr;
    Suoni* suoni = nullptr;
    Orologio* orologio = nullptr;
    Caso* caso = nullptr;
    QString cartellaProgramma;      // media live beside the executable
    QString cartellaDisco;          // the pupil disk ("a:\")
    std::function<void()> termina;  // ends the program
};

Servizi& servizi();

void Suona(const QString& percorso);

double Orologio();
QString DataOdierna();

double Rnd();
int U(int n);      // floor(n * Rnd()): 0 .. n-1
void Randomize();  // seeds the generator from the clock

// Media path: the program folder plus a relative path written with "\" or "/".
QString PercorsoProgramma(const QString& relativo);
// Pupil-disk path: "a:\eseguito05.zev" style names, relative to the disk folder.
QString PercorsoDisco(const QString& relativo);

}  // namespace piattaforma
