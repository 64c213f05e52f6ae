#include "platform/Trascina.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

Trascinamento::Trascinamento(QWidget* schermo) : QObject(schermo), schermo_(schermo) {}

Trascinamento::~Trascinamento() {
    chiudi();
}

void Trascinamento::aggiungiPezzo(QWidget* pezzo) {
    pezzo->installEventFilter(this);
}

void Trascinamento::aggiungiBersaglio(QWidget* bersaglio, Rilascio suRilascio) {
    bersagli_.insert(bersaglio, std::move(suRilascio));
    connect(bersaglio, &QObject::destroyed, this, [this](QObject* o) { bersagli_.remove(o); });
}

bool Trascinamento::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (!inCorso()) {
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick) return false;
        auto* m = static_cast<QMouseEvent*>(evento);
        auto* pezzo = qobject_cast<QWidget*>(oggetto);
        if (!pezzo || m->button() != Qt::LeftButton || !pezzo->isEnabled()) return false;
        inizia(pezzo, m->globalPosition().toPoint());
        return true;
    }
    if (tipo == QEvent::MouseMove) {
        segui(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return true;
    }
    if (tipo == QEvent::MouseButtonRelease) {
        rilascia(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        return true;
    }
    return false;
}

void Trascinamento::inizia(QWidget* pezzo, QPoint globale) {
    pezzo_ = pezzo;
    presa_ = pezzo->mapFromGlobal(globale);
    immagine_ = new QLabel(schermo_);
    immagine_->setObjectName(QStringLiteral("trascinato"));
    immagine_->setAttribute(Qt::WA_TransparentForMouseEvents);
    immagine_->setPixmap(pezzo->grab());
    immagine_->resize(pezzo->size());
    segui(globale);
    immagine_->show();
    immagine_->raise();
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
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    delete immagine_.data();
    pezzo_ = nullptr;
}
