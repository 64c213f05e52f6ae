#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;
class Schermo;

// Calls back on the key releases over a control, auto-repeats left out.
class FiltroRilascio : public QObject {
  public:
    using Gestore = std::function<void(int tastoQt)>;
    FiltroRilascio(QWidget* controllo, Gestore gestore);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    Gestore gestore_;
};

// The character code of a key press, as the screens know it (13 for either Enter,
// 8 for backspace); 0 for a key that types no character.
int CodiceCarattere(const QKeyEvent* e);

// Calls back on each character key pressed over a control, before the control sees
// it. The handler may change the code, and the control then gets that character
// instead, or set it to 0 to discard the key. Tab keeps moving the focus.
class FiltroCarattere : public QObject {
  public:
    using Gestore = std::function<void(int& codice)>;
    FiltroCarattere(QWidget* controllo, Gestore gestore);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    Gestore gestore_;
    bool inoltro_ = false;
};

// The key preview of a screen: its Form_KeyPress sees every character key typed on
// it, whatever control has the focus (an instruction box that discards every key
// included), and may change or discard it as above.
class AnteprimaTasti : public QObject {
  public:
    explicit AnteprimaTasti(Schermo* schermo);
    ~AnteprimaTasti() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    Schermo* schermo_;
    bool inoltro_ = false;
};

// A button that acts on the mouse press: the handler gets 1 for the left button, 2
// for the right one and 4 for the middle one; each press counts, a double click's
// second one too. A disabled button does nothing; access keys, Space and Enter never
// reach the handler.
class FiltroPressione : public QObject {
  public:
    using Gestore = std::function<void(int pulsante)>;
    FiltroPressione(QAbstractButton* pulsante, Gestore gestore);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    Gestore gestore_;
};

// Whether a FiltroPressione takes the button's presses.
bool AgisceAllaPressione(const QObject* pulsante);

// Access keys click their button at once, where Qt shows it pressed for 100 ms first;
// the button shows it was pressed for that long afterwards. Set once, for the
// application.
void TastiDiAccessoImmediati();
