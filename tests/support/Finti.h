#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "platform/Servizi.h"

// Stand-ins for the machine's services: message boxes answered from a script,
// sounds recorded, the clock and the date set by the test, random draws scripted.
namespace finti {

struct Messaggio {
    QString testo;
    piattaforma::Icona icona;
    piattaforma::Pulsanti pulsanti;
};

class MessaggiFinti : public piattaforma::Messaggi {
  public:
    bool mostra(const QString& testo, piattaforma::Icona icona,
                piattaforma::Pulsanti pulsanti) override;
    QList<Messaggio> mostrati;
    QList<bool> risposte;  // answers to Yes/No boxes, in order; No when none is left
    std::function<void(const Messaggio&)> mentreAperto;  // runs while the box is up
};

class SuoniFinti : public piattaforma::Suoni {
  public:
    void suona(const QString& percorso) override;
    void suonaFinoAllaFine(const QString& percorso) override;
    QStringList suonati;  // every path, in order
    QStringList attesi;   // the paths played to the end
    std::function<void(const QString&)> mentreSuona;
};

class OrologioFinto : public piattaforma::Orologio {
  public:
    double secondiDallaMezzanotte() override { return secondi; }
    QString dataOdierna() override { return data; }
    double secondi = 36000.0;
    QString data = QStringLiteral("17/12/2026");
};

// Scripted draws first; after them a fixed sequence that still spreads evenly.
class CasoFinto : public piattaforma::Caso {
  public:
    double prossimo() override;
    void semina(double seme) override { semi.append(seme); }
    QList<double> valori;
    QList<double> semi;
    int estratti = 0;
    unsigned long long stato = 88172645463325252ULL;
    bool pseudo = true;  // false: running out of scripted draws fails the test
};

// Puts a pupil file on the disk, as every disk the guided path runs from has.
void PreparaAlunno(const QString& nome = QStringLiteral("Anna"));

// Installs the fakes, a temporary pupil disk and the shared state as at start.
class AmbienteServizi {
  public:
    AmbienteServizi();
    ~AmbienteServizi();
    AmbienteServizi(const AmbienteServizi&) = delete;
    AmbienteServizi& operator=(const AmbienteServizi&) = delete;
    MessaggiFinti messaggi;
    SuoniFinti suoni;
    OrologioFinto orologio;
    CasoFinto caso;
    QTemporaryDir disco;
    bool terminato = false;

    // Draws of U(n): the value that makes floor(n * r) come out as k.
    static double per(int k, int n) { return (k + 0.5) / n; }
    void estrai(std::initializer_list<double> r) { caso.valori.append(r); }
    void scriviSulDisco(const QString& relativo, const QByteArray& contenuto);
    QByteArray leggiDalDisco(const QString& relativo) const;
};

}  // namespace finti
