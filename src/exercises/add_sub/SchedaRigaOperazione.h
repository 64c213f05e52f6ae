#pragma once

#include "frame/ControlliCondivisi.h"
#include "frame/SchedaScritta.h"
#include "rules/RegoleAddSub.h"

class QLineEdit;

struct GeometriaRiga {
    double punti;
    std::array<QRectF, 5> etichette;
    QRectF casella;
    QRectF avanti;  // below the row, at its right
    int larghezza;
    int altezza;
};

struct DatiRigaOperazione {
    const GeometriaRiga* geometria;
    addsub::Livelli livelli;
    addsub::Disposizioni disposizioni;
    bool casellaMobile;  // the box follows the blank from item to item
};

// The screens that show an operation as a row of five labels (term, sign, term, "=",
// term) with one term blank and the answer box over it; they differ in how the item
// and its blank are drawn, and in their places.
class SchedaRigaOperazione : public SchedaScritta {
    Q_OBJECT
  public:
    QLineEdit* Text1;

  protected:
    SchedaRigaOperazione(const InfoScheda& info, const DatiRigaOperazione& dati);
    void NuovaDomanda() override;

  private:
    DatiRigaOperazione dati_;
    RigaOperazione riga_;
};

// Trova un addendo, levels 1 to 4; Addizioni miste, 1 and 2.
class Form54 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form54(const InfoScheda& info);
};
class Form55 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form55(const InfoScheda& info);
};
class Form56 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form56(const InfoScheda& info);
};
class Form57 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form57(const InfoScheda& info);
};
class Form58 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form58(const InfoScheda& info);
};
class Form59 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form59(const InfoScheda& info);
};

// Trova il sottraendo, levels 1 to 3.
class Form63 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form63(const InfoScheda& info);
};
class Form64 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form64(const InfoScheda& info);
};
class Form65 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form65(const InfoScheda& info);
};

// Trova il minuendo, levels 1 to 4.
class Form66 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form66(const InfoScheda& info);
};
class Form67 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form67(const InfoScheda& info);
};
class Form68 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form68(const InfoScheda& info);
};
class Form69 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form69(const InfoScheda& info);
};

// Sottrazioni miste.
class Form70 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form70(const InfoScheda& info);
};
