#include "platform/DoppioClic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

#include "platform/FiltroTasti.h"
#include "platform/Riquadro.h"

namespace {

// Qt gives a button the second press of a double click as a double-click event, which
// a button takes as a press: its release then clicks again. An application filter sees
// the event before the button's own filters, so a button that acts on the press is
// passed over here.
class UnClicPerDoppioClic : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseButtonDblClick) return false;
        auto* b = qobject_cast<QAbstractButton*>(oggetto);
        auto* m = static_cast<QMouseEvent*>(evento);
        if (!b || m->button() != Qt::LeftButton) return false;
        if (tipo == QEvent::MouseButtonRelease) {
            // The release that clicks: over the button that the press put down.
            if (b->isDown() && b->rect().contains(m->position().toPoint())) {
                cliccato_ = b;
                quando_ = m->timestamp();
                registrato_ = true;
            }
            return false;
        }
        const auto intervallo =
            static_cast<quint64>(QApplication::styleHints()->mouseDoubleClickInterval());
        if (!registrato_ || m->timestamp() < quando_ || m->timestamp() - quando_ >= intervallo)
            return false;
        if (cliccato_ == b) return !AgisceAllaPressione(b);
        // The click took its button away, with its screen or behind a box it opened: this
        // one only stands where it stood.
        const QWidget* box = piattaforma::MessaggioAperto();
        return !cliccato_ || !cliccato_->isVisible() || (box && !box->isAncestorOf(cliccato_));
    }

  private:
    QPointer<QAbstractButton> cliccato_;
    quint64 quando_ = 0;
    bool registrato_ = false;
};

}  // namespace

void DoppioClicComeUno() {
    static QPointer<UnClicPerDoppioClic> filtro;
    if (filtro) return;
    filtro = new UnClicPerDoppioClic(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtro);
}
