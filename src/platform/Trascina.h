#pragma once

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

// Drag and drop as the boards use it. A control that can be moved is dragged as soon
// as it is pressed: a snapshot of it follows the pointer, and on release the enabled
// target under the pointer gets the drop with the dragged control. A disabled control
// is not dragged. While a drag is on, the moves and releases meant for the screen are
// handled wherever they arrive on it: the pressed control keeps the mouse even outside
// itself. A drag ends with no drop when a modal box opens or the window loses the
// mouse, so the box gets its clicks. The drop handler may close the screen; nothing of
// the drag is touched after it returns.
class Trascinamento : public QObject {
  public:
    using Rilascio = std::function<void(QWidget* pezzo)>;
    explicit Trascinamento(QWidget* schermo);
    ~Trascinamento() override;

    void aggiungiPezzo(QWidget* pezzo);
    void aggiungiBersaglio(QWidget* bersaglio, Rilascio suRilascio);
    bool inCorso() const { return pezzo_ != nullptr; }
    // The snapshot that follows the pointer, while a drag is on.
    QLabel* immagine() const { return immagine_; }

    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    // Ends every drag on, with no drop: a modal box is about to open.
    static void annullaTutti();

  private:
    void inizia(QWidget* pezzo, QPoint globale);
    void segui(QPoint globale);
    void rilascia(QPoint globale);
    void chiudi();
    bool delloSchermo(const QObject* oggetto) const;

    QWidget* schermo_;
    QHash<const QObject*, Rilascio> bersagli_;
    QPointer<QWidget> pezzo_;
    QPointer<QLabel> immagine_;
    QPoint presa_;  // where the dragged control was pressed, inside it
};
