#pragma once

// What the tests of the series screens share: the number line (Form30 to Form33) and
// the row of buttons (Form34 to Form36) seen the same way, as places on a row.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Ambiente.h"
#include "exercises/order/SchedaFilaPulsanti.h"
#include "exercises/order/SchedaRettaNumeri.h"
#include "exercises/order/SchedaSerie.h"
#include "platform/Figura.h"
#include "platform/Schermi.h"
#include "rules/StatoCondiviso.h"

namespace serieprove {

constexpr uint32_t kBordo = 0x404080;
constexpr uint32_t kGrigio = 0xE0E0E0;
constexpr uint32_t kRosso = 0x0000FF;

// The family of the screen; null for the other one.
inline SchedaRettaNumeri* retta(Schermo* s) {
    return qobject_cast<SchedaRettaNumeri*>(s);
}
inline SchedaFilaPulsanti* fila(Schermo* s) {
    return qobject_cast<SchedaFilaPulsanti*>(s);
}

// The places the child clicks: the line's labels in their rings, or the buttons.
inline QList<QWidget*> Posti(SchedaSerie* s) {
    QList<QWidget*> l;
    if (SchedaRettaNumeri* r = retta(s))
        for (QWidget* w : r->Label3) l << w;
    if (SchedaFilaPulsanti* f = fila(s))
        for (QWidget* w : f->Command1) l << w;
    return l;
}

inline QStringList Scritte(SchedaSerie* s) {
    QStringList l;
    for (QWidget* w : Posti(s)) {
        if (auto* e = qobject_cast<QLabel*>(w)) l << e->text();
        if (auto* b = qobject_cast<QPushButton*>(w)) l << b->text();
    }
    return l;
}

inline void Clic(SchedaSerie* s, int i) {
    QTest::mouseClick(Posti(s).value(i), Qt::LeftButton);
}

// The places marked red; one neither red nor of the plain colour shows up as a
// mismatch.
inline QList<int> Rossi(SchedaSerie* s) {
    QList<int> r;
    const auto segna = [&r](int i, uint32_t colore, uint32_t semplice) {
        if (colore == kRosso)
            r << i;
        else if (colore != semplice)
            r << -1000 - i;
    };
    if (SchedaRettaNumeri* l = retta(s))
        for (int i = 0; i < l->Shape1.size(); ++i) segna(i, l->Shape1[i]->colore(), kBordo);
    if (SchedaFilaPulsanti* f = fila(s))
        for (int i = 0; i < f->Command1.size(); ++i)
            segna(i, ColorePulsante(f->Command1[i]), kGrigio);
    return r;
}

// The child picture a control was given: "3" for ".../immagini/bimbi/3.gif", empty
// for none.
inline QString bimbo(const QLabel* l) {
    const QString p = PercorsoImmagine(l);
    if (p.isEmpty()) return {};
    if (!p.endsWith(QStringLiteral(".gif")) || !p.contains(QStringLiteral("immagini/bimbi/")))
        return QStringLiteral("<%1>").arg(p);
    return p.section(QLatin1Char('/'), -1).chopped(4);
}

// What the child sees: the number to place and the places; on the line also the
// child holding the card and those standing above the places.
struct Vista {
    QString numero, figura;
    QStringList posti, figure;
    QList<int> rossi;
    QList<bool> attivi;
    bool operator==(const Vista&) const = default;
};
inline Vista Guarda(SchedaSerie* s) {
    Vista v;
    v.numero = s->controllo<QLabel>(QStringLiteral("Label4"))->text();
    SchedaRettaNumeri* r = retta(s);
    if (r) v.figura = bimbo(r->Image1);
    v.posti = Scritte(s);
    const QList<QWidget*> posti = Posti(s);
    for (int i = 0; i < posti.size(); ++i) {
        v.figure << (r ? bimbo(r->Image2[i]) : QString());
        v.attivi << posti[i]->isEnabled();
    }
    v.rossi = Rossi(s);
    return v;
}

// The place of the number to place now.
inline int PostoGiusto(const SchedaSerie* s) {
    return s->serie().NumeroDaPiazzare - s->serie().valore(0);
}

// Shows the screen as its row of a progress page does, in guided mode.
template <class S>
S* MostraGuidata(const QString& nome, int richiesti) {
    Stato().GuidaAttiva = termini::Vero;
    finti::PreparaAlunno();
    Stato().EserciziRichiesti = static_cast<termini::Intero>(richiesti);
    return static_cast<S*>(schermi::mostra(
        nome, [](Schermo* s) { static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga(); }));
}

}  // namespace serieprove
