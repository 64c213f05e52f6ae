#pragma once

#include "frame/SchedaScritta.h"

class QLabel;
class QLineEdit;
struct GeometriaCifreParole;

// A number from 0 to 20 shown one way and typed the other: in figures from words, or
// in words (capitals) from figures.
class SchedaCifreParole : public SchedaScritta {
    Q_OBJECT
  public:
    QLabel* EtichettaNumero;
    QLineEdit* Text1;
    QLabel* Label3 = nullptr;  // the instruction, where there is one

  protected:
    SchedaCifreParole(const InfoScheda& info, const GeometriaCifreParole& geometria);
    long long Attesa() const override;

  private:
    void NuovaDomanda() override;

    const GeometriaCifreParole& geometria_;
};

// The number in words, typed in figures.
class Form45 final : public SchedaCifreParole {
    Q_OBJECT
  public:
    explicit Form45(const InfoScheda& info);
};
// The number in figures, typed in words; small letters become capitals as typed.
class Form46 final : public SchedaCifreParole {
    Q_OBJECT
  public:
    explicit Form46(const InfoScheda& info);
};
