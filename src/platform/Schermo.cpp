/*
 * Places a screen's controls by design coordinates in twips onto a canvas widget, tela_. The
 * controls are scaled uniformly to fit the window, keep their proportions and are centred. Each
 * control made by etichetta, pulsante, casella and the others is recorded in posti_ with its twips
 * rect and point size. ridisponi recomputes the scale and origin on every resize and applies each
 * record again through applica. A screen lives inside schermi::finestra(): mostraMassimizzato
 * reparents and shows it, avvia runs Form_Load then Form_Activate, and scarica and vaiA hand
 * unloading to schermi.
 */
#include "platform/Schermo.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/FiltroTasti.h"
#include "platform/Schermi.h"
#include "platform/Servizi.h"

Schermo::Schermo(const QString& nome, int larghezzaTela, int altezzaTela)
    : QWidget(nullptr), larghezzaTela_(larghezzaTela), altezzaTela_(altezzaTela) {
    setObjectName(nome);
    setWindowTitle(QStringLiteral("Brenvalto"));
    // All controls are children of tela_, which ridisponi places under the menu bar.
    tela_ = new QWidget(this);
    tela_->setObjectName(QStringLiteral("tela"));
    // Laid out at the window's size from the start, so the pictures the screen loads
    // while it is built are decoded once, at the size they are shown.
    setGeometry(schermi::finestra()->rect());
    ridisponi();
}

Schermo::~Schermo() {
    // The children outlive this body; their destruction must not reach the map.
    for (const Posto& p : std::as_const(posti_)) disconnect(p.controllo, nullptr, this, nullptr);
    posti_.clear();
}

void Schermo::avvia() {
    Form_Load();
    // Form_Load may unload the screen, for example through vaiA; Form_Activate is then skipped.
    if (scaricato_) return;
    Form_Activate();
}

void Schermo::mostraMassimizzato() {
    QWidget* f = schermi::finestra();
    setParent(f);
    setGeometry(f->rect());
    ridisponi();
    // setParent leaves a widget hidden, so show must come after it.
    show();
    raise();
    if (!f->isVisible()) f->showMaximized();
    f->raise();
    activateWindow();
    // As on opening any window, the first control that can take the focus gets it.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            break;
        }
    }
}

bool Schermo::vaiA(const QString& nome) {
    // The new screen is shown before this one unloads, so the window is never left empty.
    if (!schermi::mostra(nome)) return false;
    scarica();
    return true;
}

void Schermo::scarica() {
    schermi::scarica(this);
}

void Schermo::impostaAnteprimaTasti(bool attiva) {
    // Turning preview on twice replaces the filter instead of adding a second one.
    delete anteprima_;
    anteprima_ = attiva ? new AnteprimaTasti(this) : nullptr;
}

void Schermo::impostaSfondo(uint32_t bgr) {
    controlli::ImpostaSfondo(this, bgr);
}

uint32_t Schermo::sfondo() const {
    return controlli::Sfondo(this);
}

QLabel* Schermo::etichetta(const QString& nome, const QString& testo, QRectF twips,
                           const QString& carattere, double punti, bool grassetto,
                           Allinea allinea) {
    auto* l = new QLabel(testo, tela_);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    l->setAttribute(Qt::WA_TranslucentBackground);
    Qt::Alignment a = Qt::AlignTop;
    a |= allinea == Allinea::Centro   ? Qt::AlignHCenter
         : allinea == Allinea::Destra ? Qt::AlignRight
                                      : Qt::AlignLeft;
    l->setAlignment(a);
    impostaCarattere(l, carattere, punti, grassetto);
    colloca(l, twips);
    return l;
}

QPushButton* Schermo::pulsante(const QString& nome, const QString& testo, QRectF twips,
                               const QString& carattere, double punti, const QString& immagine) {
    auto* b = new QPushButton(testo, tela_);
    b->setObjectName(nome);
    b->setAutoDefault(true);
    if (!immagine.isEmpty()) {
        // If the picture is null the button stays text-only, and applica leaves its icon size
        // alone.
        const QPixmap p = controlli::Immagine(piattaforma::PercorsoProgramma(immagine), {});
        if (!p.isNull()) b->setIcon(QIcon(p));
    }
    // Buttons, like text boxes, are always bold.
    impostaCarattere(b, carattere, punti, true);
    colloca(b, twips);
    return b;
}

Figura* Schermo::immagine(const QString& nome, QRectF twips) {
    auto* l = new Figura(tela_);
    l->setObjectName(nome);
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    colloca(l, twips);
    return l;
}

QLineEdit* Schermo::casella(const QString& nome, QRectF twips, const QString& carattere,
                            double punti) {
    auto* t = new QLineEdit(tela_);
    t->setObjectName(nome);
    t->setAlignment(Qt::AlignCenter);
    impostaCarattere(t, carattere, punti, true);
    colloca(t, twips);
    return t;
}

