// What a child sees on every screen, at start, after a wrong answer and after a right
// one: disabled captions and typed answers that still read, the control holding the
// keyboard focus marked, coloured buttons painted flat in their colour. Measured on
// the pixels the window shows, at 800x600.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "app/SchedeEsercizi.h"
#include "frame/SchedaEsercizio.h"
#include "frame/SchedaScritta.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "shared/NomiSchermi.h"

using finti::Ambiente;

namespace {

constexpr int kMarginePresa = 8;  // pixels of the window grabbed around a control

// The pixels of a control as the window shows them, with kMarginePresa pixels around it.
QImage Mostrato(const QWidget* w) {
    QWidget* finestra = w->window();
    const QRect r = QRect(w->mapTo(finestra, QPoint(0, 0)), w->size())
                        .adjusted(-kMarginePresa, -kMarginePresa, kMarginePresa, kMarginePresa);
    return finestra->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// A row of a grabbed image (RGB32): read directly, not pixel by pixel through the
// image, which made these loops most of the test's time. Its pixels are opaque:
// grabbed from a window, and converted to a format without alpha.
const QRgb* Riga(const QImage& img, int y) {
    return reinterpret_cast<const QRgb*>(img.constScanLine(y));
}

QRect Interno(const QImage& img) {
    return img.rect().adjusted(kMarginePresa, kMarginePresa, -kMarginePresa, -kMarginePresa);
}

// The colour most pixels of the area have: the face of a control.
QRgb Prevalente(const QImage& img, const QRect& area) {
    // Counted by runs of one colour: most neighbours are alike, and a hash per pixel
    // made this most of the test's time.
    QHash<QRgb, int> conti;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* riga = Riga(img, y);
        for (int x = area.left(); x <= area.right();) {
            const QRgb p = riga[x];
            int fine = x + 1;
            while (fine <= area.right() && riga[fine] == p) ++fine;
            conti[p] += fine - x;
            x = fine;
        }
    }
    QRgb migliore = 0;
    int quanti = -1;
    for (auto it = conti.cbegin(); it != conti.cend(); ++it)
        if (it.value() > quanti) {
            migliore = it.key();
            quanti = it.value();
        }
    return migliore;
}

// The strongest contrast a pixel of the text makes with the face, away from the edges
// where frames are drawn.
double ContrastoTesto(const QImage& img) {
    const QRect dentro = Interno(img);
    const QColor faccia = QColor::fromRgb(Prevalente(img, dentro));
    const int m = std::min(4, std::min(dentro.width(), dentro.height()) / 4);
    double massimo = 1.0;
    // Each colour once: the contrast is the same for every pixel of it, and most
    // pixels repeat the one before them.
    QSet<QRgb> visti;
    for (int y = dentro.top() + m; y <= dentro.bottom() - m; ++y) {
        const QRgb* riga = Riga(img, y);
        for (int x = dentro.left() + m; x <= dentro.right() - m; ++x) {
            const QRgb p = riga[x];
            if (x > dentro.left() + m && p == riga[x - 1]) continue;
            if (!visti.contains(p)) {
                visti.insert(p);
                massimo = std::max(massimo, controlli::Contrasto(QColor::fromRgb(p), faccia));
            }
        }
    }
    return massimo;
}

// Share of a control's pixels that are exactly its colour: a shaded face has another
// colour on every row.
double QuotaDelColoreInterna(const QImage& img, QRgb colore) {
    const QRect dentro = Interno(img);
    int giusti = 0;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        const QRgb* riga = Riga(img, y);
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (riga[x] == colore) ++giusti;
    }
    return double(giusti) / std::max(1, dentro.width() * dentro.height());
}

// The focus mark seen on one side, read inwards from outside the control at the middle
// of the side: the widest run of one colour that the focus brought, and its contrast
// with the pixels on either side of it. The style may shade the whole face of a
// focused button too; that is no mark.
struct Lato {
    int spessore = 0;
    double contrasto = 0;
};

