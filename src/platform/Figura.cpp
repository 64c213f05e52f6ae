#include "platform/Figura.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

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

void Figura::mouseDoubleClickEvent(QMouseEvent* e) {
    // The first press and release of a double click made the click; the second
    // press comes again with this event, and its release must not click once more.
    premuta_ = false;
    e->accept();
}

void Figura::paintEvent(QPaintEvent* e) {
    const QPixmap p = pixmap();
    if (isEnabled() || p.isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    // As QLabel draws its picture, stretched or not, without the disabled look.
    QPainter pittore(this);
    drawFrame(&pittore);
    const QRect dentro = contentsRect();
    QPixmap visto = p;
    if (hasScaledContents()) {
        const qreal dpr = devicePixelRatio();
        visto = p.scaled(dentro.size() * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        visto.setDevicePixelRatio(dpr);
    }
    style()->drawItemPixmap(&pittore, dentro,
                            QStyle::visualAlignment(layoutDirection(), alignment()), visto);
}

QString PercorsoImmagine(const QLabel* immagine) {
    return immagine->property("percorsoImmagine").toString();
}

void CopiaImmagine(QLabel* verso, const QLabel* da) {
    controlli::CaricaImmagine(verso, PercorsoImmagine(da));
}
