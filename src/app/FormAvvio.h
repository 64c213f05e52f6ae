#pragma once

#include "platform/Schermo.h"

// The start screen: title, subtitle, the fixed date and "&Avvio".
class FormAvvio : public Schermo {
    Q_OBJECT
  public:
    FormAvvio();
    void Form_Load() override;
    void Command1_Click();
    // A close request asks what the menu's "&Esci" asks.
    void richiestaChiusura() override;
};

// The main menu: guided path, free practice, exit.
class FormMenu : public Schermo {
    Q_OBJECT
  public:
    FormMenu();
    void Form_Load() override;
    void Command9_Click();  // the guided path starts here
    void Command10_Click();
    void BottoneEsci_Click();
    // A close request asks what "&Esci" asks.
    void richiestaChiusura() override { BottoneEsci_Click(); }
};
