#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Calls back on the key releases over a control, auto-repeats left out.
class FiltroRilascio : public QObject {
  public:
    using Gestore = std::function<void(int tastoQt)>;
    FiltroRilascio(QWidget* controllo, Gestore gestore);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    Gestore gestore_;
};
