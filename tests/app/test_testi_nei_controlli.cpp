// Every text a screen can show fits its control at the design size: captions, and
// each label's text over many items drawn by the pseudo-random generator. A screen of
// the table that is not registered fails here.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "app/SchedeEsercizi.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"

using finti::Ambiente;

namespace {

constexpr int kDomande = 300;

// Where a label's text must end: its own edge, or the first control that stands
// over it further right (an answer box over the end of a line).
int BordoDestro(const QLabel* l) {
    int bordo = l->width();
    for (const QObject* o : l->parent()->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w == l || !w->isVisible() || qobject_cast<const QLabel*>(w)) continue;
        const QRect r = w->geometry();
        // Only what covers the line itself: a button just touching its foot does not.
        const int mezzo = l->geometry().center().y();
        if (r.intersects(l->geometry()) && r.left() > l->x() && r.top() <= mezzo &&
            r.bottom() >= mezzo)
            bordo = std::min(bordo, r.left() - l->x());
    }
    return bordo;
}

// A run of underscores is the line the answer is written on: the label's edge or the
// box ends it, by design. What comes before it must show whole.
QString SenzaRigaDaRiempire(QString r) {
    while (!r.isEmpty() && (r.endsWith(QLatin1Char('_')) || r.endsWith(QLatin1Char(' '))))
        r.chop(1);
    return r;
}

// What is cut of a control's text, in pixels at the size shown; empty when it fits.
QString Taglio(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
        const QFontMetricsF fm(l->font());
        QRect spazio = l->contentsRect();
        if (l->wordWrap()) {
            const int alto = l->heightForWidth(spazio.width());
            return alto > spazio.height()
                       ? QStringLiteral("height %1 > %2").arg(alto).arg(spazio.height())
                       : QString();
        }
        spazio.setRight(std::min(spazio.right(), BordoDestro(l) - 1));
        const QStringList righe = l->text().split(QLatin1Char('\n'));
        for (const QString& r : righe) {
            const double largo = fm.horizontalAdvance(SenzaRigaDaRiempire(r));
            if (largo > spazio.width())
                return QStringLiteral("\"%1\" width %2 > %3").arg(r).arg(largo).arg(spazio.width());
        }
        // A single line needs its glyphs' height, not the font's spacing.
        if (righe.size() == 1) {
            const double alto = fm.tightBoundingRect(l->text()).height();
            if (alto > spazio.height())
                return QStringLiteral("\"%1\" height %2 > %3")
                    .arg(l->text())
                    .arg(alto)
                    .arg(spazio.height());
        }
        return {};
    }
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        QString testo = b->text();
        static const QRegularExpression tastoDiAccesso(QStringLiteral("&(?!&)"));
        testo.remove(tastoDiAccesso);
        if (testo.isEmpty()) return {};
        const QFontMetricsF fm(b->font());
        double largo = fm.horizontalAdvance(testo);
        if (!b->icon().isNull()) largo += b->iconSize().width() + 4;
        // The edge of the face takes a few pixels on each side.
        const int spazio = b->width() - 6;
        if (largo > spazio)
            return QStringLiteral("\"%1\" width %2 > %3").arg(testo).arg(largo).arg(spazio);
        const double alto = fm.tightBoundingRect(testo).height();
        if (alto > b->height() - 4)
            return QStringLiteral("\"%1\" height %2 > %3")
                .arg(testo)
                .arg(alto)
                .arg(b->height() - 4);
    }
    return {};
}

// The cut texts of the visible labels and buttons of a screen, each once.
void Raccogli(Schermo* s, QStringList& tagli) {
    const QList<QWidget*> controlli = s->tela()->findChildren<QWidget*>();
    for (QWidget* w : controlli) {
        if (!w->isVisibleTo(s)) continue;
        const QString t = Taglio(w);
        if (t.isEmpty()) continue;
        const QString voce =
            s->objectName() + QLatin1Char('.') + w->objectName() + QStringLiteral(": ") + t;
        if (!tagli.contains(voce)) tagli << voce;
    }
}

// At the design size: one pixel for 15 twips, fonts included.
void MisuraDiDesign(Schermo* s) {
    QWidget* finestra = s->window();
    finestra->resize(640, 2000);
    s->resize(finestra->size());
    QCoreApplication::processEvents();
}

}  // namespace

class TestTestiNeiControlli : public supporto::ProvaSchermi {
    Q_OBJECT
  private slots:
    void schermi_data() { supporto::righePerOgniSchermo(); }
    void schermi() {
        QFETCH(QString, nome);
        QVERIFY2(schermi::esiste(nome), "not registered");
        Schermo* s = schermi::mostra(nome);
        QVERIFY(s);
        MisuraDiDesign(s);
        QStringList tagli;
        Raccogli(s, tagli);
        if (auto* e = qobject_cast<SchedaEsercizio*>(s)) {
            for (int i = 0; i < kDomande && !e->scaricato(); ++i) {
                e->ProssimaDomanda();
                Raccogli(s, tagli);
            }
        }
        QVERIFY2(tagli.isEmpty(), qPrintable(tagli.join(QLatin1Char('\n'))));
    }
};

PROVA_MAIN(TestTestiNeiControlli)
#include "test_testi_nei_controlli.moc"
