#pragma once

#include "platform/Schermo.h"

class QPushButton;

// One page of free practice: a button per exercise, back and forward.
class PaginaCatalogo : public Schermo {
    Q_OBJECT
  public:
    explicit PaginaCatalogo(int pagina);  // 0 .. 7
    int pagina() const { return pagina_; }

    void Esercizio_Click(int indice);
    void Command1_Click();
    void BottoneAvanti_Click();
    // A close request goes back to the main menu, where the first page's "&indietro" leads.
    void richiestaChiusura() override;

  private:
    int pagina_;
};

void RegistraCatalogo();
