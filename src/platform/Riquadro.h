#pragma once

#include <QFrame>
#include <QList>

#include "platform/Servizi.h"

class QPushButton;
class QSize;

// The program's message boxes.
namespace piattaforma {

// Text size of a message box on a display of that size, as the screens scale.
int PixelMessaggio(const QSize& schermo);

// A message box as the program draws it: a title strip with the program's name, the
// icon, the text's own lines (wrapped only when wider than the display) and the
// buttons, the first of them with the focus. A button answers, and so do Enter and
// Space on the one with the focus, Escape (as "No", or as "OK"), and S and N with or
// without Alt. While it holds the focus no access key or menu of the screen acts, and
// Tab goes round its own buttons.
class RiquadroMessaggio : public QFrame {
    Q_OBJECT
  public:
    RiquadroMessaggio(const QString& testo, Icona icona, Pulsanti pulsanti, const QSize& schermo,
                      QWidget* genitore = nullptr);
    bool risposto() const { return risposto_; }
    // Only "Sì" answers yes.
    bool si() const { return si_; }
    void daiIlFuoco();

  signals:
    void risposta(bool si);

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool avanti) override;

  private:
    void rispondi(bool si);
    QList<QPushButton*> tasti_;
    bool siNo_;
    bool risposto_ = false;
    bool si_ = false;
};

// The boxes, drawn inside the program's one window over the screen on top, which takes
// no click or key until the box is answered. A window manager has no window of theirs
// to minimise, shade or put behind the screen, so no box can be lost while its screen
// waits for it.
class MessaggiNellaFinestra : public Messaggi {
  public:
    bool mostra(const QString& testo, Icona icona, Pulsanti pulsanti) override;
};

// The box on the screen now, if any.
RiquadroMessaggio* MessaggioAperto();

}  // namespace piattaforma
