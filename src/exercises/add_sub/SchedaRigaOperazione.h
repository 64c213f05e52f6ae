#pragma once

#include "frame/ControlliCondivisi.h"
#include "frame/SchedaEsercizio.h"

class QLineEdit;
struct DatiRigaOperazione;

// The screens that show an operation as a row of five labels (term, sign, term, "=",
// term) with one term blank and the answer box over it; they differ in how the item
// and its blank are drawn, and in their places.
class SchedaRigaOperazione : public SchedaEsercizio {
    Q_OBJECT
  public:
    QLineEdit* Text1;

  protected:
    explicit SchedaRigaOperazione(const QString& nome);
    void NuovaDomanda() override;
    QLineEdit* casellaRisposta() const override { return Text1; }

  private:
    explicit SchedaRigaOperazione(const DatiRigaOperazione& dati);
    const DatiRigaOperazione& dati_;
    RigaOperazione riga_;
};

// Trova un addendo, levels 1 to 4; Addizioni miste, 1 and 2.
class Form54 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form54() : SchedaRigaOperazione(QStringLiteral("Form54")) {}
};
class Form55 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form55() : SchedaRigaOperazione(QStringLiteral("Form55")) {}
};
class Form56 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form56() : SchedaRigaOperazione(QStringLiteral("Form56")) {}
};
class Form57 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form57() : SchedaRigaOperazione(QStringLiteral("Form57")) {}
};
class Form58 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form58() : SchedaRigaOperazione(QStringLiteral("Form58")) {}
};
class Form59 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form59() : SchedaRigaOperazione(QStringLiteral("Form59")) {}
};

// Trova il sottraendo, levels 1 to 3.
class Form63 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form63() : SchedaRigaOperazione(QStringLiteral("Form63")) {}
};
class Form64 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form64() : SchedaRigaOperazione(QStringLiteral("Form64")) {}
};
class Form65 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form65() : SchedaRigaOperazione(QStringLiteral("Form65")) {}
};

// Trova il minuendo, levels 1 to 4.
class Form66 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form66() : SchedaRigaOperazione(QStringLiteral("Form66")) {}
};
class Form67 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form67() : SchedaRigaOperazione(QStringLiteral("Form67")) {}
};
class Form68 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form68() : SchedaRigaOperazione(QStringLiteral("Form68")) {}
};
class Form69 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form69() : SchedaRigaOperazione(QStringLiteral("Form69")) {}
};

// Sottrazioni miste.
class Form70 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    Form70() : SchedaRigaOperazione(QStringLiteral("Form70")) {}
};
