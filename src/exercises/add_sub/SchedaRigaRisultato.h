#pragma once

#include "frame/SchedaScritta.h"
#include "rules/RegoleAddSub.h"

class QLabel;
class QLineEdit;

struct GeometriaRisultato {
    double punti;
    QRectF etichetta;
    QRectF casella;
    QRectF avanti;  // under the answer box
    int larghezza;
    int altezza;
};

// The result line of the differences: the box over the end of the underscores.
const GeometriaRisultato& GeometriaDifferenze();

// The screens that show an operation on one line, "a + b = _________", with the
// answer box after it; they differ only in how the item is drawn and in size.
class SchedaRigaRisultato : public SchedaScritta {
    Q_OBJECT
  public:
    QLabel* EtichettaNumero;
    QLineEdit* Text1;

  protected:
    SchedaRigaRisultato(const InfoScheda& info, const GeometriaRisultato& geometria,
                        addsub::Livelli livelli);
    void NuovaDomanda() override;

  private:
    addsub::Livelli livelli_;
};

// Trova la somma, levels 1 to 4.
class Form50 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form50(const InfoScheda& info);
};
class Form51 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form51(const InfoScheda& info);
};
class Form52 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form52(const InfoScheda& info);
};
class Form53 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form53(const InfoScheda& info);
};

// Trova il resto, levels 1 to 3.
class Form60 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form60(const InfoScheda& info);
};
class Form61 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form61(const InfoScheda& info);
};
class Form62 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form62(const InfoScheda& info);
};
