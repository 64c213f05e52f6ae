#pragma once

#include <QList>
#include <QWidget>
#include <cstdint>

#include "exercises/order/SchedaSerie.h"

class Figura;
class QLabel;

// The ring of a place on the number line: an outline only, so the number written in
// it and the screen's colour show through.
class CerchioPosto : public QWidget {
  public:
    CerchioPosto(QWidget* genitore, double larghezzaTwips);
    void impostaColore(uint32_t bgr);
    uint32_t colore() const { return colore_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    double larghezzaTwips_;
    uint32_t colore_;
};

// Where the places of a number line stand, in twips. Each place is a child's picture
// above a ring with a label inside it; place i is `passo` to the right of place i - 1.
struct GeometriaRetta {
    double sinistra;  // of place 0
    double passo;
    QSizeF figura;            // Image2(i), its bottom `sopraCerchio` above the ring's top
    double sopraCerchio;      // from the picture's top to the ring's top
    QSizeF cerchio;           // Shape1(i)
    double rientroEtichetta;  // Label3(i) from the ring's left
    QSizeF etichetta;         // Label3(i), 120 below the ring's top
    double punti;             // Label3(i) font
    double (*cimaCerchio)(int i);
};

// Number-line cards: a child holds a card with a number; the child clicks the ring on
// the line where it belongs, and the child goes to stand above it.
class SchedaRettaNumeri : public SchedaSerie {
    Q_OBJECT
  public:
    void Label3_Click(int indice);

    Figura* Image1;
    QLabel* Label4;
    QList<CerchioPosto*> Shape1;
    QList<Figura*> Label3;
    QList<Figura*> Image2;

  protected:
    SchedaRettaNumeri(const InfoScheda& info, serie::Regola regola,
                      const GeometriaRetta& geometria);

  private:
    void MostraFila() override;
    void MostraNumero() override;
    void PostoEsatto(int indice) override;
    void FineSerie() override;
};

// Numbers 1 to 20 on a straight line.
class Form30 final : public SchedaRettaNumeri {
    Q_OBJECT
  public:
    explicit Form30(const InfoScheda& info);
};

// Numbers 1 to 20 on a wave.
class Form31 final : public SchedaRettaNumeri {
    Q_OBJECT
  public:
    explicit Form31(const InfoScheda& info);
};

// Numbers 10 to 20, wider places.
class Form32 final : public SchedaRettaNumeri {
    Q_OBJECT
  public:
    explicit Form32(const InfoScheda& info);
};

// Eleven numbers from a start drawn for each series.
class Form33 final : public SchedaRettaNumeri {
    Q_OBJECT
  public:
    explicit Form33(const InfoScheda& info);
};