Lato MisuraLato(const QImage& con, const QImage& senza, QPoint da, QPoint passo, int passi) {
    Lato migliore;
    auto punto = [&](int k) { return da + passo * k; };
    int i = 1;
    while (i < passi - 1) {
        const QRgb colore = con.pixel(punto(i));
        int j = i;
        while (j < passi && con.pixel(punto(j)) == colore && senza.pixel(punto(j)) != colore) ++j;
        if (j == i) {
            ++i;
            continue;
        }
        if (j < passi) {
            const QColor marca = QColor::fromRgb(colore);
            const double fuori =
                controlli::Contrasto(marca, QColor::fromRgb(con.pixel(punto(i - 1))));
            const double dentro = controlli::Contrasto(marca, QColor::fromRgb(con.pixel(punto(j))));
            const Lato l{j - i, std::min(fuori, dentro)};
            const bool visibile = l.contrasto >= 3.0;
            const bool meglio = visibile
                                    ? (migliore.contrasto < 3.0 || l.spessore > migliore.spessore)
                                    : (migliore.contrasto < 3.0 && l.spessore > migliore.spessore);
            if (meglio) migliore = l;
        }
        i = j;
    }
    return migliore;
}

// The thinnest and the weakest side of the mark the focus puts on a control, looked for
// near its edge, each side at two places: a text cursor may stand at one of them.
Lato MisuraMarca(const QImage& con, const QImage& senza, int atteso) {
    const QRect d = Interno(con);
    const int profondo = kMarginePresa + std::min({3 * atteso + 6, d.width() / 3, d.height() / 3});
    const int r = con.width() - 1;
    const int b = con.height() - 1;
    auto meglio = [](Lato a, Lato c) {
        return (a.contrasto >= 3.0) != (c.contrasto >= 3.0) ? (a.contrasto >= 3.0 ? a : c)
               : a.spessore >= c.spessore                   ? a
                                                            : c;
    };
    Lato peggiore{1 << 20, 1e9};
    for (int lato = 0; lato < 4; ++lato) {
        Lato l;
        for (double t : {0.3, 0.7}) {
            const int x = d.left() + int(d.width() * t);
            const int y = d.top() + int(d.height() * t);
            const Lato visto = lato == 0   ? MisuraLato(con, senza, {0, y}, {1, 0}, profondo)
                               : lato == 1 ? MisuraLato(con, senza, {r, y}, {-1, 0}, profondo)
                               : lato == 2 ? MisuraLato(con, senza, {x, 0}, {0, 1}, profondo)
                                           : MisuraLato(con, senza, {x, b}, {0, -1}, profondo);
            l = meglio(l, visto);
        }
        peggiore.spessore = std::min(peggiore.spessore, l.spessore);
        peggiore.contrasto = std::min(peggiore.contrasto, l.contrasto);
    }
    return peggiore;
}

// The width the mark must have: 2 pixels at 800x600, growing with the window.
int SpessoreAtteso(const QWidget* w) {
    const QWidget* f = w->window();
    return std::max(2, int(2 * std::min(f->width() / 800.0, f->height() / 600.0)));
}

bool HaTesto(const QWidget* w) {
    if (const auto* b = qobject_cast<const QPushButton*>(w))
        return !b->text().isEmpty() && b->icon().isNull();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->text().trimmed().isEmpty();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->toPlainText().trimmed().isEmpty();
    return false;
}

bool Casella(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

bool SenzaCornice(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return !e->hasFrame();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->frameShape() == QFrame::NoFrame;
    return false;
}

// A box where the focus only rests, where keys do nothing: an instruction that keeps
// nothing typed, or a box drawn without a frame, unseen on the screen.
bool SoloFuoco(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly() || SenzaCornice(w);
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->isReadOnly() || SenzaCornice(w);
    return false;
}

bool PuoAvereFuoco(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) &&
           (qobject_cast<const QAbstractButton*>(w) || Casella(w));
}

QList<QWidget*> Visibili(Schermo* s) {
    QList<QWidget*> l;
    for (QWidget* w : s->tela()->findChildren<QWidget*>())
        if (w->isVisibleTo(s) && w->width() > 4 && w->height() > 4 && !w->objectName().isEmpty())
            l << w;
    return l;
}

// What one check found wrong, or empty.
using Difetti = QStringList;

QString Nome(Schermo* s, const QString& stato, const QWidget* w) {
    return s->objectName() + QLatin1Char(' ') + stato + QLatin1Char(' ') + w->objectName();
}

// A disabled control's caption, or the answer in a disabled box, as it is drawn now.
void ControllaDisabilitato(Schermo* s, const QString& stato, QWidget* w, Difetti& d,
                           QStringList& visti) {
    if (w->isEnabled() || !HaTesto(w)) return;
    const double soglia = Casella(w) ? 4.5 : 3.5;
    const double c = ContrastoTesto(Mostrato(w));
    visti << w->objectName();
    if (c < soglia)
        d << QStringLiteral("%1: disabled text %2:1, under %3:1")
                 .arg(Nome(s, stato, w))
                 .arg(c, 0, 'f', 2)
                 .arg(soglia);
}

