/*
 * Shows a message box inside the program's single window and makes the caller wait for the answer.
 * MessaggiNellaFinestra::mostra covers the window with a clear Velo that swallows mouse input and
 * keeps a RiquadroMessaggio centred. It adds the box to the list that MessaggioAperto reads and
 * runs a local QEventLoop until the box emits risposta or is destroyed. The box builds its title
 * strip, icon, text and buttons at a size taken from PixelMessaggio, keeps every key and Tab press
 * inside itself, and records only its first answer. When the loop ends, focus goes back to where
 * it was and the veil is deleted, taking the box with it.
 */
#include "platform/Riquadro.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/Schermi.h"
#include "platform/Trascina.h"

namespace piattaforma {

namespace {

// Boxes on show, newest last. The QPointer entries turn null when a box is destroyed, and
// MessaggioAperto drops those entries before it reads the list.
QList<QPointer<RiquadroMessaggio>>& aperti() {
    static QList<QPointer<RiquadroMessaggio>> l;
    return l;
}

// Spread over the whole window above the screen, and clear: a click anywhere but on the
// box reaches nothing, and the box stays in the middle whatever the window's size.
class Velo : public QWidget {
  public:
    // Parented to the window at its full rect. The filter on the window keeps the veil the same
    // size, and the veil's own resizeEvent then centres the box again.
    explicit Velo(QWidget* finestra) : QWidget(finestra) {
        setObjectName(QStringLiteral("veloMessaggio"));
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(finestra->rect());
        finestra->installEventFilter(this);
    }
    void centra() {
        if (!box) return;
        box->adjustSize();
        // For example, a 1024x768 veil with a 300x120 box moves the box to (362, 324).
        box->move((width() - box->width()) / 2, (height() - box->height()) / 2);
    }
    RiquadroMessaggio* box = nullptr;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(o)->rect());
        // Returning false lets the window handle its own resize as usual.
        return false;
    }
    void resizeEvent(QResizeEvent*) override { centra(); }
    // Accepting the event stops it from reaching the window and screens behind the veil.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
};

}  // namespace

int PixelMessaggio(const QSize& schermo) {
    // 12 points on the 9600 x 7200 twips canvas, scaled as the screens are.
    const double scala = std::min(schermo.width() / 9600.0, schermo.height() / 7200.0);
    // Scales 240 twips, at 20 twips per point, by the smaller of the two screen-to-canvas ratios,
    // with a floor of 12. At 1920x1080 the ratios are 0.2 and 0.15, so 240 * 0.15 gives 36 px; at
    // 800x600 the result is 20 px.
    return std::max(12, static_cast<int>(std::lround(12 * 20 * scala)));
}

RiquadroMessaggio::RiquadroMessaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                                     const QSize& schermo, QWidget* genitore)
    : QFrame(genitore), siNo_(pulsanti == Pulsanti::SiNo) {
    setObjectName(QStringLiteral("messaggio"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    const int px = PixelMessaggio(schermo);
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPixelSize(px);

    // The title a box of the desktop has in its title bar, drawn as one.
    auto* titolo = new QLabel(QStringLiteral("Brenvalto"));
    titolo->setObjectName(QStringLiteral("titolo"));
    QFont carattereTitolo = carattere;
    carattereTitolo.setBold(true);
    // Integer ninety percent of the text size: px 36 gives 32.
    carattereTitolo.setPixelSize(px * 9 / 10);
    titolo->setFont(carattereTitolo);
    titolo->setAutoFillBackground(true);
    QPalette barra = titolo->palette();
    barra.setColor(QPalette::Window, QColor(0, 0, 128));
    barra.setColor(QPalette::WindowText, Qt::white);
    titolo->setPalette(barra);
    titolo->setContentsMargins(px / 2, px / 4, px / 2, px / 4);

    auto* riga = new QHBoxLayout;
    riga->setSpacing(px);
    // SP_CustomBase marks "no icon": any other Icona value keeps it, and then no icon label is
    // added.
    QStyle::StandardPixmap figura = QStyle::SP_CustomBase;
    if (icona == Icona::Informazione) figura = QStyle::SP_MessageBoxInformation;
    if (icona == Icona::Domanda) figura = QStyle::SP_MessageBoxQuestion;
    if (icona == Icona::Critico) figura = QStyle::SP_MessageBoxCritical;
    if (figura != QStyle::SP_CustomBase) {
        auto* simbolo = new QLabel;
        simbolo->setObjectName(QStringLiteral("icona"));
        simbolo->setPixmap(style()->standardIcon(figura).pixmap(px * 2, px * 2));
        riga->addWidget(simbolo, 0, Qt::AlignTop);
    }
    QString visibile = testo;
    // A CR LF pair becomes a single line break. Plain text format then shows any markup literally.
    visibile.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* etichetta = new QLabel(visibile);
    etichetta->setObjectName(QStringLiteral("testo"));
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setFont(carattere);
    // Lines break where the text breaks them; only one wider than the display wraps.
    const int massimo = schermo.width() * 9 / 10 - px * 4;
    if (QFontMetrics(carattere).boundingRect(QRect(0, 0, 100000, 100000), 0, visibile).width() >
        massimo) {
        etichetta->setWordWrap(true);
        // A fixed width makes the label wrap at massimo instead of growing wider.
        etichetta->setFixedWidth(massimo);
    }
    riga->addWidget(etichetta, 1);

    auto* fila = new QHBoxLayout;
    fila->setSpacing(px);
    fila->addStretch(1);
    QFont carattereTasti = carattere;
    carattereTasti.setPixelSize(px * 9 / 10);
    // Each button's clicked signal calls rispondi with its own value. tasti_ keeps the order the
    // buttons were added, which sets both the Tab order and the first focus.
    auto aggiungi = [&](const QString& didascalia, const QString& nome, bool dice) {
        auto* b = new QPushButton(didascalia);
        b->setObjectName(nome);
        b->setFont(carattereTasti);
        b->setMinimumSize(px * 4, px * 3 / 2);
        // Enter presses the button with the focus.
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, [this, dice] { rispondi(dice); });
        fila->addWidget(b);
        tasti_.append(b);
    };
    if (siNo_) {
        aggiungi(QStringLiteral("&Sì"), QStringLiteral("si"), true);
        aggiungi(QStringLiteral("&No"), QStringLiteral("no"), false);
    } else {
        // OK answers false; mostra ignores the answer anyway unless the box is SiNo.
        aggiungi(QStringLiteral("OK"), QStringLiteral("ok"), false);
    }
    fila->addStretch(1);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(px, px, px, px);
    corpo->setSpacing(px);
    corpo->addLayout(riga);
    corpo->addLayout(fila);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    // The box stays at its size hint, so Velo::centra's adjustSize gives the size it centres.
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    colonna->addWidget(titolo);
    colonna->addLayout(corpo);
}

void RiquadroMessaggio::daiIlFuoco() {
    // The constructor always adds at least one button, so first() has something to return.
    tasti_.first()->setFocus(Qt::ActiveWindowFocusReason);
}

void RiquadroMessaggio::rispondi(bool si) {
    // Only the first answer counts. Later clicks or keys neither change si_ nor emit again.
    if (risposto_) return;
    risposto_ = true;
    si_ = si;
    emit risposta(si);
}

bool RiquadroMessaggio::event(QEvent* e) {
    // Every key stays in the box: accepted here, before the shortcuts are tried, a key
    // comes as a key, so the screen's access keys and menus behind do not act.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    return QFrame::event(e);
}

void RiquadroMessaggio::keyPressEvent(QKeyEvent* e) {
    // Accepting the key keeps it from reaching the window behind.
    e->accept();
    // The keypad flag is removed so keypad keys count as plain ones. S and N then answer with no
    // modifier, with Alt or with Shift, but not with Ctrl.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    const bool lettera = m == Qt::NoModifier || m == Qt::AltModifier || m == Qt::ShiftModifier;
    switch (e->key()) {
        case Qt::Key_Escape:
            rispondi(false);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter clicks the focused button when it is one of this box's own, and the first
            // button otherwise. Both paths go through clicked to rispondi.
            auto* b = qobject_cast<QPushButton*>(focusWidget());
            (b && tasti_.contains(b) ? b : tasti_.first())->click();
            break;
        }
        case Qt::Key_S:
            if (siNo_ && lettera) rispondi(true);
            break;
        case Qt::Key_N:
            if (siNo_ && lettera) rispondi(false);
            break;
        default:
            break;
    }
}

