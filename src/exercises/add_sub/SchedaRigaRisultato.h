#pragma once

#include "frame/SchedaEsercizio.h"

class QLabel;
class QLineEdit;
struct DatiRigaRisultato;

// The screens that show an operation on one line, "a + b = _________", with the
// answer box after it; they differ only in how the item is drawn and in size.
class SchedaRigaRisultato : public SchedaEsercizio {
    Q_OBJECT
  public:
    QLabel* EtichettaNumero;
    QLineEdit* Text1;

  protected:
    explicit SchedaRigaRisultato(const QString& nome);
    void NuovaDomanda() override;
    QLineEdit* casellaRisposta() const override { return Text1; }

  private:
    explicit SchedaRigaRisultato(const DatiRigaRisultato& dati);
    const DatiRigaRisultato& dati_;
};

// Trova la somma, levels 1 to 4.
class Form50 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    Form50() : SchedaRigaRisultato(QStringLiteral("Form50")) {}
};
class Form51 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    Form51() : SchedaRigaRisultato(QStringLiteral("Form51")) {}
};
class Form52 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    Form52() : SchedaRigaRisultato(QStringLiteral("Form52")) {}
};
class Form53 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    Form53() : SchedaRigaRisultato(QStringLiteral("Form53")) {}
};

// Trova il resto, levels 1 to 3.
class Form60 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    Form60() : SchedaRigaRisultato(QStringLiteral("Form60")) {}
};
class Form61 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    Form61() : SchedaRigaRisultato(QStringLiteral("Form61")) {}
};
class Form62 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    Form62() : SchedaRigaRisultato(QStringLiteral("Form62")) {}
};
