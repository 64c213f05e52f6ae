/*
 * Lets a screen's pieces be dragged with the left button onto registered target widgets. A press
 * on a piece starts a drag that shows a snapshot of the piece following the pointer and filters
 * the whole application's events. On release, the handler of the target under the pointer, or of
 * its nearest target ancestor, gets the piece. A blocked or deactivated window, a hidden screen or
 * a lost mouse grab cancels the drag without a drop.
 */
#include "platform/Trascina.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace {

// The drags in progress, so annullaTutti can cancel each of them.
QList<Trascinamento*>& attivi() {
    static QList<Trascinamento*> l;
    return l;
}

}  // namespace

Trascinamento::Trascinamento(QWidget* schermo) : QObject(schermo), schermo_(schermo) {}

Trascinamento::~Trascinamento() {
    chiudi();
}

void Trascinamento::aggiungiPezzo(QWidget* pezzo) {
    pezzo->installEventFilter(this);
}

void Trascinamento::aggiungiBersaglio(QWidget* bersaglio, Rilascio suRilascio) {
    bersagli_.insert(bersaglio, std::move(suRilascio));
    // Dropping the entry of a destroyed target keeps rilascia from finding it.
    connect(bersaglio, &QObject::destroyed, this, [this](QObject* o) { bersagli_.remove(o); });
}

bool Trascinamento::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (!inCorso()) {
        // Returning true swallows the press, so the piece itself never sees the press that starts
        // a drag.
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick) return false;
        auto* m = static_cast<QMouseEvent*>(evento);
        auto* pezzo = qobject_cast<QWidget*>(oggetto);
        if (!pezzo || m->button() != Qt::LeftButton || !pezzo->isEnabled()) return false;
        inizia(pezzo, m->globalPosition().toPoint());
        return true;
    }
    // A box over the screen, or the window left without the mouse: the release may
    // never come here, and the next one belongs to someone else.
    const bool finestra = oggetto == schermo_->window();
    if ((finestra && (tipo == QEvent::WindowBlocked || tipo == QEvent::WindowDeactivate)) ||
        (oggetto == schermo_ && tipo == QEvent::Hide) ||
        (oggetto == pezzo_ && tipo == QEvent::UngrabMouse)) {
        chiudi();
        return false;
    }
    // From here the filter sits on the application, so moves and releases of any object pass; only
    // those of the screen or its descendants are handled and consumed.
    if (tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease) return false;
    if (!delloSchermo(oggetto)) return false;
    const QPoint globale = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint();
    if (tipo == QEvent::MouseMove)
        segui(globale);
    else
        rilascia(globale);
    return true;
}

bool Trascinamento::delloSchermo(const QObject* oggetto) const {
    // Widgets only: the same event also passes the native window on its way.
    const auto* w = qobject_cast<const QWidget*>(oggetto);
    return w && (w == schermo_ || schermo_->isAncestorOf(w));
}

void Trascinamento::annullaTutti() {
    // A copy: chiudi removes each drag from the list being walked.
    const QList<Trascinamento*> l = attivi();
    for (Trascinamento* t : l) t->chiudi();
}

void Trascinamento::inizia(QWidget* pezzo, QPoint globale) {
    pezzo_ = pezzo;
    // Pressing at (10, 5) inside the piece keeps the snapshot's corner 10 left and 5 above the
    // pointer.
    presa_ = pezzo->mapFromGlobal(globale);
    immagine_ = new QLabel(schermo_);
    immagine_->setObjectName(QStringLiteral("trascinato"));
    immagine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    immagine_->setPixmap(pezzo->grab());
    immagine_->resize(pezzo->size());
    segui(globale);
    immagine_->show();
    immagine_->raise();
    attivi().append(this);
    QCoreApplication::instance()->installEventFilter(this);
}

void Trascinamento::segui(QPoint globale) {
    if (immagine_) immagine_->move(schermo_->mapFromGlobal(globale) - presa_);
}

void Trascinamento::rilascia(QPoint globale) {
    QWidget* pezzo = pezzo_;
    chiudi();
    // The snapshot is gone, so what lies under the pointer is the board itself.
    QWidget* w = schermo_->childAt(schermo_->mapFromGlobal(globale));
    // Walking up the parents lets a drop on a target's child count for that target; the first
    // target found ends the search, doing nothing when it is disabled.
    for (; w && w != schermo_; w = w->parentWidget()) {
        auto it = bersagli_.constFind(w);
        if (it == bersagli_.constEnd()) continue;
        if (!pezzo || !w->isEnabled()) return;
        const Rilascio gestore = *it;  // the handler may free this object
        gestore(pezzo);
        return;
    }
}

void Trascinamento::chiudi() {
    attivi().removeAll(this);
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    // Deleting a null snapshot does nothing, so chiudi can run again, as the destructor does after
    // a drag has ended.
    delete immagine_.data();
    pezzo_ = nullptr;
}