QWidget* Schermo::rettangolo(const QString& nome, QRectF twips, uint32_t bgr) {
    auto* r = new QWidget(tela_);
    r->setObjectName(nome);
    controlli::ImpostaSfondo(r, bgr);
    colloca(r, twips);
    return r;
}

QMenuBar* Schermo::barraMenu() {
    if (!barra_) {
        barra_ = new QMenuBar(this);
        barra_->setObjectName(QStringLiteral("barraMenu"));
        // The menu bar is drawn inside the screen instead of as a native platform menu.
        barra_->setNativeMenuBar(false);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(11);
        barra_->setFont(f);
    }
    return barra_;
}

QAction* Schermo::voceMenu(const QString& nome, const QString& testo) {
    QAction* a = barraMenu()->addAction(testo);
    a->setObjectName(nome);
    // The bar takes its height from the screen.
    ridisponi();
    return a;
}

// Creates a record on first use, and ties the control's destruction to its removal, so posti_
// never points at a deleted control. A new record has a null rect and size 0, so applica changes
// nothing until colloca or impostaCarattere sets them.
Schermo::Posto& Schermo::posto(QWidget* w) {
    auto it = posti_.find(w);
    if (it == posti_.end()) {
        it = posti_.insert(w, Posto{w, {}, 0});
        connect(w, &QObject::destroyed, this, [this](QObject* o) { posti_.remove(o); });
    }
    return *it;
}

void Schermo::colloca(QWidget* w, QRectF twips) {
    Posto& p = posto(w);
    p.twips = twips;
    applica(p);
}

void Schermo::impostaCarattere(QWidget* w, const QString& famiglia, double punti, bool grassetto) {
    QFont f(famiglia);
    f.setBold(grassetto);
    w->setFont(f);
    Posto& p = posto(w);
    p.punti = punti;
    applica(p);
}

QRectF Schermo::twips(const QWidget* w) const {
    // An unregistered control gives a default Posto with a null rect.
    return posti_.value(w).twips;
}

void Schermo::impostaSinistra(QWidget* w, double sinistra) {
    QRectF r = twips(w);
    r.moveLeft(sinistra);
    colloca(w, r);
}

void Schermo::impostaLarghezza(QWidget* w, double larghezza) {
    QRectF r = twips(w);
    r.setWidth(larghezza);
    colloca(w, r);
}

void Schermo::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ridisponi();
}

void Schermo::ridisponi() {
    // At least 1 keeps the scale positive before the widget has a size.
    const double w = std::max(1, width());
    int alto = 0;
    if (barra_) {
        QFont f = barra_->font();
        // Menus grow with the screen too, measured on the design width.
        const int pixel =
            std::max(12, static_cast<int>(std::lround(9 * 20.0 * w / larghezzaTela_ * 0.8)));
        // A new font, even an equal one, goes through every child again.
        if (f.pixelSize() != pixel) {
            f.setPixelSize(pixel);
            barra_->setFont(f);
        }
        alto = barra_->sizeHint().height();
        barra_->setGeometry(0, 0, width(), alto);
    }
    const double h = std::max(1, height() - alto);
    // At 1920x1080 with no bar, the scale is min(0.2, 0.15) = 0.15. The canvas is then 1440x1080,
    // and the origin is (240, 0).
    scala_ = std::min(w / larghezzaTela_, h / altezzaTela_);
    origine_ = QPointF((w - larghezzaTela_ * scala_) / 2.0, (h - altezzaTela_ * scala_) / 2.0);
    // tela_ spans the whole width; origin_ offsets the controls within it.
    tela_->setGeometry(0, alto, width(), height() - alto);
    for (const Posto& p : std::as_const(posti_)) applica(p);
}

void Schermo::applica(const Posto& p) {
    QWidget* w = p.controllo;
    // A null rect means only the font is managed, so the geometry is left alone.
    if (!p.twips.isNull()) {
        const QRectF r(origine_.x() + p.twips.x() * scala_, origine_.y() + p.twips.y() * scala_,
                       p.twips.width() * scala_, p.twips.height() * scala_);
        w->setGeometry(r.toRect());
        // A graphical button's picture grows with the button.
        if (auto* b = qobject_cast<QPushButton*>(w); b && !b->icon().isNull()) {
            // The icon side is the smaller of 62% of the button's height and 40% of its width.
            const int lato = static_cast<int>(std::min(r.height() * 0.62, r.width() * 0.4));
            b->setIconSize(QSize(lato, lato));
        }
    }
    if (p.punti > 0) {
        QFont f = w->font();
        // A point is 20 twips.
        const int pixel = std::max(1, static_cast<int>(std::lround(p.punti * 20.0 * scala_)));
        // setFont spreads to every child, so it runs only when the size differs.
        if (f.pixelSize() != pixel) {
            f.setPixelSize(pixel);
            w->setFont(f);
        }
    }
}
