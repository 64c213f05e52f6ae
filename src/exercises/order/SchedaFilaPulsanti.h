#pragma once

#include <QList>
#include <QRectF>
#include <cstdint>

#include "exercises/order/SchedaSerie.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Where the row of buttons and the number box stand, in twips.
struct GeometriaFila {
    double sinistra;  // of button 0
    double passo;
    double cima;
    QSizeF pulsante;
    double punti;
    QRectF numero;  // Label4
};

// The colour a button of the row shows.
uint32_t ColorePulsante(const QPushButton* pulsante);

// Place of the number on a row of blank buttons: the child clicks the button where
// the number shown belongs, and its number is written on it.
class SchedaFilaPulsanti : public SchedaSerie {
    Q_OBJECT
  public:
    void Command1_Click(int indice);

    QList<QPushButton*> Command1;
    QLabel* Label4;
    QLineEdit* Text1;

  protected:
    SchedaFilaPulsanti(const InfoScheda& info, serie::Regola regola,
                       const GeometriaFila& geometria);

  private:
    void MostraFila() override;
    void MostraNumero() override;
    void PostoEsatto(int indice) override;
    void FineSerie() override;
};

// Numbers 1 to 20.
class Form34 final : public SchedaFilaPulsanti {
    Q_OBJECT
  public:
    explicit Form34(const InfoScheda& info);
};

// Numbers 10 to 20.
class Form35 final : public SchedaFilaPulsanti {
    Q_OBJECT
  public:
    explicit Form35(const InfoScheda& info);
};

// Eleven numbers from a start drawn for each series.
class Form36 final : public SchedaFilaPulsanti {
    Q_OBJECT
  public:
    explicit Form36(const InfoScheda& info);
};
