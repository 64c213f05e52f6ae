#include "platform/Controlli.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include "platform/Servizi.h"

namespace controlli {

QColor ColoreVB(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

uint32_t ComeVB(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

void ImpostaSfondo(QWidget* w, uint32_t bgr) {
    QPalette p = w->palette();
    const QColor c = ColoreVB(bgr);
    // Only the control's own surface: a screen's colour must not leak into the
    // buttons and boxes on it.
    QPalette::ColorRole ruolo = QPalette::Window;
    if (qobject_cast<QAbstractButton*>(w)) ruolo = QPalette::Button;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w))
        ruolo = QPalette::Base;
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::Window, c);
        p.setColor(gruppo, ruolo, c);
    }
    w->setPalette(p);
    // A control given a colour is opaque, even one made see-through (a label): else
    // what was drawn before stays behind it.
    w->setAttribute(Qt::WA_TranslucentBackground, false);
    w->setAttribute(Qt::WA_NoSystemBackground, false);
    w->setAutoFillBackground(true);
    w->setProperty("coloreVB", static_cast<unsigned>(bgr));
}

uint32_t Sfondo(const QWidget* w) {
    const QVariant v = w->property("coloreVB");
    if (v.isValid()) return v.toUInt();
    return ComeVB(w->palette().color(QPalette::Window));
}

void CaricaImmagine(QLabel* immagine, const QString& percorso) {
    immagine->setScaledContents(true);
    immagine->setProperty("percorsoImmagine", percorso);
    QPixmap p;
    if (!percorso.isEmpty() && p.load(percorso)) {
        immagine->setPixmap(p);
    } else {
        immagine->clear();
    }
}

QCursor CursorePersonale() {
    static QPixmap p;
    static bool caricato = false;
    if (!caricato) {
        caricato = true;
        p.load(
            piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/puntatore.png")));
    }
    if (p.isNull()) return QCursor(Qt::ArrowCursor);
    return QCursor(p, 2, 2);
}

void ImpostaSostituzioniCaratteri() {
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace controlli
