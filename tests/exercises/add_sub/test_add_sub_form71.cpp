// Possible or impossible subtractions: two answer buttons instead of a typed number.

#include <QPointer>
#include <memory>

#include "Prove.h"
#include "Supporto.h"
#include "app/SchedeEsercizi.h"
#include "exercises/add_sub/Form71.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"

using namespace supporto;

namespace {

QPushButton* pulsante(Schermo* s, const char* nome) {
    // Finds a button by object name; the tests use the result directly without a null check.
    return s->controllo<QPushButton>(QString::fromLatin1(nome));
}

// A colour set by the screen itself, as opposed to the platform's default.
bool haColore(QWidget* w) {
    // A colour that was assigned explicitly leaves the coloreVB property set. An invalid QVariant
    // therefore means the control still has its default look.
    return w->property("coloreVB").isValid();
}

}  // namespace

class TestForm71 : public ProvaSchermi {
    Q_OBJECT
    // Shows the screen with the subtraction m - s.
    Schermo* mostra(int m, int s, int colore = 0) {
        // Queues the three draws in the order the screen consumes them: colour with bound 18, then
        // the subtrahend, then the minuend, each with bound 21 for the values 0 to 20. For
        // example, mostra(13, 4, 5) shows 13 - 4 in colour 5.
        estrai(*amb, {{colore, 18}, {s, 21}, {m, 21}});
        return schermi::mostra("Form71");
    }

    // Supplies the exercise registrations to the fixture, so that schermi::mostra can build Form71
    // by name.
    void registra() override { RegistraEsercizi(); }

  private slots:
    // The colour, then the subtrahend, then the minuend; the focus holder in the
    // screen's colour; the buttons as designed.
    void primaDomanda() {
        // The expected colour is worked out from the drawn value 5 before the screen exists, then
        // compared with both the screen and its focus box.
        const uint32_t sfondo = colore(*amb, 5);
        const int prima = amb->caso.estratti;
        Schermo* s = mostra(13, 4, 5);
        // Showing the screen must consume exactly the three queued draws, no more and no fewer.
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(s->metaObject()->className(), "Form71");
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(controlli::Sfondo(casella(s)), sfondo);
        // Numbers get one leading space and the operators none: " 13", "-", " 4", "=".
        QCOMPARE(testo(s, "EtichettaNumero(0)"), QString(" 13"));
        QCOMPARE(testo(s, "EtichettaNumero(1)"), QString("-"));
        QCOMPARE(testo(s, "EtichettaNumero(2)"), QString(" 4"));
        QCOMPARE(testo(s, "EtichettaNumero(3)"), QString("="));
        // There is no fifth label for a result, because the answer is given with the two buttons.
        QVERIFY(!s->controllo<QLabel>("EtichettaNumero(4)"));
        QCOMPARE(pulsante(s, "Command1")->text(), QString("Possibile"));
        QCOMPARE(pulsante(s, "Command2")->text(), QString("Impossibile"));
        QCOMPARE(avanti(s)->text(), QString("a&vanti"));
        QVERIFY(pulsante(s, "Command1")->isEnabled());
        QVERIFY(pulsante(s, "Command2")->isEnabled());
        // avanti stays disabled until an answer is right.
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(!haColore(pulsante(s, "Command1")));
        QVERIFY(!haColore(pulsante(s, "Command2")));
    }

    void disposizione() {
        Schermo* s = mostra(1, 2);
        // Left edges of the four labels; each label is 1140 wide, 1380 high, and sits at top 345.
        const QList<double> sinistre{2160, 3300, 4140, 5340};
        for (int i = 0; i < 4; ++i) {
            auto* e = s->controllo<QLabel>(QStringLiteral("EtichettaNumero(%1)").arg(i));
            QCOMPARE(s->twips(e), QRectF(sinistre[i], 345, 1140, 1380));
            QVERIFY(e->alignment() & Qt::AlignHCenter);
        }
        QCOMPARE(s->twips(pulsante(s, "Command1")), QRectF(1560, 2160, 1935, 975));
        QCOMPARE(s->twips(pulsante(s, "Command2")), QRectF(4680, 2160, 1935, 975));
        QCOMPARE(s->twips(avanti(s)).topLeft(), QPointF(6120, 3720));
        QCOMPARE(s->twips(casella(s)), QRectF(600, 600, 1095, 615));
        QVERIFY(!casella(s)->hasFrame());
        // sovrapposti yields an empty string when avanti overlaps none of the named controls.
        QCOMPARE(
            sovrapposti(s, {avanti(s)}, {"ComandoIconaSi", "EtichettaEsatti", "EtichettaErrati"}),
            QString());
    }

