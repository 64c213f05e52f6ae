#pragma once

#include <array>

#include "frame/SchedaEsercizio.h"

class QLabel;
class QPushButton;

// A set of different numbers from 0 to 20 on a column of buttons, picked one by one in
// the order asked; each pick moves to the next place of the right column. The size of
// the next set follows right minus wrong answers.
class SchedaOrdina : public SchedaEsercizio {
    Q_OBJECT
  public:
    void ComandoNumero_Click(int i);
    void BottoneRicomincia_Click();
    int quantiNumeri() const { return QuantiNumeri; }

    std::array<QPushButton*, 8> ComandoNumero{};
    std::array<QLabel*, 8> EtNumero{};
    QPushButton* BottoneRicomincia;
    QLabel* Label3;

  protected:
    // Ascending or descending, with its instruction bar, and the largest set.
    struct Verso {
        bool crescente;
        const char* consegna;
        uint32_t colore;
        int massimo;
    };
    SchedaOrdina(const InfoScheda& info, const Verso& verso);
    void PreparaScheda() override;
    void Avanti() override;

  private:
    void NuovaDomanda() override;
    void ControllaOrdine();
    void RifiutaOrdine();
    // The set back on its buttons, nothing picked.
    void RimettiInsieme();
    // A size option: the next set has 3 + k numbers.
    void Option3D1_Click(int k);

    Verso verso_;
    std::array<termini::Intero, 11> NumeriDaOrdinare{};
    std::array<termini::Intero, 11> OrdineScelto{};
    termini::Intero NumeriScelti = 0;
    termini::Intero QuantiNumeri = 0;
};

// From the smallest to the largest, three to six numbers.
class Form43 final : public SchedaOrdina {
    Q_OBJECT
  public:
    explicit Form43(const InfoScheda& info);
};
// From the largest to the smallest, three to five numbers.
class Form44 final : public SchedaOrdina {
    Q_OBJECT
  public:
    explicit Form44(const InfoScheda& info);
};