// A button given a colour other than the common one shows it flat.
void ControllaTinta(Schermo* s, const QString& stato, QWidget* w, Difetti& d) {
    auto* b = qobject_cast<QPushButton*>(w);
    if (!b || !b->icon().isNull()) return;
    const QColor colore = b->palette().color(QPalette::Button);
    if (colore == QApplication::palette().color(QPalette::Button)) return;
    const double q = QuotaDelColoreInterna(Mostrato(b), colore.rgb());
    if (q < 0.5)
        d << QStringLiteral("%1: %2 on %3% of its face")
                 .arg(Nome(s, stato, w), colore.name())
                 .arg(int(q * 100));
}

// The mark on the control that holds the focus: the pixels with it against those with
// the focus elsewhere. A box where the focus only rests has none: a ring would make it
// look like a box to fill in, or cross the words of an instruction.
void ControllaFuoco(Schermo* s, const QString& stato, QWidget* w, Difetti& d) {
    QCoreApplication::processEvents();
    if (!w->hasFocus()) {
        d << Nome(s, stato, w) + QStringLiteral(": takes no focus");
        return;
    }
    const QImage con = Mostrato(w);
    s->setFocus();
    QCoreApplication::processEvents();
    const QImage senza = Mostrato(w);
    w->setFocus();
    QCoreApplication::processEvents();
    const Lato l = MisuraMarca(con, senza, SpessoreAtteso(w));
    const bool marcato = l.spessore >= SpessoreAtteso(w) && l.contrasto >= 3.0;
    // On a box unseen on the screen the focus shows nothing at all, not even a text cursor.
    const bool mostrato = SoloFuoco(w) && (marcato || (SenzaCornice(w) && con != senza));
    if ((!SoloFuoco(w) && !marcato) || mostrato)
        d << QStringLiteral("%1: %2focus mark %3 px at %4:1")
                 .arg(Nome(s, stato, w))
                 .arg(mostrato ? QStringLiteral("the focus shows on a box that only holds it, ")
                               : QString())
                 .arg(l.spessore)
                 .arg(l.contrasto, 0, 'f', 2);
}

// The screen as it stands: every disabled caption and box, every coloured face, and
// the mark on the control with the focus.
void ControllaStato(Schermo* s, const QString& stato, Difetti& d, QStringList& disabilitati) {
    QCoreApplication::processEvents();
    for (QWidget* w : Visibili(s)) {
        ControllaDisabilitato(s, stato, w, d, disabilitati);
        ControllaTinta(s, stato, w, d);
    }
    QWidget* f = QApplication::focusWidget();
    if (f && s->isAncestorOf(f) && f->isVisible() && PuoAvereFuoco(f))
        ControllaFuoco(s, stato, f, d);
}

// Each kind of control on the screen, in its own colours, disabled in turn and given the
// focus in turn; as it was after.
void ControllaOgniControllo(Schermo* s, Difetti& d) {
    QWidget* prima = QApplication::focusWidget();
    QStringList visti;
    for (QWidget* w : Visibili(s)) {
        if (!w->isEnabled()) continue;
        if (PuoAvereFuoco(w)) {
            w->setFocus();
            ControllaFuoco(s, QStringLiteral("focused"), w, d);
        }
        if (!HaTesto(w)) continue;
        // A text the screen hides on purpose, in the colour of its box, stays hidden.
        if (ContrastoTesto(Mostrato(w)) < 1.5) continue;
        w->setEnabled(false);
        ControllaDisabilitato(s, QStringLiteral("disabled"), w, d, visti);
        w->setEnabled(true);
    }
    if (prima) prima->setFocus();
    QCoreApplication::processEvents();
}

// The counters the frame shows; an answer taken moves one of them.
QString Conti(Schermo* s) {
    auto testo = [s](const char* nome) {
        const auto* l = s->controllo<QLabel>(QLatin1String(nome));
        return l ? l->text() : QString();
    };
    return testo("EtichettaEsatti") + QLatin1Char('/') + testo("EtichettaErrati");
}