void RiquadroMessaggio::keyReleaseEvent(QKeyEvent* e) {
    // Releases are swallowed too, so nothing behind the box sees half of a key press.
    e->accept();
}

bool RiquadroMessaggio::focusNextPrevChild(bool avanti) {
    const auto* ora = qobject_cast<QPushButton*>(focusWidget());
    const qsizetype n = tasti_.size();
    // Tab stays among this box's buttons and wraps around. With two buttons and focus on index 1,
    // forward gives (1+1)%2 = 0. If no button has the focus, indexOf returns -1, which is raised
    // to 0. Returning true stops Qt from moving focus out of the box.
    const qsizetype i = std::max<qsizetype>(0, tasti_.indexOf(ora));
    tasti_[(i + (avanti ? 1 : n - 1)) % n]->setFocus(avanti ? Qt::TabFocusReason
                                                            : Qt::BacktabFocusReason);
    return true;
}

RiquadroMessaggio* MessaggioAperto() {
    auto& l = aperti();
    l.removeAll(nullptr);
    return l.isEmpty() ? nullptr : l.last().data();
}

// Returns true only when a SiNo box is answered with Sì.
bool MessaggiNellaFinestra::mostra(const QString& testo, Icona icona, Pulsanti pulsanti) {
    QWidget* f = schermi::finestra();
    if (!f->isVisible()) f->show();
    // The box takes the mouse: a drag on holds a release that is now the box's.
    Trascinamento::annullaTutti();
    // Where the focus goes back once the box is answered, as to a window a box leaves.
    const QPointer<QWidget> fuoco = f->focusWidget();
    // A QPointer, so the code can tell after the loop whether the veil was destroyed while the box
    // was up.
    const QPointer<Velo> velo = new Velo(f);
    // The box is a child of the veil and goes with it. The window's size feeds the text size and
    // the wrap width.
    auto* box = new RiquadroMessaggio(testo, icona, pulsanti, f->size(), velo);
    velo->box = box;
    velo->centra();
    velo->show();
    velo->raise();
    box->daiIlFuoco();
    aperti().append(box);
    // Blocks the caller while other events keep running. The loop ends on an answer, or on the
    // box's destruction, so it cannot wait forever.
    QEventLoop ciclo;
    QObject::connect(box, &RiquadroMessaggio::risposta, &ciclo, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    if (!velo) return false;
    const bool si = box->si();
    aperti().removeAll(box);
    // Given back before the box goes, or Qt would first move it to the screen's next control.
    if (fuoco && fuoco->isVisible() && fuoco->isEnabled())
        fuoco->setFocus(Qt::ActiveWindowFocusReason);
    else if (QWidget* w = f->focusWidget(); w && velo->isAncestorOf(w))
        w->clearFocus();
    // Deleting the veil also deletes the box, its child.
    delete velo.data();
    return si && pulsanti == Pulsanti::SiNo;
}

}  // namespace piattaforma
