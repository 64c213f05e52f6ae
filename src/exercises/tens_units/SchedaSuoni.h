#pragma once

#include "exercises/tens_units/SchedaAbacoSuoni.h"
#include "frame/SchedaScritta.h"

class QLineEdit;
class QPushButton;

// Decomposing by ear: "&da" and "&u" play a ten or a unit as they change the
// counters, "a&scolta" plays them all back.
class SchedaSuoniScomponi : public SchedaAbacoSuoni {
    Q_OBJECT
  public:
    QPushButton* Command1;

    // Plays the tens, then the units; after each unit sound the presses that waited
    // run, this button's own included, so a second listening nests in the first.
    void Command1_Click();

  protected:
    SchedaSuoniScomponi(const InfoScheda& info, const DisegnoScomponi& disegno, QRectF ascolta);
    void Bot_da_MouseDown(int pulsante) override;
    void Bot_u_MouseDown(int pulsante) override;

  private:
    // Adding sounds first, taking away sounds after; a press that changes nothing is
    // silent.
    void Premi(termini::Intero& contatore, void (*suono)(), int pulsante);
};

class Form13 final : public SchedaSuoniScomponi {
    Q_OBJECT
  public:
    explicit Form13(const InfoScheda& info);
};
class Form17 final : public SchedaSuoniScomponi {
    Q_OBJECT
  public:
    explicit Form17(const InfoScheda& info);
};

// Where the composing sound screens put the answer box, and how they judge it.
struct DisegnoSuoniComponi {
    QRectF casella;
    double punti;
    RegolaScritta::Confronto confronto;
};

// Composing from sounds: the number is only heard, through "a&scolta", and typed.
class SchedaSuoniComponi : public SchedaScritta {
    Q_OBJECT
  public:
    QPushButton* Command1;
    QLineEdit* Text1;
    termini::Intero QuanteDecine = 0;
    termini::Intero QuanteUnita = 0;

    // The whole item, each sound to its end, nothing else in between.
    void Command1_Click();

  protected:
    SchedaSuoniComponi(const InfoScheda& info, const DisegnoSuoniComponi& disegno);
    void PreparaScheda() override;
    void Avanti() override;
    long long Attesa() const override;
    void DopoEsatto() override;

  private:
    void NuovaDomanda() override;
};

class Form23 final : public SchedaSuoniComponi {
    Q_OBJECT
  public:
    explicit Form23(const InfoScheda& info);
};
class Form27 final : public SchedaSuoniComponi {
    Q_OBJECT
  public:
    explicit Form27(const InfoScheda& info);
};
