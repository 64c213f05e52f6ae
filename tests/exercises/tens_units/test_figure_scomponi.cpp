// The screens where a number is built by clicking the picture of ten, then the picture
// of its units: cards or symbols, the number in figures or in words.

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "ProvaFigure.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/tens_units/SchedaFigure.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace prova_figure;

namespace {

// Drives the Form10, Form11, Form14 and Form15 screens through scripted draws and simulated
// clicks, then checks the counts, the two places, the sounds and the layout that result. Each test
// scripts its draws with estrai before the screen asks for them, in the order the screen takes
// them: colour, then deck on the card screens, then number, then one more for each right answer's
// sound. The helpers below build the expected picture paths and reach the current
// SchedaScomponiFigure, its picture row Image2 and its two places Image1, so a
// SchedaScomponiFigure must be showing before any of them is called.
QString carta(const QString& mazzo, int valore) {
    return QStringLiteral("/immagini/carte10/%1%2.jpg").arg(mazzo).arg(valore);
}
// Symbols have no deck, so the path depends on the value alone: simbolo(7) gives
// "/immagini/simboli/7.jpg", while carta("b", 7) gives "/immagini/carte10/b7.jpg".
QString simbolo(int valore) {
    return QStringLiteral("/immagini/simboli/%1.jpg").arg(valore);
}

// qobject_cast gives null when the current screen is not a SchedaScomponiFigure, and clicca and
// postoScomponi dereference the result without checking.
SchedaScomponiFigure* schedaScomponi() {
    return qobject_cast<SchedaScomponiFigure*>(schermi::corrente());
}
void clicca(int i) {
    // Image2[i] is the picture of value i, from 0 to 10, as estrazioniDellaDomanda checks. A click
    // on a disabled picture changes nothing, which esattoEAvanti relies on.
    QTest::mouseClick(schedaScomponi()->Image2[i], Qt::LeftButton);
}
QString postoScomponi(int i) {
    // Index 0 is the tens place and index 1 the units place; an empty path means the place shows
    // no picture.
    return PercorsoImmagine(schedaScomponi()->Image1[i]);
}

}  // namespace

class TestFigureScomponi : public ProvaSchermi {
    Q_OBJECT
    // Form10 with the number n from the deck "a"; later draws follow the script.
    SchedaScomponiFigure* apri(int n, const Estrazioni& poi = {}) {
        // The deck draw is 0, which gives deck "a", so every item opened here shows cards from
        // deck a, as in the first row of estrazioniDellaDomanda.
        estrai(*amb, {{0, 18}, {0, 3}, {n, 21}});
        // Draws in poi queue after the item's draws, for the success sound or the next item; an
        // empty list adds none.
        estrai(*amb, poi);
        schermi::mostra("Form10");
        return schedaScomponi();
    }

    // Every test scripts its draws except disposizione, which turns pseudo back on.
    void prepara() override { amb->caso.pseudo = false; }

