#pragma once

#include "frame/TabellaSchede.h"
#include "platform/Schermo.h"
#include "platform/Termini.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// What every exercise screen shares: the counters and their pictures, "avanti",
// the reset, the about box, the way back, and the end of a guided exercise.
// A screen adds its own controls, its item (NuovaDomanda) and its answer check.
class SchedaEsercizio : public Schermo {
    Q_OBJECT
  public:
    explicit SchedaEsercizio(const QString& nome, int larghezzaTela = 9600, int altezzaTela = 6600);

    const InfoScheda& info() const { return *info_; }

    void Form_Load() override;
    void Form_Activate() override;

    // The guided path launches the exercise from its own row; only then can the
    // exercise end and file a record.
    void segnaAvviataDaRiga() { avviataDaRiga_ = true; }
    bool avviataDaRiga() const { return avviataDaRiga_; }

    virtual void BottoneAvanti_Click();
    void MenuAzzera_Click();
    void MenuInformazioni_Click();
    void mnuEsci_Click();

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
    virtual void NuovaDomanda() = 0;
    // The screen's own preparations at each start, before the first item.
    virtual void PreparaScheda() {}
    // The box the standard "avanti" enables again; none on screens without one.
    virtual QLineEdit* casellaRisposta() const { return nullptr; }

    void AvviaScheda();
    void SegnaEsatto();
    void SegnaErrato();
    // True when the guided exercise ended: the screen is unloaded, stop at once.
    bool ControllaCompletamento();
    void AzzeraConteggio();
    void NuovoSfondo();

    // The typed-number check on the release of a key over the answer box.
    void ControllaNumeroScritto(QLineEdit* casella, int codiceTasto);
    // Routes the release of Enter over the box to ControllaNumeroScritto.
    void collegaCasellaNumero(QLineEdit* casella);

    termini::Intero RispostaAttesa = 0;
    termini::Intero NumeroPrecedente = 0;

  private:
    const InfoScheda* info_;
    bool timer1_ = false;
    bool avviataDaRiga_ = false;
};
