#pragma once

#include <QLabel>

class QMouseEvent;

// A picture control: it stretches its picture and, while enabled, takes clicks
// (press and release of the left button over it); a double click is one click.
// Disabled, it shows its picture as it is, not greyed: a card placed on a board stays
// a card.
class Figura : public QLabel {
    Q_OBJECT
  public:
    explicit Figura(QWidget* genitore = nullptr);

  signals:
    void clic();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    bool premuta_ = false;
};

// The path of the picture a control was given, empty when none; also when the file
// could not be read, so a test can ask which card is on screen.
QString PercorsoImmagine(const QLabel* immagine);

// Gives `verso` the picture of `da`, path included.
void CopiaImmagine(QLabel* verso, const QLabel* da);