    void risposta_data() {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("premuto");
        QTest::addColumn<bool>("esatta");
        // "Possibile" is right when m >= s, so equal terms, 0 - 0 included, are possible and 9 -
        // 10 is not.
        QTest::newRow("5 - 5 possible") << 5 << 5 << "Command1" << true;
        QTest::newRow("5 - 5 not impossible") << 5 << 5 << "Command2" << false;
        QTest::newRow("0 - 0 possible") << 0 << 0 << "Command1" << true;
        QTest::newRow("20 - 20 not impossible") << 20 << 20 << "Command2" << false;
        QTest::newRow("0 - 20 impossible") << 0 << 20 << "Command2" << true;
        QTest::newRow("0 - 20 not possible") << 0 << 20 << "Command1" << false;
        QTest::newRow("20 - 0 possible") << 20 << 0 << "Command1" << true;
        QTest::newRow("20 - 0 not impossible") << 20 << 0 << "Command2" << false;
        QTest::newRow("9 - 10 impossible") << 9 << 10 << "Command2" << true;
    }
    void risposta() {
        QFETCH(int, m);
        QFETCH(int, s);
        QFETCH(QString, premuto);
        QFETCH(bool, esatta);
        Schermo* f = mostra(m, s);
        QPushButton* p = f->controllo<QPushButton>(premuto);
        // The button that was not pressed, used to check that it is locked too or that it is still
        // free.
        QPushButton* altro = pulsante(f, premuto == "Command1" ? "Command2" : "Command1");
        // Pressed without taking the focus, as by its access key: the focus must be
        // given to "avanti", not left where it was.
        casella(f)->setFocus();
        // click() presses the button without moving the focus away from the box, so the screen
        // itself must move the focus on.
        p->click();
        if (esatta) {
            QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
            QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
            QVERIFY(!p->isEnabled());
            QVERIFY(!altro->isEnabled());
            // Only the right button is marked with a colour value; the other keeps the default
            // look.
            QCOMPARE(controlli::Sfondo(p), 0x0000FFu);
            QVERIFY(!haColore(altro));
            QVERIFY(avanti(f)->isEnabled());
            QCOMPARE(f->focusWidget(), avanti(f));
            // Answered: no press counts any more.
            QTest::mouseClick(p, Qt::LeftButton);
            QTest::mouseClick(altro, Qt::LeftButton);
            QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
            QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
        } else {
            // A wrong press adds one error and leaves both buttons free and avanti disabled.
            QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
            QCOMPARE(testo(f, "EtichettaEsatti"), QString("0"));
            QVERIFY(p->isEnabled());
            QVERIFY(altro->isEnabled());
            QVERIFY(!haColore(p));
            QVERIFY(!avanti(f)->isEnabled());
            // Pressing the wrong button again counts again, so the errors go from 1 to 2.
            QTest::mouseClick(p, Qt::LeftButton);
            QCOMPARE(testo(f, "EtichettaErrati"), QString(" 2"));
            // The item stays: the other button is right.
            QTest::mouseClick(altro, Qt::LeftButton);
            QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
            // The right answer still scores after errors and is marked the same way.
            QCOMPARE(controlli::Sfondo(altro), 0x0000FFu);
        }
    }

    // "avanti": both buttons back, light grey, the next item, the focus on Text1.
    void avantiRimetteIPulsanti() {
        Schermo* f = mostra(3, 8);
        // 3 - 8 is impossible, so Command2 is right, and it enables avanti.
        QTest::mouseClick(pulsante(f, "Command2"), Qt::LeftButton);
        QVERIFY(avanti(f)->isEnabled());
        // Drops any leftover queued values, so that avanti consumes exactly the three draws queued
        // next.
        amb->caso.valori.clear();
        const uint32_t sfondo = colore(*amb, 9);
        // Next item: colour 9, subtrahend 20, minuend 7, shown as 7 - 20.
        estrai(*amb, {{9, 18}, {20, 21}, {7, 21}});
        const int prima = amb->caso.estratti;
        avanti(f)->click();
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(testo(f, "EtichettaNumero(0)"), QString(" 7"));
        QCOMPARE(testo(f, "EtichettaNumero(2)"), QString(" 20"));
        QCOMPARE(f->sfondo(), sfondo);
        QCOMPARE(controlli::Sfondo(casella(f)), sfondo);
        for (const char* n : {"Command1", "Command2"}) {
            QVERIFY(pulsante(f, n)->isEnabled());
            // Both buttons go back to the same background value that the menu buttons use.
            QCOMPARE(controlli::Sfondo(pulsante(f, n)), 0xE0E0E0u);
        }
        QVERIFY(!avanti(f)->isEnabled());
        QCOMPARE(f->focusWidget(), casella(f));
        // 7 - 20 is impossible, and this second right answer brings the count to 2.
        QTest::mouseClick(pulsante(f, "Command2"), Qt::LeftButton);
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 2"));
    }

