#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <array>

#include "frame/SchedaEsercizio.h"

class QLabel;
class QPushButton;
class QWidget;

// How a word-button screen asks and judges.
enum class ModoParole {
    Complemento,  // a word from ZERO to DIECI; press the one that makes ten with it
    Componi,      // DIECI and a unit; press the word from UNDICI to DICIANNOVE they make
    Scomponi,     // a word from UNDICI to DICIANNOVE; press DIECI, then its unit
};

// Whether the question has a box around it; not a bool, so that it cannot take the
// place of the colour before it.
enum class BordoDomanda { Senza, Riquadro };

struct DatiParole {
    ModoParole modo;
    int primo;  // index of the first word button
    int ultimo;
    double larghezzaBottone;
    int perRiga;  // the last row takes what is left over
    double sinistraBottoni;
    QRectF domanda;  // EtNumero(0); EtNumero(1), where there is one, stands under it
    double puntiDomanda;
    uint32_t coloreDomanda;  // &HBBGGRR
    BordoDomanda bordoDomanda;
    const char* consegna;
    bool consegnaSuPiuRighe;
};

// The screens that answer with buttons carrying number words: digit keys press the
// buttons, the same item never comes twice in a row, and every word button is off
// once the item is answered.
class SchedaParole : public SchedaEsercizio {
    Q_OBJECT
  public:
    void Bottone_Click(int indice);
    void Form_KeyPress(int& codice) override;
    // Fills TabellaParole: row r holds DIECI, the word of r and the word of 10 + r.
    void LeggiParole();

    // Bottone(i) at index i; none where the screen has no such button.
    std::array<QPushButton*, 11> Bottone{};
    std::array<QLabel*, 2> EtNumero{};
    QWidget* Text1 = nullptr;

    termini::Intero NumeroEstratto = 0;
    // Rows 1 to 9, columns 1 to 3; row and column 0 unused.
    std::array<std::array<QString, 4>, 10> TabellaParole;

  protected:
    SchedaParole(const InfoScheda& info, const DatiParole& dati);
    void PreparaScheda() override;
    void Avanti() override;

  private:
    void NuovaDomanda() override;
    void Esatto(const QString& risposta);
    void AbilitaBottoni(bool abilitati);
    QLabel* risposta() const { return EtNumero[dati_.modo == ModoParole::Complemento ? 0 : 1]; }

    DatiParole dati_;
};

// Forma n.10 - parole.
class Form02 final : public SchedaParole {
    Q_OBJECT
  public:
    explicit Form02(const InfoScheda& info);
};

// Componi parole - 20.
class Form06 final : public SchedaParole {
    Q_OBJECT
  public:
    explicit Form06(const InfoScheda& info);
};

// Scomponi parole - 20.
class Form07 final : public SchedaParole {
    Q_OBJECT
  public:
    explicit Form07(const InfoScheda& info);
};
