#include "platform/FiltroTasti.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/Schermo.h"

FiltroRilascio::FiltroRilascio(QWidget* controllo, Gestore gestore)
    : QObject(controllo), gestore_(std::move(gestore)) {
    controllo->installEventFilter(this);
}

bool FiltroRilascio::eventFilter(QObject*, QEvent* evento) {
    if (evento->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (!k->isAutoRepeat()) gestore_(k->key());
    }
    return false;
}

int CodiceCarattere(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return 0;
    const QString t = e->text();
    return t.isEmpty() ? 0 : t.at(0).unicode();
}

namespace {

const char* const kAllaPressione = "agisceAllaPressione";

// Runs the handler on a character key; true when the key must not go further.
// A changed code is sent on as a key of its own, which the caller lets pass.
template <class Gestore>
bool Filtra(QObject* destinatario, QKeyEvent* e, bool& inoltro, const Gestore& gestore) {
    if (inoltro) return false;
    const int originale = CodiceCarattere(e);
    if (originale == 0) return false;
    int codice = originale;
    gestore(codice);
    if (codice == originale) return false;
    if (codice != 0) {
        QKeyEvent nuovo(e->type(), e->key(), e->modifiers(), QString(QChar(codice)),
                        e->isAutoRepeat(), static_cast<quint16>(e->count()));
        inoltro = true;
        QCoreApplication::sendEvent(destinatario, &nuovo);
        inoltro = false;
    }
    return true;
}

}  // namespace

FiltroCarattere::FiltroCarattere(QWidget* controllo, Gestore gestore)
    : QObject(controllo), gestore_(std::move(gestore)) {
    controllo->installEventFilter(this);
}

bool FiltroCarattere::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::InputMethod && !inoltro_) {
        // Composed text skips the key events: a discarding filter must see it too.
        int codice = 1;
        gestore_(codice);
        return codice == 0;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    return Filtra(oggetto, static_cast<QKeyEvent*>(evento), inoltro_, gestore_);
}

AnteprimaTasti::AnteprimaTasti(Schermo* schermo) : QObject(schermo), schermo_(schermo) {
    QCoreApplication::instance()->installEventFilter(this);
}

AnteprimaTasti::~AnteprimaTasti() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool AnteprimaTasti::eventFilter(QObject* oggetto, QEvent* evento) {
    // A key the focused control leaves alone travels up to its parents as a copy
    // that is not spontaneous: only the first delivery is the key typed.
    if (evento->type() != QEvent::KeyPress || !evento->spontaneous()) return false;
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w || (w != schermo_ && !schermo_->isAncestorOf(w))) return false;
    return Filtra(oggetto, static_cast<QKeyEvent*>(evento), inoltro_,
                  [this](int& codice) { schermo_->Form_KeyPress(codice); });
}

FiltroPressione::FiltroPressione(QAbstractButton* pulsante, Gestore gestore)
    : QObject(pulsante), gestore_(std::move(gestore)) {
    pulsante->setProperty(kAllaPressione, true);
    pulsante->installEventFilter(this);
}

bool AgisceAllaPressione(const QObject* pulsante) {
    return pulsante->property(kAllaPressione).toBool();
}

bool FiltroPressione::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonDblClick)
        return false;
    auto* w = static_cast<QWidget*>(oggetto);
    if (!w->isEnabled()) return false;
    const Qt::MouseButton b = static_cast<QMouseEvent*>(evento)->button();
    const int pulsante = b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4;
    gestore_(pulsante);
    // The left press still shows the button pressed; the others do nothing more.
    return b != Qt::LeftButton;
}

namespace {

class AccessoImmediato : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Shortcut) return false;
        auto* b = qobject_cast<QAbstractButton*>(oggetto);
        // An ambiguous key only moves the focus, as Qt does it.
        if (!b || static_cast<QShortcutEvent*>(evento)->isAmbiguous()) return false;
        // Held down, the key repeats no faster than the button comes back up.
        if (!b->isEnabled() || b->isDown()) return true;
        if (b->isCheckable() && (b->focusPolicy() & Qt::ClickFocus)) b->setFocus();
        QPointer<QAbstractButton> guardia(b);
        b->click();
        // The click may have closed the screen; a button still shown looks pressed.
        if (!guardia || !b->isVisible()) return true;
        b->setDown(true);
        QTimer::singleShot(100, b, [guardia] {
            if (guardia) guardia->setDown(false);
        });
        return true;
    }
};

}  // namespace

void TastiDiAccessoImmediati() {
    static QPointer<AccessoImmediato> filtro;
    if (filtro) return;
    filtro = new AccessoImmediato(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtro);
}
