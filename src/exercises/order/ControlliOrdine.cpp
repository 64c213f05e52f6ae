/*
 * Two helpers build controls on a Schermo's canvas at a design place given in twips. One is a
 * multiline instruction box with a fixed small font; the other is a bold Arial label painted white
 * with black text and an optional border.
 */
#include "exercises/order/ControlliOrdine.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "platform/Schermo.h"
#include "shared/Palette.h"

QPlainTextEdit* ConsegnaMultiriga(Schermo* schermo, const QString& nome, const QString& testo,
                                  QRectF twips) {
    auto* t = new QPlainTextEdit(testo, schermo->tela());
    t->setObjectName(nome);
    // With both scroll bars off, text longer than the box is cut rather than scrolled, so the box
    // keeps its design size.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the box instead of inserting a tab character, so the box never traps the tab
    // order.
    t->setTabChangesFocus(true);
    schermo->impostaCarattere(t, kSansSerif, 8.25, false);
    schermo->colloca(t, twips);
    CasellaConsegna(t);
    return t;
}

QLabel* EtichettaBianca(Schermo* schermo, const QString& nome, const QString& testo, QRectF twips,
                        double punti, bool bordo) {
    QLabel* l = schermo->etichetta(nome, testo, twips, kArial, punti, true, Allinea::Centro);
    // Clearing both attributes makes the label paint its own background, which ImpostaSfondo then
    // sets to white.
    l->setAttribute(Qt::WA_TranslucentBackground, false);
    l->setAttribute(Qt::WA_NoSystemBackground, false);
    // Big figures fill their box: centred both ways they are never cut at the bottom.
    l->setAlignment(Qt::AlignCenter);
    controlli::ImpostaSfondo(l, kBianco);
    QPalette p = l->palette();
    // Setting all three colour groups keeps the figures black when the window is inactive or the
    // label disabled.
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::WindowText, Qt::black);
    l->setPalette(p);
    if (bordo) {
        l->setFrameShape(QFrame::Box);
        l->setFrameShadow(QFrame::Plain);
        l->setLineWidth(1);
    }
    return l;
}