    // Whatever is typed into the focus holder vanishes and answers nothing.
    void text1NonTieneNulla() {
        Schermo* f = mostra(12, 3);
        QLineEdit* t = casella(f);
        // Typed digits leave no text. The Return and Space checks below confirm that no key stores
        // text or gives an answer.
        QTest::keyClicks(t, "12");
        QVERIFY(t->text().isEmpty());
        QTest::keyClick(t, Qt::Key_Return);
        QTest::keyClick(t, Qt::Key_Space);
        QVERIFY(t->text().isEmpty());
        QCOMPARE(testo(f, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
        QVERIFY(!avanti(f)->isEnabled());
    }

    // The guided exercise ends on "avanti" before any new item is made.
    void avantiCompletaPrima() {
        // A bare FormBarre7 is registered so that the guided run has a screen to reach once Form71
        // unloads.
        schermi::registra("FormBarre7", [] { return new Schermo(QStringLiteral("FormBarre7")); });
        Stato().GuidaAttiva = termini::Vero;
        // With one exercise required, the first right answer is enough for the guided run to end
        // on avanti.
        Stato().EserciziRichiesti = 1;
        estrai(*amb, {{0, 18}, {4, 21}, {6, 21}});
        // The callback calls segnaAvviataDaRiga on the new screen before the test interacts with
        // it.
        Schermo* f = schermi::mostra(
            "Form71", [](Schermo* s) { static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga(); });
        // 6 - 4 is possible, so Command1 is right.
        QTest::mouseClick(pulsante(f, "Command1"), Qt::LeftButton);
        const int prima = amb->caso.estratti;
        avanti(f)->click();
        QVERIFY(f && f->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre7"));
        // No draw is made and the old numbers stay on the screen: the unload happens before any
        // new item is built.
        QCOMPARE(amb->caso.estratti, prima);
        QCOMPARE(testo(f, "EtichettaNumero(0)"), QString(" 6"));
        QVERIFY(!pulsante(f, "Command1")->isEnabled());
    }

    // Over many items "Possibile" is right 231 times in 441, and both numbers run
    // evenly over 0 to 20.
    void frequenze() {
        Schermo* f = mostra(0, 0);
        QMap<QString, int> risposte, minuendi, sottraendi;
        for (int i = 0; i < 6000; ++i) {
            const int m = testo(f, "EtichettaNumero(0)").toInt();
            const int s = testo(f, "EtichettaNumero(2)").toInt();
            ++minuendi[QString::number(m)];
            ++sottraendi[QString::number(s)];
            // Each item is answered right by the rule m >= s, so the error counter must still read
            // 0 after the loop.
            const bool possibile = m >= s;
            ++risposte[possibile ? QStringLiteral("Possibile") : QStringLiteral("Impossibile")];
            QTest::mouseClick(pulsante(f, possibile ? "Command1" : "Command2"), Qt::LeftButton);
            QVERIFY(avanti(f)->isEnabled());
            avanti(f)->click();
        }
        QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
        QStringList numeri;
        for (int n = 0; n <= 20; ++n) numeri << QString::number(n);
        controllaFrequenze(minuendi, uniforme(numeri), "minuends");
        controllaFrequenze(sottraendi, uniforme(numeri), "subtrahends");
        // Of the 21 × 21 = 441 equally likely pairs, 21 have m = s and 210 have m > s, so 231 are
        // possible and 210 impossible.
        controllaFrequenze(risposte, {{"Possibile", 231.0 / 441}, {"Impossibile", 210.0 / 441}},
                           "answers");
    }
};

PROVA_MAIN(TestForm71)
#include "test_add_sub_form71.moc"
