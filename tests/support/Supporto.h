#pragma once

// Helpers shared by the tests of the exercise screens: typing an answer, the colour
// of the background, controls that overlap; the draws and their chances come from
// Estrazioni.h.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QStringList>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "Ambiente.h"
#include "Estrazioni.h"
#include "app/SchedeEsercizi.h"
#include "frame/SchedaEsercizio.h"
#include "frame/SchedaScritta.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "rules/NumeroInLettere.h"
#include "shared/NomiSchermi.h"
#include "shared/Presentazione.h"

// Data columns of the typed-answer tests. A type is declared once in a test program,
// so the tests that share these declare them here.
Q_DECLARE_METATYPE(RegolaScritta::Confronto)
Q_DECLARE_METATYPE(RegolaScritta::Tasto)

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

// Where a point of a control lies in its window, for clicks given to the window: the
// place stays when a click takes the control away.
struct PuntoNellaFinestra {
    QPointer<QWindow> finestra;
    QPointF qui;
    QPointF globale;
};
inline PuntoNellaFinestra puntoNellaFinestra(QWidget* w, QPoint p = {}) {
    if (p.isNull()) p = w->rect().center();
    return {w->window()->windowHandle(), QPointF(w->mapTo(w->window(), p)),
            QPointF(w->mapToGlobal(p))};
}

