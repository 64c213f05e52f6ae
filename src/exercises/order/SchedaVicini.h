#pragma once

#include "frame/SchedaScritta.h"
#include "rules/RegoleConfrontoOrdine.h"

class QLabel;
class QLineEdit;
class QWidget;
struct GeometriaVicini;

// The number next to the one or two shown, typed into one big box and judged on the
// press of Enter; the order of the row carries the question.
class SchedaVicini : public SchedaScritta {
    Q_OBJECT
  public:
    QLabel* Label3 = nullptr;  // the left neighbour, where the screen has one
    QLabel* Label4;
    QLineEdit* Text2;
    QWidget* Text1;  // the instruction, which takes no keys

  protected:
    SchedaVicini(const InfoScheda& info, const GeometriaVicini& geometria,
                 ordine::RegolaVicini regola);
    long long Attesa() const override;
    void Avanti() override;

  private:
    void NuovaDomanda() override;

    ordine::RegolaVicini regola_;
};

// Trova il numero in mezzo.
class Form37 final : public SchedaVicini {
    Q_OBJECT
  public:
    explicit Form37(const InfoScheda& info);
};
// Trova il numero che segue.
class Form38 final : public SchedaVicini {
    Q_OBJECT
  public:
    explicit Form38(const InfoScheda& info);
};
// Trova il numero che precede.
class Form39 final : public SchedaVicini {
    Q_OBJECT
  public:
    explicit Form39(const InfoScheda& info);
};
// The missing number: between two, after or before one.
class Form40 final : public SchedaVicini {
    Q_OBJECT
  public:
    explicit Form40(const InfoScheda& info);
};
