#pragma once

#include "frame/TabellaSchede.h"
#include "platform/Schermo.h"
#include "rules/Termini.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// What every exercise screen shares: the counters and their pictures, "avanti",
// the reset, the about box, the way back, and the end of a guided exercise.
// A screen adds its own controls, its item (NuovaDomanda) and its answer check.
// Its row of the exercise table says when it starts, whether each item brings a new
// colour, where the guided end is tested and its captions.
class SchedaEsercizio : public Schermo {
    Q_OBJECT
  public:
    SchedaEsercizio(const InfoScheda& info, int larghezzaTela = 9600, int altezzaTela = 6600);

    const InfoScheda& info() const { return info_; }

    // What the first opening of an exercise would decode, got ready beforehand: the
    // faces of right and wrong, "avanti" and the reader of the cards.
    static void PreparaImmagini();

    void Form_Load() override;
    void Form_Activate() override;

    // The guided path launches the exercise from its own row; only then can the
    // exercise end and file a record.
    void segnaAvviataDaRiga() { avviataDaRiga_ = true; }

    // The next item: its colour, where the screen draws one, then NuovaDomanda.
    void ProssimaDomanda();

    void BottoneAvanti_Click();
    void MenuAzzera_Click();
    void MenuInformazioni_Click();
    void mnuEsci_Click();
    // A close request from the window system is the way back of the menu.
    void richiestaChiusura() override { mnuEsci_Click(); }

    bool timer1Attivo() const { return timer1_; }

    QPushButton* BottoneAvanti;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* EtichettaEsatti;
    QLabel* EtichettaErrati;
    QLabel* ComandoIconaSi;
    QLabel* ComandoIconaNo;
    QAction* MenuAzzera;
    QAction* MenuInformazioni;
    QAction* mnuEsci;

  protected:
    // The screen's own preparations at each start, before the first item.
    virtual void PreparaScheda() {}
    // What "avanti" does once the guided end was tested (where the table puts the
    // test there): by default the answer box back, "avanti" off, the next item.
    virtual void Avanti();
    // The box the standard "avanti" enables again; none on screens without one.
    virtual QLineEdit* casellaRisposta() const { return nullptr; }

    // Moves the two counters (caption over count) and the two stacked pictures of the
    // answers, for screens whose own controls take the frame's usual places.
    void collocaContatori(double sinistraEsatti, double sinistraErrati, double alto, QPointF icone);

    void AvviaScheda();
    void SegnaEsatto();
    void SegnaErrato();
    // True when the guided exercise ended: the screen is unloaded, stop at once.
    bool ControllaCompletamento();
    void AzzeraConteggio();
    void NuovoSfondo();
    // For an item that draws its colour after some of its own draws: the frame then
    // leaves the colour to NuovaDomanda, which calls NuovoSfondo() at its place.
    void sfondoNellaDomanda() { sfondoNellaDomanda_ = true; }

    termini::Intero RispostaAttesa = 0;
    termini::Intero NumeroPrecedente = 0;

  private:
    // Draws the item and shows it. Only the frame calls it, through ProssimaDomanda,
    // so the colour is always drawn first.
    virtual void NuovaDomanda() = 0;

    const InfoScheda& info_;
    bool timer1_ = false;
    bool avviataDaRiga_ = false;
    bool sfondoNellaDomanda_ = false;
};