// One event of the left button (press, move with it held, release) given to the window
// as the window system gives it, `dopo` milliseconds after the event before: Qt hands it
// to the control under the pointer, or to the one that took the press.
inline void mouseNellaFinestra(const PuntoNellaFinestra& p, QEvent::Type tipo, int dopo = 1) {
    if (!p.finestra) return;
    QTest::lastMouseTimestamp += dopo;
    const bool rilascio = tipo == QEvent::MouseButtonRelease;
    qt_handleMouseEvent(p.finestra, p.qui, p.globale, rilascio ? Qt::NoButton : Qt::LeftButton,
                        tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tipo,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
}

// A press and release of the left button, given to the window as the window system gives
// them, `dopo` milliseconds after the events before: Qt itself then makes a double click
// of two presses closer than its double-click interval, and hands each event to the
// control under the pointer at that moment, as it does under X.
inline void clicNellaFinestra(const PuntoNellaFinestra& p, int dopo) {
    QVERIFY(p.finestra);
    mouseNellaFinestra(p, QEvent::MouseButtonPress, dopo);
    mouseNellaFinestra(p, QEvent::MouseButtonRelease);
}
inline void clicNellaFinestra(QWidget* w, int dopo) {
    clicNellaFinestra(puntoNellaFinestra(w), dopo);
}

inline int intervalloDoppioClic() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// A double click as the window system delivers it: the control gets press, release,
// double-click, release; no second press. The clicks after it are clicks of their own.
inline void doppioClic(QWidget* w, QPoint p = {}) {
    const PuntoNellaFinestra punto = puntoNellaFinestra(w, p);
    const int intervallo = intervalloDoppioClic();
    clicNellaFinestra(punto, intervallo + 1);
    clicNellaFinestra(punto, intervallo / 2);
    QTest::lastMouseTimestamp += intervallo + 1;
}

// A drag as the window system delivers it: the left button pressed over `pezzo`, the
// pointer moved over the centre of `bersaglio` and released there. The events go to the
// window, so Qt hands the move and the release to the control that took the press, as
// it does under X.
inline void trascina(QWidget* pezzo, QWidget* bersaglio) {
    const PuntoNellaFinestra da = puntoNellaFinestra(pezzo);
    const PuntoNellaFinestra a = puntoNellaFinestra(bersaglio);
    QVERIFY(da.finestra && da.finestra == a.finestra);
    mouseNellaFinestra(da, QEvent::MouseButtonPress, intervalloDoppioClic() + 1);
    mouseNellaFinestra(a, QEvent::MouseMove);
    mouseNellaFinestra(a, QEvent::MouseButtonRelease);
}

// Types the text into the answer box and releases Enter over it.
inline void rispondi(Schermo* s, const QString& t) {
    QLineEdit* c = casella(s);
    QTest::keyClicks(c, t);
    QTest::keyClick(c, Qt::Key_Return);
}

// The same answer put in the box at once: for the loops of thousands of draws, where
// typing key by key cost most of the run and is not what they check.
inline void rispondiSubito(Schermo* s, const QString& t) {
    QLineEdit* c = casella(s);
    c->setText(t);
    QTest::keyClick(c, Qt::Key_Return);
}

// A control on the design canvas, by pointer or by name, or an area of the canvas
// that controls must leave free.
class Sagoma {
  public:
    Sagoma(const QWidget* controllo) : controllo_(controllo), perNome_(false) {}
    Sagoma(const char* nome) : nome_(QString::fromLatin1(nome)) {}
    Sagoma(const QString& nome) : nome_(nome) {}
    Sagoma(const QString& nome, const QRectF& twips) : nome_(nome), area_(twips), perNome_(false) {}

    // The area in twips and its name; no area for a control missing or never placed.
    std::optional<QRectF> area(const Schermo* s) const {
        if (!area_.isNull()) return area_;
        const QWidget* w = perNome_ ? s->controllo<QWidget>(nome_) : controllo_;
        if (!w || s->twips(w).isEmpty()) return std::nullopt;
        return s->twips(w);
    }
    QString nome() const {
        if (controllo_) return controllo_->objectName();
        return nome_.isEmpty() ? QStringLiteral("<null>") : nome_;
    }

  private:
    const QWidget* controllo_ = nullptr;
    QString nome_;
    QRectF area_;
    bool perNome_ = true;
};

// The overlaps on the design canvas, "a / b, c / d": each of `primi` against those
// after it and against every one of `altri`, with any control missing or never placed
// named too. Empty when all lie clear of one another.
inline QString sovrapposti(const Schermo* s, const QList<Sagoma>& primi,
                           const QList<Sagoma>& altri = {}) {
    QStringList trovati;
    const QList<Sagoma> tutti = primi + altri;
    for (const Sagoma& x : tutti)
        if (!x.area(s)) trovati << x.nome() + QStringLiteral(" missing");
    for (int a = 0; a < primi.size(); ++a)
        for (int b = a + 1; b < tutti.size(); ++b) {
            const auto ra = tutti[a].area(s);
            const auto rb = tutti[b].area(s);
            if (ra && rb && ra->intersects(*rb))
                trovati << tutti[a].nome() + " / " + tutti[b].nome();
        }
    return trovati.join(QStringLiteral(", "));
}

// Every screen of the program: start, menu, the catalogue and progress pages, and the
// exercises of the table.
inline QStringList tuttiGliSchermi() {
    QStringList l{QStringLiteral("FormAvvio"), QStringLiteral("FormMenu")};
    for (int p = 0; p < nomi::kPagine; ++p) l << nomi::Catalogo(p) << nomi::Progressi(p);
    for (const InfoScheda& info : TabellaSchede()) l << info.nome();
    return l;
}

// One data row per screen, in a column "nome".
inline void righePerOgniSchermo() {
    QTest::addColumn<QString>("nome");
    for (const QString& nome : tuttiGliSchermi()) QTest::newRow(qPrintable(nome)) << nome;
}

// The answers a child may try on an exercise without knowing its item: on a typed
// screen a number out of range, then every number in figures and in words; on the
// others a click on each button but "avanti".
inline QList<std::function<void()>> tentativiDiRisposta(SchedaEsercizio* s) {
    QList<std::function<void()>> prove;
    auto* scritta = qobject_cast<SchedaScritta*>(s);
    if (QLineEdit* box = scritta ? scritta->casellaScritta() : nullptr) {
        QStringList testi{QStringLiteral("99")};
        for (int n = 0; n <= 20; ++n) testi << QString::number(n);
        for (int n = 0; n <= 20; ++n) testi << NumeroInLettere(n) << NumeroInLettere(n).toUpper();
        for (const QString& t : testi)
            prove << [box, t] {
                box->clear();
                QTest::keyClicks(box, t);
                QTest::keyClick(box, Qt::Key_Return);
            };
    } else {
        for (QPushButton* b : s->tela()->findChildren<QPushButton*>())
            if (b != s->BottoneAvanti)
                prove << [b] {
                    if (b->isVisible() && b->isEnabled()) b->click();
                };
    }
    return prove;
}

}  // namespace supporto
