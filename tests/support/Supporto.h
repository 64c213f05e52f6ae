#pragma once

// Helpers shared by the tests of the exercise screens: typing an answer, the colour
// of the background; the draws and their chances come from Estrazioni.h.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "Ambiente.h"
#include "Estrazioni.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "shared/Presentazione.h"

namespace supporto {

using finti::Ambiente;

// The colour ColoreCasuale gives for the draw k.
inline uint32_t colore(Ambiente& amb, int k) {
    amb.estrai({Ambiente::per(k, 18)});
    return ColoreCasuale();
}

inline QString testo(Schermo* s, const QString& nome) {
    auto* l = s->controllo<QLabel>(nome);
    return l ? l->text() : QStringLiteral("<%1 missing>").arg(nome);
}

inline QLineEdit* casella(Schermo* s) {
    return s->controllo<QLineEdit>(QStringLiteral("Text1"));
}
inline QPushButton* avanti(Schermo* s) {
    return s->controllo<QPushButton>(QStringLiteral("BottoneAvanti"));
}

// A double click as the window system sends it: press, release, press, double-click,
// release.
inline void doppioClic(QWidget* w) {
    const QPoint p = w->rect().center();
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QMouseEvent doppio(QEvent::MouseButtonDblClick, QPointF(p), QPointF(w->mapToGlobal(p)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &doppio);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// Types the text into the answer box and releases Enter over it.
inline void rispondi(Schermo* s, const QString& t) {
    QLineEdit* c = casella(s);
    QTest::keyClicks(c, t);
    QTest::keyClick(c, Qt::Key_Return);
}

}  // namespace supporto
