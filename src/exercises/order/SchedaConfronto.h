#pragma once

#include <array>

#include "frame/SchedaEsercizio.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct GeometriaConfronto;

// Two numbers from 0 to 20 and how the first compares with the second: a button or
// the key ">", "<" or "="; a right answer writes the symbol between them.
class SchedaConfronto : public SchedaEsercizio {
    Q_OBJECT
  public:
    void Comando_Click(int i);
    void Form_KeyPress(int& codice) override;

    std::array<QLabel*, 2> EtNumero{};
    QLabel* Label3;
    std::array<QLabel*, 3> Label4{};
    std::array<QPushButton*, 3> Comando{};
    QPlainTextEdit* Text1;

  protected:
    SchedaConfronto(const InfoScheda& info, const GeometriaConfronto& geometria, bool inLettere);
    void Avanti() override;

  private:
    void NuovaDomanda() override;

    bool inLettere_;
    termini::Intero PrimoNumero = 0;
    termini::Intero SecondoNumero = 0;
    termini::Intero SceltaEsatta = 0;
};

// The numbers in figures.
class Form41 final : public SchedaConfronto {
    Q_OBJECT
  public:
    explicit Form41(const InfoScheda& info);
};
// The numbers in words.
class Form42 final : public SchedaConfronto {
    Q_OBJECT
  public:
    explicit Form42(const InfoScheda& info);
};