// Answers the item as a child would, one try after another, until a wrong and a right
// answer were taken or the tries run out: a typed screen gets a number out of range,
// then each number and each number in words; any other screen gets a click on each of
// its buttons in turn. Each answer taken is checked as the screen then shows it.
struct Esito {
    bool errato = false;
    bool esatto = false;
    QStringList disabilitati;  // the disabled controls whose text was measured
    QString fuoco;             // the control with the focus after the right answer
};

Esito Rispondi(Schermo* s, Difetti& d) {
    Esito e;
    auto* scheda = qobject_cast<SchedaEsercizio*>(s);
    if (!scheda) return e;
    for (int giro = 0; giro < 3 && !(e.errato && e.esatto) && !s->scaricato(); ++giro) {
        auto* scritta = qobject_cast<SchedaScritta*>(s);
        QLineEdit* box = scritta ? scritta->casellaScritta() : nullptr;
        const auto prove = supporto::tentativiDiRisposta(scheda);
        for (const auto& prova : prove) {
            if (s->scaricato() || (box && !box->isEnabled())) break;
            const QString prima = Conti(s);
            const QString esatti = scheda->EtichettaEsatti->text();
            prova();
            if (s->scaricato() || Conti(s) == prima) continue;
            if (scheda->EtichettaEsatti->text() != esatti) {
                if (e.esatto) continue;
                e.esatto = true;
                ControllaStato(s, QStringLiteral("right"), d, e.disabilitati);
                if (QWidget* f = QApplication::focusWidget(); f && s->isAncestorOf(f))
                    e.fuoco = f->objectName();
                break;
            }
            if (!e.errato) {
                e.errato = true;
                QStringList nessuno;
                ControllaStato(s, QStringLiteral("wrong"), d, nessuno);
            }
        }
        if (scheda->BottoneAvanti->isEnabled() && scheda->BottoneAvanti->isVisible())
            scheda->BottoneAvanti->click();
    }
    return e;
}

}  // namespace

class TestAspettoSchermi : public QObject {
    Q_OBJECT
    std::unique_ptr<Ambiente> amb;

    Schermo* mostra(const QString& nome, QSize misura = {800, 600}) {
        Schermo* s = schermi::mostra(nome);
        if (!s) return nullptr;
        QWidget* finestra = s->window();
        finestra->resize(misura);
        s->resize(misura);
        finestra->activateWindow();
        if (!QTest::qWaitForWindowActive(finestra)) return nullptr;
        QCoreApplication::processEvents();
        return s;
    }

