#pragma once

#include <QList>

#include "platform/Schermo.h"

class QAction;
class QPushButton;

// One page of the guided path: a row per exercise with its bar, drawn afresh from the
// pupil disk each time the page is shown, and "&avanti" only once every offered row
// has reached its threshold.
class PaginaProgressi : public Schermo {
    Q_OBJECT
  public:
    explicit PaginaProgressi(int pagina);  // 0 .. 7
    int pagina() const { return pagina_; }
    int righe() const { return static_cast<int>(pulsanti_.size()); }

    void Form_Activate() override;
    void Command1_Click(int indice);
    void Command3_Click();
    void BottoneAvanti_Click();
    void mnuEsci_Click();
    // A close request is the way back of the menu.
    void richiestaChiusura() override { mnuEsci_Click(); }

    // The widths as the bars hold them, in twips.
    float larghezzaPiena(int riga) const;
    float larghezzaProgresso(int riga) const;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void disegnaRiga(int i);
    void controllaAvanti();

    int pagina_;
    QList<QPushButton*> pulsanti_;
    QList<QWidget*> piene_;      // Shape1
    QList<QWidget*> progressi_;  // Shape2
    QPushButton* indietro_ = nullptr;
    QPushButton* avanti_ = nullptr;
};

void RegistraProgressi();
