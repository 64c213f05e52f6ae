#pragma once

#include <array>

#include "frame/SchedaEsercizio.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Sottrazioni possibili/impossibili: a subtraction m - s without its result; the
// child says whether it can be done within the whole numbers.
class Form71 final : public SchedaEsercizio {
    Q_OBJECT
  public:
    explicit Form71(const InfoScheda& info);

    void Command1_Click();
    void Command2_Click();

    std::array<QLabel*, 4> EtichettaNumero{};
    QPushButton* Command1;
    QPushButton* Command2;
    QLineEdit* Text1;

  protected:
    void NuovaDomanda() override;
    void Avanti() override;

  private:
    void Rispondi(bool possibile, QPushButton* premuto);

    termini::Intero minuendo_ = 0;
    termini::Intero sottraendo_ = 0;
};