  private slots:
    // The draws in their order: colour, deck (cards only), number; what the item shows.
    void estrazioniDellaDomanda_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mazzo");  // empty: symbols
        QTest::addColumn<int>("corrente");
        // Form10 and Form14 draw a deck, and deck draws 0, 1 and 2 give decks a, b and C. Form11
        // and Form15 skip that draw, so their rows have two draws and an empty mazzo.
        QTest::newRow("Form10 0, deck a") << "Form10" << Estrazioni{{4, 18}, {0, 3}, {0, 21}} << "0"
                                          << "a" << 0;
        QTest::newRow("Form10 20, deck b")
            << "Form10" << Estrazioni{{5, 18}, {1, 3}, {20, 21}} << "20"
            << "b" << 20;
        QTest::newRow("Form11 13")
            << "Form11" << Estrazioni{{6, 18}, {13, 21}} << "13" << QString() << 13;
        // Form14 and Form15 write the number as a word in capitals, so 11 shows as UNDICI and 0 as
        // ZERO.
        QTest::newRow("Form14 11, deck C")
            << "Form14" << Estrazioni{{7, 18}, {2, 3}, {11, 21}} << "UNDICI"
            << "C" << 11;
        QTest::newRow("Form14 0") << "Form14" << Estrazioni{{7, 18}, {1, 3}, {0, 21}} << "ZERO"
                                  << "b" << 0;
        QTest::newRow("Form15 20")
            << "Form15" << Estrazioni{{8, 18}, {20, 21}} << "VENTI" << QString() << 20;
        QTest::newRow("Form15 10")
            << "Form15" << Estrazioni{{8, 18}, {10, 21}} << "DIECI" << QString() << 10;
    }
    void estrazioniDellaDomanda() {
        QFETCH(QString, schermo);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, numero);
        QFETCH(QString, mazzo);
        QFETCH(int, corrente);

        // With no screen shown, the checks below would dereference null, so the row ends here.
        Schermo* s = apriConEstrazioni(*amb, schermo, estrazioni);
        if (!s) return;
        QCOMPARE(testo(s, "Label3"), numero);
        QCOMPARE(Stato().NumeroCorrente, corrente);
        // All eleven pictures, 0 to 10, must come from the drawn deck or from the symbols, and
        // each must be clickable before any answer.
        for (int i = 0; i <= 10; ++i) {
            const QString atteso = mazzo.isEmpty() ? simbolo(i) : carta(mazzo, i);
            QVERIFY2(PercorsoImmagine(schedaScomponi()->Image2[i]).endsWith(atteso),
                     qPrintable(atteso));
            QVERIFY(schedaScomponi()->Image2[i]->isEnabled());
        }
        QVERIFY(postoScomponi(0).isEmpty());
        QVERIFY(postoScomponi(1).isEmpty());
        QVERIFY(!avanti(s)->isEnabled());
    }

    // Click sequences on one item: what is counted and what fills the two places.
    void risposte_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QList<int>>("clic");
        QTest::addColumn<int>("esatti");
        QTest::addColumn<int>("errati");
        QTest::addColumn<int>("decina");  // picture in the tens place, -1 none
        QTest::addColumn<int>("unita");   // picture in the units place, -1 none
        QTest::addColumn<int>("resta");   // NumeroCorrente afterwards
        // A number under 10 is answered with one click, and that picture goes straight to the
        // units place. decina is -1 and NumeroCorrente keeps the number.
        QTest::newRow("0 right") << 0 << QList<int>{0} << 1 << 0 << -1 << 0 << 0;
        QTest::newRow("0, 10 is wrong") << 0 << QList<int>{10} << 0 << 1 << -1 << -1 << 0;
        QTest::newRow("7 right") << 7 << QList<int>{7} << 1 << 0 << -1 << 7 << 7;
        // The picture of ten alone answers 10, and it lands in the units place, not the tens
        // place.
        QTest::newRow("10 in one click") << 10 << QList<int>{10} << 1 << 0 << -1 << 10 << 10;
        // Over 10, a first click other than 10 is wrong. After the ten fills the tens place,
        // NumeroCorrente drops by ten, here from 15 to 5, and the picture of 5 completes the
        // answer.
        QTest::newRow("15: 5 first is wrong, then 10 and 5")
            << 15 << QList<int>{5, 10, 5} << 1 << 1 << 10 << 5 << 5;
        // Once the tens place holds the ten, a second 10 on 15 is wrong, because 5 is what
        // remains.
        QTest::newRow("15: a second 10 is wrong")
            << 15 << QList<int>{10, 10, 5} << 1 << 1 << 10 << 5 << 5;
        QTest::newRow("11: ten then 1") << 11 << QList<int>{10, 1} << 1 << 0 << 10 << 1 << 1;
        // Placing the ten alone counts nothing either way: 19 leaves 9 still to find and both
        // counts at zero.
        QTest::newRow("19: ten only") << 19 << QList<int>{10} << 0 << 0 << 10 << -1 << 9;
        // For 20 the second 10 is the units answer. It fills the units place, and NumeroCorrente
        // stays at 10.
        QTest::newRow("20: ten and ten") << 20 << QList<int>{10, 10} << 1 << 0 << 10 << 10 << 10;
        // After the right answer the pictures are off, so the extra 10 and 3 count for nothing.
        QTest::newRow("20: one right answer however many clicks")
            << 20 << QList<int>{10, 10, 10, 3} << 1 << 0 << 10 << 10 << 10;
    }
    void risposte() {
        QFETCH(int, numero);
        QFETCH(QList<int>, clic);
        QFETCH(int, esatti);
        QFETCH(int, errati);
        QFETCH(int, decina);
        QFETCH(int, unita);
        QFETCH(int, resta);

        // The success sound takes the draw after the item's.
        Schermo* s = apri(numero, {{2, 4}});
        for (int i : clic) clicca(i);
        QCOMPARE(int(Stato().QuantiEsatti), esatti);
        QCOMPARE(int(Stato().QuantiErrati), errati);
        // The item takes three draws and each right answer takes one more for its sound, so a
        // right answer leaves four.
        QCOMPARE(amb->caso.estratti, 3 + esatti);
        // The expected place picture is read from Image2 itself, so the check holds whatever deck
        // path was loaded.
        QCOMPARE(postoScomponi(0),
                 decina < 0 ? QString() : PercorsoImmagine(schedaScomponi()->Image2[decina]));
        QCOMPARE(postoScomponi(1),
                 unita < 0 ? QString() : PercorsoImmagine(schedaScomponi()->Image2[unita]));
        QCOMPARE(int(Stato().NumeroCorrente), resta);
        QCOMPARE(testo(s, "Label3"), QString::number(numero));
        QCOMPARE(avanti(s)->isEnabled(), esatti == 1);
        QStringList suoni;
        // Each wrong click plays no.wav and a right answer ends with si3.wav. Only the number of
        // sounds and the last one are compared.
        for (int i = 0; i < errati; ++i) suoni << "/suoni/no.wav";
        if (esatti) suoni << "/suoni/si3.wav";
        QCOMPARE(amb->suoni.suonati.size(), suoni.size());
        if (esatti) QVERIFY(amb->suoni.suonati.last().endsWith(suoni.last()));
    }

    // A double click is one click: the ten once, then the units once, and nothing wrong.
    void doppioClic() {
        // If the double click on 10 counted as two clicks, the second 10 would be wrong, as in the
        // risposte row with a second 10.
        apri(15, {{2, 4}});
        supporto::doppioClic(schedaScomponi()->Image2[10]);
        QCOMPARE(int(Stato().QuantiErrati), 0);
        QCOMPARE(postoScomponi(0), PercorsoImmagine(schedaScomponi()->Image2[10]));
        supporto::doppioClic(schedaScomponi()->Image2[5]);
        QCOMPARE(int(Stato().QuantiEsatti), 1);
        QCOMPARE(int(Stato().QuantiErrati), 0);
        // The one sound is the success sound; nothing wrong was played.
        QCOMPARE(amb->suoni.suonati.size(), 1);
    }

    // The ten step shows the friendly face and nothing else: no count, no sound, no
    // label, the pictures still on.
    void laDecinaNonContaNulla() {
        // No success-sound draw is scripted, because this test gives no right answer.
        Schermo* s = apri(14);
        // 3 is wrong for 14, which gives the single error and the single sound checked below.
        clicca(3);
        QVERIFY(!schedaScomponi()->ComandoIconaSi->isVisible());
        clicca(10);
        QVERIFY(schedaScomponi()->ComandoIconaSi->isVisible());
        QVERIFY(!schedaScomponi()->ComandoIconaNo->isVisible());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        // The counters show zero as "0" and any other count with a leading blank, as in " 1".
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        QCOMPARE(amb->suoni.suonati.size(), 1);
        QCOMPARE(testo(s, "Label3"), QString("14"));
        for (Figura* f : schedaScomponi()->Image2) QVERIFY(f->isEnabled());
        QVERIFY(!avanti(s)->isEnabled());
    }

    // A right answer turns the pictures off and gives "avanti" the focus; "avanti" makes
    // the next item, with its own deck, and the pictures back on.
    void esattoEAvanti() {
        Schermo* s = apri(12, {{0, 4}});
        clicca(10);
        clicca(2);
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        for (Figura* f : schedaScomponi()->Image2) QVERIFY(!f->isEnabled());
        QVERIFY(avanti(s)->isEnabled());
        QCOMPARE(s->focusWidget(), avanti(s));
        // Pictures off: clicks do nothing.
        clicca(2);
        clicca(5);
        QCOMPARE(int(Stato().QuantiEsatti), 1);
        QCOMPARE(int(Stato().QuantiErrati), 0);

        // colore gives the background expected from colour draw 9, which the next item draws.
        const uint32_t sfondo = colore(*amb, 9);
        // The next item's colour 9, deck C and number 6, taken only when avanti is pressed.
        estrai(*amb, {{9, 18}, {2, 3}, {6, 21}});
        const int prima = amb->caso.estratti;
        avanti(s)->click();
        // avanti takes exactly the colour, deck and number draws, with no sound draw.
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(testo(s, "Label3"), QString("6"));
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(postoScomponi(0).isEmpty());
        QVERIFY(postoScomponi(1).isEmpty());
        for (int i = 0; i <= 10; ++i) {
            QVERIFY(schedaScomponi()->Image2[i]->isEnabled());
            // The new item's pictures come from deck C, not from the first item's deck a.
            QVERIFY(PercorsoImmagine(schedaScomponi()->Image2[i]).endsWith(carta("C", i)));
        }
        // The feedback keeps the last answer.
        QVERIFY(schedaScomponi()->ComandoIconaSi->isVisible());
        // 6 is under 10, so a single click answers it and uses this one sound draw.
        estrai(*amb, {{1, 4}});
        clicca(6);
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 2"));
    }

    // The symbols are loaded once per showing and never change between items.
    void simboliFissi() {
        // Form15 draws no deck: colour, number 3, the success sound, then colour and number 17 for
        // the next item, five draws in all.
        estrai(*amb, {{0, 18}, {3, 21}, {0, 4}, {1, 18}, {17, 21}});
        Schermo* s = schermi::mostra("Form15");
        QCOMPARE(testo(s, "Label3"), QString("TRE"));
        clicca(3);
        QStringList prima;
        for (Figura* f : schedaScomponi()->Image2) prima << PercorsoImmagine(f);
        avanti(s)->click();
        QCOMPARE(testo(s, "Label3"), QString("DICIASSETTE"));
        QCOMPARE(amb->caso.estratti, 5);
        // The paths match those read on the first item, even though a new colour and number were
        // drawn.
        for (int i = 0; i <= 10; ++i)
            QCOMPARE(PercorsoImmagine(schedaScomponi()->Image2[i]), prima[i]);
    }

    // Without the picture files the controls stay empty and the item still works.
    void figureMancanti() {
        QTemporaryDir vuota;
        // The program folder points at an empty temporary folder, so no picture file can be found.
        piattaforma::servizi().cartellaProgramma = vuota.path();
        Schermo* s = apri(16, {{0, 4}});
        for (Figura* f : schedaScomponi()->Image2) QVERIFY(f->pixmap().isNull());
        clicca(10);
        clicca(6);
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        // The places get no pixmap either, yet the answer still counts and avanti turns on.
        QVERIFY(schedaScomponi()->Image1[0]->pixmap().isNull());
        QVERIFY(schedaScomponi()->Image1[1]->pixmap().isNull());
        QVERIFY(avanti(s)->isEnabled());
    }

    void figureCaricate() {
        // With the usual program folder the pictures load, and the click on ten copies a pixmap
        // into the tens place.
        apri(16, {{0, 4}});
        for (Figura* f : schedaScomponi()->Image2) QVERIFY(!f->pixmap().isNull());
        clicca(10);
        QVERIFY(!schedaScomponi()->Image1[0]->pixmap().isNull());
    }

    // A guided exercise ends on the "avanti" after the required right answers and goes
    // back to the progress page of the tens and units.
    void completamentoGuidato() {
        // Guided Form14 under key 14.zev: colour, deck a, number 18, then the success-sound draw.
        apriGuidato(*amb, "Form14", "14.zev", {{0, 18}, {0, 3}, {18, 21}, {0, 4}});
        clicca(10);
        clicca(8);
        avanti(schedaScomponi())->click();
        // After the required answer, avanti leaves FormBarre1 as the only screen open, and
        // eseguito14.zev has been written.
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre1"});
        QVERIFY(!amb->leggiDalDisco("eseguito14.zev").isEmpty());
        // Runs the events still queued before the test ends.
        QCoreApplication::processEvents();
    }

    // numero is Label3's size in twips and punti its font size in points: the figure screens use a
    // tall label at 48 points, the word screens a wide one at 26.25.
    void disposizione_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QSizeF>("numero");
        QTest::addColumn<double>("punti");
        for (const char* n : {"Form10", "Form11"})
            QTest::newRow(n) << n << QSizeF(1815, 1575) << 48.0;
        for (const char* n : {"Form14", "Form15"})
            QTest::newRow(n) << n << QSizeF(5775, 855) << 26.25;
    }
    void disposizione() {
        QFETCH(QString, schermo);
        QFETCH(QSizeF, numero);
        QFETCH(double, punti);
        // No draws are scripted here, so pseudo is turned back on.
        amb->caso.pseudo = true;
        Schermo* s = schermi::mostra(schermo);
        auto* l = s->controllo<QLabel>("Label3");
        QCOMPARE(s->twips(l).size(), numero);
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().family(), QString("Arial"));
        // Pixels per twip for this label, or 0 when its width in twips is 0.
        const double scala = s->twips(l).width() > 0 ? l->width() / s->twips(l).width() : 0;
        // At 20 twips to a point, the pixel size must be within one pixel of punti * 20 * scala.
        // For example, 48 points are 960 twips, and at 1/15 pixel per twip that is 64 pixels.
        QVERIFY(std::abs(l->font().pixelSize() - punti * 20 * scala) <= 1.0);
        QVERIFY(l->alignment() & Qt::AlignHCenter);
        // Painted white, whatever the screen's colour.
        const QImage disegno = l->grab().toImage();
        QCOMPARE(disegno.pixelColor(l->width() / 2, 4), QColor(Qt::white));
        QCOMPARE(disegno.pixelColor(l->width() / 2, 0), QColor(Qt::black));

        // Reading order in three rows: 0-3, 4-7, 8-10.
        auto r = [&](int i) {
            return s->twips(s->controllo<QWidget>(QString("Image2(%1)").arg(i)));
        };
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(r(i).size(), QSizeF(975, 1335));
            // i % 4 is zero at 0, 4 and 8. Indexes 4 and 8 start a new row below the picture
            // before them; every other index sits on the same row, right of its neighbour.
            if (i % 4) {
                QCOMPARE(r(i).top(), r(i - 1).top());
                QVERIFY(r(i).left() > r(i - 1).right());
            } else if (i) {
                QVERIFY(r(i).top() > r(i - 1).bottom());
            }
        }
        // Image1(0) is the tens place and Image1(1) the units place; they sit side by side, tens
        // on the left.
        const QRectF decine = s->twips(s->controllo<QWidget>("Image1(0)"));
        const QRectF unita = s->twips(s->controllo<QWidget>("Image1(1)"));
        QCOMPARE(decine.size(), QSizeF(1575, 2055));
        QCOMPARE(unita.size(), QSizeF(1575, 2055));
        QCOMPARE(decine.top(), unita.top());
        QVERIFY(decine.right() < unita.left());
        // Nothing overlaps: the pictures, the number, the places, the frame's controls.
        QList<Sagoma> controlli = ControlliDellaCornice() << "Label3"
                                                          << "Image1(0)"
                                                          << "Image1(1)";
        for (int i = 0; i <= 10; ++i) controlli << QString("Image2(%1)").arg(i);
        // The test expects sovrapposti to return an empty string, so any text it returns fails the
        // comparison.
        QCOMPARE(sovrapposti(s, controlli), QString());
    }
};

PROVA_MAIN(TestFigureScomponi)
#include "test_figure_scomponi.moc"
