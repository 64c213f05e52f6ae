#pragma once

#include "frame/SchedaScritta.h"

class QLineEdit;
class QPushButton;

// Scrivi i numeri: a voice says a number from 1 to 20; the child types it and
// presses Enter. "Riascolta" says it again.
class Form08 final : public SchedaScritta {
    Q_OBJECT
  public:
    explicit Form08(const InfoScheda& info);

    void Command1_Click();

    QLineEdit* Text1;
    QPushButton* Command1;

  private:
    void NuovaDomanda() override;
    void Parla() const;
};
