// Composing from the bead abacus: the beads show a number below 20, drawn units
// first, and the child types it in figures or in words.

#include <memory>

#include "AiutoAbacoSuoni.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/tens_units/SchedaAbaco.h"
#include "rules/NumeroInLettere.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace abacosuoni_test;

// Drives the composing screens Form22 (answer in figures) and Form26 (answer in words). Each item
// is opened through `mostra`, which scripts the random draws first, so the beads and the expected
// answer are known in advance.
class TestAbacoComponi : public ProvaSchermi {
    Q_OBJECT
    // The colour, then the units, then the tens.
    SchedaAbacoComponi* mostra(const char* nome, int decine, int unita, int colore = 0) {
        // The second number of each pair is the range of that draw. The tens come from a range of
        // 2 and the units from a range of 10, so every item lies between 0 and 19. For example,
        // mostra("Form22", 1, 9) scripts colour 0, units 9 and tens 1, which gives 19.
        return apri<SchedaAbacoComponi>(*amb, nome, {{colore, 18}, {unita, 10}, {decine, 2}});
    }

  private slots:
    // The rows cover the empty abacus (0), a lone tens bead (10), the highest item (19) and one
    // item on the word screen.
    void primaDomanda_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        QTest::newRow("Form22 0") << "Form22" << 0 << 0;
        QTest::newRow("Form22 10") << "Form22" << 1 << 0;
        QTest::newRow("Form22 19") << "Form22" << 1 << 9;
        QTest::newRow("Form26 7") << "Form26" << 0 << 7;
    }
    void primaDomanda() {
        QFETCH(QString, nome);
        QFETCH(int, decine);
        QFETCH(int, unita);
        // The expected background is worked out from colour draw 11 before the screen opens. That
        // way it does not depend on any state the screen changes.
        const uint32_t sfondo = colore(*amb, 11);
        amb->caso.pseudo = false;
        const int prima = amb->caso.estratti;
        SchedaAbacoComponi* s = mostra(qPrintable(nome), decine, unita, 11);
        // Exactly three draws are taken: colour, units and tens. One more or one fewer would shift
        // every scripted value after it.
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(s->metaObject()->className(), qPrintable(nome));
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(palline(s, "pal_da"), decine);
        QCOMPARE(palline(s, "pal_u"), unita);
        // The item is ten times the tens plus the units: tens 1 and units 9 give 19.
        QCOMPARE(int(Stato().NumeroCorrente), 10 * decine + unita);
        QCOMPARE(int(s->QuanteDecine), decine);
        QCOMPARE(int(s->QuanteUnita), unita);
        QVERIFY(s->Text1->text().isEmpty());
        // The box is the only control that can take the focus.
        QCOMPARE(s->focusWidget(), s->Text1);
        // "avanti" stays off until a right answer has been given.
        QVERIFY(!avanti(s)->isEnabled());
    }

    void disposizione_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSizeF>("casella");
        QTest::addColumn<double>("punti");
        QTest::newRow("Form22") << "Form22" << QSizeF(2775, 1815) << 72.0;
        QTest::newRow("Form26") << "Form26" << QSizeF(7335, 780) << 27.75;
    }
    void disposizione() {
        QFETCH(QString, nome);
        QFETCH(QSizeF, casella);
        SchedaAbacoComponi* s = mostra(qPrintable(nome), 1, 9);
        // `twips` gives the widget's rectangle in design units, so the numbers can be compared
        // straight with the design.
        const QRectF filo1 = s->twips(s->controllo<QWidget>("FiloAbaco(1)"));
        const QRectF filo2 = s->twips(s->controllo<QWidget>("FiloAbaco(2)"));
        QCOMPARE(filo1.center().x(), 2085.0);
        QCOMPARE(filo1.top(), 240.0);
        QCOMPARE(filo1.bottom(), 4260.0);
        QCOMPARE(filo2.center().x(), 3795.0);
        QCOMPARE(filo2.top(), 255.0);
        // Each bead sits 450 twips above the one below it. Bead 0 has its top at 3820, and bead 8
        // at 3820 - 8*450 = 220, which is the top of the abacus shape. Tens beads are 540 wide and
        // units beads 435.
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(s->twips(s->controllo<QWidget>(QStringLiteral("pal_da(%1)").arg(i))),
                     QRectF(1830, 3820 - 450 * i, 540, 435));
            QCOMPARE(s->twips(s->controllo<QWidget>(QStringLiteral("pal_u(%1)").arg(i))),
                     QRectF(3580, 3820 - 450 * i, 435, 435));
        }
        const QRectF box = s->twips(s->Text1);
        QCOMPARE(box.size(), casella);
        QVERIFY(s->Text1->alignment() & Qt::AlignHCenter);
        // The shape spans x from 1830 to 1830 + 2185 = 4015, the right edge of the units beads
        // (3580 + 435). It spans y from 220 to 220 + 4040 = 4260, the bottom of rod 1.
        const Sagoma abaco("abacus", QRectF(1830, 220, 2185, 4040));
        // An empty string means none of the listed controls overlaps the abacus.
        QCOMPARE(sovrapposti(s, {abaco},
                             {s->Text1, avanti(s), s->EtichettaEsatti, s->EtichettaErrati,
                              s->ComandoIconaSi}),
                 QString());
        // The answer box must not cover "avanti" either.
        QCOMPARE(sovrapposti(s, {s->Text1}, {avanti(s)}), QString());
    }

    // Figures: the leading number of the whole text; words: the text in capitals,
    // nothing trimmed.
    void risposte_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("esatta");
        QTest::newRow("13") << "Form22" << 1 << 3 << "13" << true;
        QTest::newRow("leading blank") << "Form22" << 1 << 3 << " 13" << true;
        QTest::newRow("figures then a letter") << "Form22" << 1 << 3 << "13a" << true;
        QTest::newRow("decimal zero") << "Form22" << 1 << 3 << "13.0" << true;
        QTest::newRow("decimal part") << "Form22" << 1 << 3 << "13.5" << false;
        QTest::newRow("31") << "Form22" << 1 << 3 << "31" << false;
        // A letter before the figures makes the text read as 0, so it is wrong for 13.
        QTest::newRow("letter first reads 0") << "Form22" << 1 << 3 << "a13" << false;
        // The same reading makes letters alone, or blanks alone, a right answer when the item is
        // 0.
        QTest::newRow("0 from a letter") << "Form22" << 0 << 0 << "x" << true;
        QTest::newRow("0 from blanks") << "Form22" << 0 << 0 << "   " << true;
        // Four hundred nines do not read as 0 and are wrong even for the item 0.
        QTest::newRow("too long for a number") << "Form22" << 0 << 0 << QString(400, '9') << false;
        // Leading zeros do not make the text too long: forty zeros followed by 10 still read as
        // 10.
        QTest::newRow("long run of zeros then 10")
            << "Form22" << 1 << 0 << QString(40, '0') + "10" << true;
        QTest::newRow("word") << "Form26" << 1 << 7 << "DICIASSETTE" << true;
        QTest::newRow("word small letters") << "Form26" << 1 << 7 << "diciassette" << true;
        // In words the text is not trimmed, so one blank on either side makes the answer wrong.
        QTest::newRow("blank before") << "Form26" << 1 << 7 << " DICIASSETTE" << false;
        QTest::newRow("blank after") << "Form26" << 1 << 7 << "DICIASSETTE " << false;
        QTest::newRow("figures in the word screen") << "Form26" << 1 << 7 << "17" << false;
        QTest::newRow("zero") << "Form26" << 0 << 0 << "Zero" << true;
        QTest::newRow("dieci") << "Form26" << 1 << 0 << "DIECI" << true;
        QTest::newRow("dieci for 11") << "Form26" << 1 << 1 << "DIECI" << false;
    }
    void risposte() {
        QFETCH(QString, nome);
        QFETCH(int, decine);
        QFETCH(int, unita);
        QFETCH(QString, scritto);
        QFETCH(bool, esatta);
        SchedaAbacoComponi* s = mostra(qPrintable(nome), decine, unita);
        rispondi(s, scritto);
        // A counter shows " 1", with a leading blank, after one answer, and "0" when there has
        // been none.
        QCOMPARE(testo(s, "EtichettaEsatti"), esatta ? QString(" 1") : QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), esatta ? QString("0") : QString(" 1"));
        QCOMPARE(s->Text1->isEnabled(), !esatta);
        QCOMPARE(avanti(s)->isEnabled(), esatta);
        // Right: "avanti" has the focus; wrong: the box keeps it, and the text stays.
        QCOMPARE((s->focusWidget() == avanti(s)), esatta);
        // After a wrong answer the box keeps the text, so the child can correct it.
        if (!esatta) {
            QCOMPARE(s->focusWidget(), s->Text1);
            QCOMPARE(s->Text1->text(), scritto);
        }
    }

    // Only the release of Enter over a non-empty box answers.
    void soloInvio() {
        SchedaAbacoComponi* s = mostra("Form22", 0, 4);
        // Enter on the empty box does nothing. After "4" is typed, Tab and the letter A still give
        // no answer.
        QTest::keyClick(s->Text1, Qt::Key_Return);
        QTest::keyClicks(s->Text1, "4");
        QTest::keyClick(s->Text1, Qt::Key_Tab);
        QTest::keyClick(s->Text1, Qt::Key_A);
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        // No sound means no answer was ever judged.
        QVERIFY(amb->suoni.suonati.isEmpty());
    }

    // The success sound takes its draw; "avanti" then draws the colour, the units and
    // the tens, empties the box and lets the child type at once.
    void avantiProssimoNumero() {
        SchedaAbacoComponi* s = mostra("Form22", 1, 2);
        amb->caso.pseudo = false;
        // The draw with a range of 4 is taken by the success sound; this script picks si2.wav.
        estrai(*amb, {{1, 4}});
        rispondi(s, "12");
        QVERIFY(amb->suoni.suonati.last().endsWith("suoni/si2.wav"));
        const uint32_t sfondo = colore(*amb, 17);
        // The next item: colour 17, units 5 and tens 0, that is 5 with no tens bead.
        estrai(*amb, {{17, 18}, {5, 10}, {0, 2}});
        const int prima = amb->caso.estratti;
        avanti(s)->click();
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(palline(s, "pal_da"), 0);
        QCOMPARE(palline(s, "pal_u"), 5);
        QVERIFY(s->Text1->isEnabled());
        QVERIFY(s->Text1->text().isEmpty());
        QVERIFY(!avanti(s)->isEnabled());
        QCOMPARE(s->focusWidget(), s->Text1);
        // The right-answer counter runs across items, so a second right answer shows " 2".
        estrai(*amb, {{0, 4}});
        rispondi(s, "5");
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 2"));
    }

    // Beads and rods take no click.
    void pallineSenzaClic() {
        SchedaAbacoComponi* s = mostra("Form22", 1, 3);
        // Clicks on a tens bead, a units bead and a rod change neither the beads nor the counters.
        for (const char* nome : {"pal_da(0)", "pal_u(2)", "FiloAbaco(1)"})
            QTest::mouseClick(s->controllo<QWidget>(nome), Qt::LeftButton);
        QCOMPARE(palline(s, "pal_da"), 1);
        QCOMPARE(palline(s, "pal_u"), 3);
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QVERIFY(amb->suoni.suonati.isEmpty());
    }

    // Item after item, never two tens beads and never 20.
    void maiVenti() {
        SchedaAbacoComponi* s = mostra("Form26", 0, 0);
        // Each item is answered with the word for its own number, so "avanti" always opens the
        // next one. Three hundred items give enough draws to show that neither a second tens bead
        // nor the number 20 ever appears.
        for (int i = 0; i < 300; ++i) {
            rispondi(s, NumeroInLettere(Stato().NumeroCorrente));
            QVERIFY(avanti(s)->isEnabled());
            avanti(s)->click();
            QVERIFY(Stato().NumeroCorrente <= 19);
            QVERIFY(palline(s, "pal_da") <= 1);
            // The beads must also add up to the item: one tens bead and five units beads are 15.
            QCOMPARE(palline(s, "pal_da") * 10 + palline(s, "pal_u"), int(Stato().NumeroCorrente));
        }
    }
};

PROVA_MAIN(TestAbacoComponi)
#include "test_abaco_componi.moc"
