#include "platform/Figura.h"

#include <QMouseEvent>

#include "platform/Controlli.h"

Figura::Figura(QWidget* genitore) : QLabel(genitore) {
    setScaledContents(true);
}

void Figura::mousePressEvent(QMouseEvent* e) {
    premuta_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Figura::mouseReleaseEvent(QMouseEvent* e) {
    const bool clic =
        premuta_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    premuta_ = false;
    QLabel::mouseReleaseEvent(e);
    if (clic && isEnabled()) emit this->clic();
}

QString PercorsoImmagine(const QLabel* immagine) {
    return immagine->property("percorsoImmagine").toString();
}

void CopiaImmagine(QLabel* verso, const QLabel* da) {
    controlli::CaricaImmagine(verso, PercorsoImmagine(da));
}
