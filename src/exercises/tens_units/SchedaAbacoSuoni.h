#pragma once

#include <QList>
#include <QRectF>

#include "frame/SchedaEsercizio.h"
#include "rules/Termini.h"

class QLabel;
class QPushButton;

// How the number is written; not a bool, so that it cannot take the place of a size.
enum class Scritto { InLettere, InCifre };

// Where the decomposing screens put their controls, and how they show the number.
struct DisegnoScomponi {
    int larghezza;
    int altezza;
    QRectF numero;
    double puntiNumero;
    QRectF da;
    QRectF u;
    QRectF ricomincia;
    QRectF conferma;
    QRectF avanti;
    Scritto scritto;
};

// A number from 0 to 20 that the child builds with a tens button and a units button
// ("&da", "&u": left press adds, any other takes away) and then confirms. The abacus
// shows the counters as beads, the sound screens only let them be heard.
class SchedaAbacoSuoni : public SchedaEsercizio {
    Q_OBJECT
  public:
    QLabel* EtichettaNumero;
    QPushButton* Bot_da;
    QPushButton* Bot_u;
    QPushButton* Bot_ricomincia;
    QPushButton* BottoneConferma;

    termini::Intero QuanteDecine = 0;
    termini::Intero QuanteUnita = 0;
    termini::Intero NumeroInCifre;

    void Bot_ricomincia_Click();
    void BottoneConferma_Click();

  protected:
    SchedaAbacoSuoni(const InfoScheda& info, const DisegnoScomponi& disegno);

    void PreparaScheda() override;
    void Avanti() override;

    // The mouse press on "&da" or "&u", with the button (1 left, 2 right, 4 middle).
    virtual void Bot_da_MouseDown(int pulsante) = 0;
    virtual void Bot_u_MouseDown(int pulsante) = 0;
    // The counters changed without a press: the abacus shows them again.
    virtual void MostraContatori() {}

    // The controls that work only until the item is answered, besides "&Conferma".
    QList<QWidget*> bloccati_;

  private:
    void NuovaDomanda() override;
};