  private slots:
    void initTestCase() { RegistraSchermi(); }
    void init() {
        amb = std::make_unique<Ambiente>();
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "Tarsolvi\r\nMarta\r\n");
        // Every progress page with a row done and a row still to do.
        for (int p = 0; p < nomi::kPagine; ++p) {
            amb->scriviSulDisco(
                QStringLiteral("Impostazionizev/impostazioni%1%2.zev").arg(p).arg(0),
                "Tempo non attivato,10,50");
            amb->scriviSulDisco(QStringLiteral("eseguito%1%2.zev").arg(p).arg(0),
                                "10,0,5\r\nd\r\n");
            amb->scriviSulDisco(
                QStringLiteral("Impostazionizev/impostazioni%1%2.zev").arg(p).arg(1),
                "Tempo non attivato,10,50");
        }
    }
    void cleanup() { amb.reset(); }

    // Every screen at start, every control on it disabled and focused in turn; then
    // the exercises after a wrong and after a right answer.
    void schermi_data() { supporto::righePerOgniSchermo(); }
    void schermi() {
        QFETCH(QString, nome);
        Schermo* s = mostra(nome);
        QVERIFY(s);
        Difetti d;
        QStringList nessuno;
        ControllaStato(s, QStringLiteral("start"), d, nessuno);
        ControllaOgniControllo(s, d);
        Rispondi(s, d);
        QVERIFY2(d.isEmpty(), qPrintable(d.join(QLatin1Char('\n'))));
    }

    // The screens where the answer taken disables what the child answered with, or
    // moves the focus to a coloured button: a real right answer, and what it must leave
    // readable and marked.
    void dopoLaRispostaGiusta_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("disabilitati");
        QTest::addColumn<QString>("fuoco");
        const QStringList testo1{QStringLiteral("Text1")};
        for (const char* n : {"Form01", "Form05", "Form08", "Form20", "Form21", "Form22", "Form23",
                              "Form24", "Form25", "Form26", "Form27", "Form37", "Form38", "Form39",
                              "Form40", "Form45", "Form46"})
            QTest::newRow(n) << n << QStringList{} << QString();
        const QStringList parole{QStringLiteral("Bottone(1)"), QStringLiteral("Bottone(5)")};
        for (const char* n : {"Form02", "Form06", "Form07"})
            QTest::newRow(n) << n << parole << QString();
        const QStringList confronto{QStringLiteral("Comando(0)"), QStringLiteral("Comando(1)"),
                                    QStringLiteral("Comando(2)")};
        QTest::newRow("Form41") << "Form41" << confronto << "BottoneAvanti";
        QTest::newRow("Form42") << "Form42" << confronto << "BottoneAvanti";
    }
    void dopoLaRispostaGiusta() {
        QFETCH(QString, nome);
        QFETCH(QStringList, disabilitati);
        QFETCH(QString, fuoco);
        Schermo* s = mostra(nome);
        QVERIFY(s);
        Difetti d;
        const Esito e = Rispondi(s, d);
        QVERIFY(e.esatto);
        QVERIFY(e.errato);
        // The typed screens disable the box holding the right answer.
        auto* scritta = qobject_cast<SchedaScritta*>(s);
        if (scritta) disabilitati << scritta->casellaScritta()->objectName();
        for (const QString& c : std::as_const(disabilitati))
            QVERIFY2(e.disabilitati.contains(c), qPrintable(c + " not disabled with its text"));
        if (!fuoco.isEmpty()) QCOMPARE(e.fuoco, fuoco);
        QVERIFY2(d.isEmpty(), qPrintable(d.join(QLatin1Char('\n'))));
    }

    // The row buttons are light grey, flat, the red ones red; and the coloured buttons
    // that take the focus show it, at each size of the window, where a box that only
    // holds the focus shows nothing.
    void tintaEFuocoAOgniMisura_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QSize>("misura");
        for (QSize m : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
            const QString t = QStringLiteral(" %1x%2").arg(m.width()).arg(m.height());
            QTest::newRow(qPrintable("Form34" + t)) << "Form34"
                                                    << "Command1(3)" << m;
            QTest::newRow(qPrintable("Form35" + t)) << "Form35"
                                                    << "Command1(3)" << m;
            QTest::newRow(qPrintable("Form36" + t)) << "Form36"
                                                    << "Command1(3)" << m;
            QTest::newRow(qPrintable("Form43" + t)) << "Form43"
                                                    << "ComandoNumero(0)" << m;
            QTest::newRow(qPrintable("Form44" + t)) << "Form44"
                                                    << "ComandoNumero(0)" << m;
            QTest::newRow(qPrintable("Form10 avanti" + t)) << "Form10"
                                                           << "BottoneAvanti" << m;
            QTest::newRow(qPrintable("Form01 box" + t)) << "Form01"
                                                        << "Text1" << m;
            QTest::newRow(qPrintable("Form41 focus holder" + t)) << "Form41"
                                                                 << "Text1" << m;
            QTest::newRow(qPrintable("Form71 focus holder" + t)) << "Form71"
                                                                 << "Text1" << m;
            QTest::newRow(qPrintable("Form34 instruction" + t)) << "Form34"
                                                                << "Text1" << m;
        }
    }
    void tintaEFuocoAOgniMisura() {
        QFETCH(QString, nome);
        QFETCH(QString, controllo);
        QFETCH(QSize, misura);
        Schermo* s = mostra(nome, misura);
        QVERIFY(s);
        auto* w = s->controllo<QWidget>(controllo);
        QVERIFY(w);
        w->setEnabled(true);
        Difetti d;
        ControllaTinta(s, QStringLiteral("start"), w, d);
        if (nome.startsWith(QLatin1String("Form3"))) {
            const QColor grigio = controlli::ColoreVB(0xE0E0E0);
            int grigi = 0;
            for (auto* b : s->findChildren<QPushButton*>(QRegularExpression("^Command1")))
                if (b->palette().color(QPalette::Button) == grigio) {
                    ++grigi;
                    QVERIFY(QuotaDelColoreInterna(Mostrato(b), grigio.rgb()) > 0.8);
                }
            QVERIFY(grigi > 5);
        }
        w->setFocus();
        ControllaFuoco(s, QStringLiteral("focused"), w, d);
        QVERIFY2(d.isEmpty(), qPrintable(d.join(QLatin1Char('\n'))));
    }
};

PROVA_MAIN(TestAspettoSchermi)
#include "test_aspetto_schermi.moc"
