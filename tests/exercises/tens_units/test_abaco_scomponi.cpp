// Decomposing on the bead abacus: the number shown, the beads put on and taken off
// with the mouse buttons, the answer and the next item.

#include <QPointer>
#include <memory>

#include "AiutoAbacoSuoni.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/tens_units/SchedaAbaco.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace abacosuoni_test;

// Drives the decomposing screens Form12 (the number shown in figures) and Form16 (shown in words).
// The child builds the number on two rods with mouse presses on "Bot_da" and "Bot_u", then
// confirms.
class TestAbacoScomponi : public ProvaSchermi {
    Q_OBJECT
    // Shows the screen with the number n on a background of colour k.
    SchedaAbacoScomponi* mostra(const char* nome, int n, int colore = 0) {
        // The number is drawn from a range of 21, so items run from 0 to 20. Unlike composing, 20
        // can appear and needs two tens beads.
        return apri<SchedaAbacoScomponi>(*amb, nome, {{colore, 18}, {n, 21}});
    }

  private slots:
    // The colour first, then the number; figures after four blanks or the word;
    // empty rods and the building state.
    void primaDomanda_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("atteso");
        // On Form12 the figures follow blanks in the label. On Form16 the word is in capitals, and
        // 0 reads "ZERO".
        QTest::newRow("Form12 0") << "Form12" << 0 << "     0";
        QTest::newRow("Form12 13") << "Form12" << 13 << "     13";
        QTest::newRow("Form12 20") << "Form12" << 20 << "     20";
        QTest::newRow("Form16 17") << "Form16" << 17 << "DICIASSETTE";
        QTest::newRow("Form16 0") << "Form16" << 0 << "ZERO";
    }
    void primaDomanda() {
        QFETCH(QString, nome);
        QFETCH(int, numero);
        QFETCH(QString, atteso);
        const uint32_t sfondo = colore(*amb, 7);
        amb->caso.pseudo = false;
        const int prima = amb->caso.estratti;
        SchedaAbacoScomponi* s = mostra(qPrintable(nome), numero, 7);
        // Two draws are taken: colour, then number.
        QCOMPARE(amb->caso.estratti - prima, 2);
        QCOMPARE(s->metaObject()->className(), qPrintable(nome));
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(int(Stato().NumeroCorrente), numero);
        QCOMPARE(testo(s, "EtichettaNumero"), atteso);
        // NumeroInCifre is 1 on Form12 and 0 on Form16.
        QCOMPARE(int(s->NumeroInCifre), nome == "Form12" ? 1 : 0);
        // A white box that hides what lies under it.
        QCOMPARE(controlli::Sfondo(s->EtichettaNumero), 0xFFFFFFu);
        QVERIFY(s->EtichettaNumero->autoFillBackground());
        QVERIFY(!s->EtichettaNumero->testAttribute(Qt::WA_NoSystemBackground));
        QCOMPARE(palline(s, "pal_da"), 0);
        QCOMPARE(palline(s, "pal_u"), 0);
        // All four building buttons start enabled; only "avanti" is off.
        for (const char* b : {"Bot_da", "Bot_u", "Bot_ricomincia", "BottoneConferma"})
            QVERIFY2(bottone(s, b)->isEnabled(), b);
        QVERIFY(!avanti(s)->isEnabled());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QVERIFY(amb->suoni.suonati.isEmpty());
    }

    // Rods and beads where the design puts them; captions; red tens, blue units.
    void disposizione() {
        SchedaAbacoScomponi* s = mostra("Form12", 5);
        const QRectF filo1 = s->twips(s->controllo<QWidget>("FiloAbaco(1)"));
        const QRectF filo2 = s->twips(s->controllo<QWidget>("FiloAbaco(2)"));
        QCOMPARE(filo1.center().x(), 2085.0);
        QCOMPARE(filo1.top(), 1680.0);
        QCOMPARE(filo1.bottom(), 5700.0);
        QCOMPARE(filo2.center().x(), 3795.0);
        QCOMPARE(filo2.top(), 1695.0);
        QCOMPARE(filo2.bottom(), 5700.0);
        // Bead 0 has its top at 5250, and bead 8 at 5250 - 8*450 = 1650. That is the top of the
        // abacus shape, whose bottom is 1650 + 4050 = 5700, the bottom of both rods.
        for (int i = 0; i < 9; ++i) {
            auto* da = s->controllo<QWidget>(QStringLiteral("pal_da(%1)").arg(i));
            auto* u = s->controllo<QWidget>(QStringLiteral("pal_u(%1)").arg(i));
            QCOMPARE(s->twips(da), QRectF(1830, 5250 - 450 * i, 540, 435));
            QCOMPARE(s->twips(u), QRectF(3580, 5250 - 450 * i, 435, 435));
            // Each rod's beads share one fixed colour value, and the value differs between the
            // tens and the units.
            QCOMPARE(controlli::Sfondo(da), 0x0000FFu);
            QCOMPARE(controlli::Sfondo(u), 0xFF0000u);
        }
        // The ampersand marks the access key; tastiNonContano uses it as Alt+D and Alt+U.
        QCOMPARE(bottone(s, "Bot_da")->text(), QString("&da"));
        QCOMPARE(bottone(s, "Bot_u")->text(), QString("&u"));
        QCOMPARE(bottone(s, "Bot_ricomincia")->text(), QString("&Ricomincia"));
        QCOMPARE(bottone(s, "BottoneConferma")->text(), QString("&Conferma"));
        QCOMPARE(testo(s, "Label3"),
                 QString("Click sinistro per inserire le palline, click destro per toglierle."));
        // Nothing of the frame or of the buttons covers the abacus.
        QCOMPARE(sovrapposti(s, {Sagoma("abacus", QRectF(1830, 1650, 2185, 4050))},
                             {"BottoneAvanti", "Bot_ricomincia", "BottoneConferma",
                              "EtichettaNumero", "Label3", "EtichettaEsatti", "EtichettaErrati",
                              "ComandoIconaSi", "Bot_da", "Bot_u"}),
                 QString());
    }

    // Every count from 0 to 9 shows that many beads from the bottom, up and down.
    void pallinePerOgniConteggio() {
        SchedaAbacoScomponi* s = mostra("Form12", 5);
        // The tens go up by one on each step, but a units bead is added only on odd k. Units
        // therefore reach 1, 1, 2, 2, ... 5, and each time the rod must match QuanteUnita.
        for (int k = 1; k <= 9; ++k) {
            premi(bottone(s, "Bot_da"), Qt::LeftButton);
            premi(bottone(s, "Bot_u"), Qt::LeftButton, k % 2 ? 1 : 0);
            QCOMPARE(palline(s, "pal_da"), k);
            QCOMPARE(int(s->QuanteDecine), k);
            QCOMPARE(palline(s, "pal_u"), int(s->QuanteUnita));
        }
        // Right presses then take the tens down from 8 to 0, one bead each.
        for (int k = 8; k >= 0; --k) {
            premi(bottone(s, "Bot_da"), Qt::RightButton);
            QCOMPARE(palline(s, "pal_da"), k);
            QCOMPARE(int(s->QuanteDecine), k);
        }
        // Building the number plays no sound.
        QVERIFY(amb->suoni.suonati.isEmpty());
    }

    // Left adds, right and middle remove, within 0..9; keys never reach the rods.
    void pulsanti_data() {
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<int>("prima");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<int>("dopo");
        // Each row makes `prima` left presses and then one press of `pulsante`. A tenth left press
        // stays at 9, and removing from an empty rod stays at 0.
        for (const char* b : {"Bot_da", "Bot_u"}) {
            const QByteArray n(b);
            QTest::newRow(n + " left") << b << 2 << int(Qt::LeftButton) << 3;
            QTest::newRow(n + " right") << b << 2 << int(Qt::RightButton) << 1;
            QTest::newRow(n + " middle") << b << 2 << int(Qt::MiddleButton) << 1;
            QTest::newRow(n + " tenth left") << b << 9 << int(Qt::LeftButton) << 9;
            QTest::newRow(n + " right on empty") << b << 0 << int(Qt::RightButton) << 0;
            QTest::newRow(n + " middle on empty") << b << 0 << int(Qt::MiddleButton) << 0;
        }
    }
    void pulsanti() {
        QFETCH(QString, bottone);
        QFETCH(int, prima);
        // The button is carried as an int and cast back to Qt::MouseButton when it is pressed.
        QFETCH(int, pulsante);
        QFETCH(int, dopo);
        SchedaAbacoScomponi* s = mostra("Form12", 5);
        const bool decine = bottone == "Bot_da";
        QPushButton* b = s->controllo<QPushButton>(bottone);
        premi(b, Qt::LeftButton, prima);
        premi(b, Qt::MouseButton(pulsante));
        QCOMPARE(palline(s, decine ? "pal_da" : "pal_u"), dopo);
        QCOMPARE(int(decine ? s->QuanteDecine : s->QuanteUnita), dopo);
        // A press on one rod never touches the other.
        QCOMPARE(palline(s, decine ? "pal_u" : "pal_da"), 0);
    }

    void tastiNonContano() {
        SchedaAbacoScomponi* s = mostra("Form12", 5);
        QPushButton* da = bottone(s, "Bot_da");
        QPushButton* u = bottone(s, "Bot_u");
        // Two mouse presses put two units beads on before the keys are tried.
        premi(u, Qt::LeftButton, 2);
        // Access keys work in the active window only.
        QApplication::setActiveWindow(s->window());
        int clic = 0;
        // `clic` counts every `clicked` signal from either button.
        for (QPushButton* b : {u, da}) connect(b, &QPushButton::clicked, this, [&clic] { ++clic; });
        da->setFocus();
        QTest::keyClick(da, Qt::Key_Space);
        QTest::keyClick(da, Qt::Key_Return);
        QTest::keyClick(s, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(s, Qt::Key_U, Qt::AltModifier);
        // A programmatic click emits `clicked` but is not a mouse press.
        da->click();
        // Lets the shortcut events be delivered before the counts are read.
        QCoreApplication::processEvents();
        // Every key reached its button, and none counted.
        QCOMPARE(clic, 5);  // Space, Enter, both access keys and the click
        QCOMPARE(int(s->QuanteDecine), 0);
        QCOMPARE(int(s->QuanteUnita), 2);
        QCOMPARE(palline(s, "pal_da"), 0);
        QCOMPARE(palline(s, "pal_u"), 2);
    }

    void conferma_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        QTest::addColumn<bool>("esatta");
        QTest::newRow("0 on the empty abacus") << 0 << 0 << 0 << true;
        QTest::newRow("10 one ten") << 10 << 1 << 0 << true;
        QTest::newRow("13") << 13 << 1 << 3 << true;
        QTest::newRow("20 two tens") << 20 << 2 << 0 << true;
        QTest::newRow("9 nine units") << 9 << 0 << 9 << true;
        QTest::newRow("10 is not nine units") << 10 << 0 << 9 << false;
        QTest::newRow("13 is not 31") << 13 << 3 << 1 << false;
        QTest::newRow("20 empty") << 20 << 0 << 0 << false;
        // Nine tens and nine units make 99, not 19, so the answer is wrong even though 9 is each
        // rod's limit.
        QTest::newRow("above 20") << 19 << 9 << 9 << false;
    }
    void conferma() {
        QFETCH(int, numero);
        QFETCH(int, decine);
        QFETCH(int, unita);
        QFETCH(bool, esatta);
        SchedaAbacoScomponi* s = mostra("Form12", numero);
        // Left presses only, starting from empty rods.
        costruisci(s, decine, unita);
        QPushButton* conferma = bottone(s, "BottoneConferma");
        QTest::mouseClick(conferma, Qt::LeftButton);
        QCOMPARE(testo(s, "EtichettaEsatti"), esatta ? QString(" 1") : QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), esatta ? QString("0") : QString(" 1"));
        QCOMPARE(avanti(s)->isEnabled(), esatta);
        for (const char* b : {"Bot_da", "Bot_u", "Bot_ricomincia", "BottoneConferma"})
            QVERIFY2(bottone(s, b)->isEnabled() != esatta, b);
        // Whether right or wrong, the focus does not move to "avanti" here.
        QVERIFY(s->focusWidget() != avanti(s));
        // The beads stay as set, right or wrong.
        QCOMPARE(palline(s, "pal_da"), decine);
        QCOMPARE(palline(s, "pal_u"), unita);
        if (esatta) {
            // Disabled, the rods take no press until "avanti".
            premi(bottone(s, "Bot_u"), Qt::LeftButton);
            premi(bottone(s, "Bot_da"), Qt::RightButton);
            QCOMPARE(palline(s, "pal_da"), decine);
            QCOMPARE(palline(s, "pal_u"), unita);
        } else {
            // Corrected and confirmed again.
            premi(bottone(s, "Bot_da"), Qt::RightButton, 9);
            premi(bottone(s, "Bot_u"), Qt::RightButton, 9);
            // The right build is tens = numero / 10 and units = numero % 10: for 13 that is 1 and
            // 3, for 20 it is 2 and 0.
            costruisci(s, numero / 10, numero % 10);
            QTest::mouseClick(conferma, Qt::LeftButton);
            // The same item now shows one right and one wrong answer, because every confirmation
            // counts.
            QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
            QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        }
    }

    // "&Ricomincia" empties both rods; confirmed then, only 0 is right.
    void ricomincia() {
        SchedaAbacoScomponi* s = mostra("Form12", 12);
        costruisci(s, 1, 2);
        // Ricomincia empties both rods at once, without any presses.
        bottone(s, "Bot_ricomincia")->click();
        QCOMPARE(palline(s, "pal_da"), 0);
        QCOMPARE(palline(s, "pal_u"), 0);
        QCOMPARE(int(s->QuanteDecine + s->QuanteUnita), 0);
        bottone(s, "BottoneConferma")->click();
        // With empty rods the answer is 0, so it is wrong for 12.
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        QVERIFY(amb->suoni.attesi.isEmpty());
    }

    // The success sound takes its draw; "avanti" then draws the colour and the number,
    // empties the rods and opens them again.
    void avantiProssimoNumero() {
        SchedaAbacoScomponi* s = mostra("Form16", 11);
        costruisci(s, 1, 1);
        amb->caso.pseudo = false;
        // The draw with a range of 4 is taken by the success sound; this script picks si3.wav.
        estrai(*amb, {{2, 4}});
        bottone(s, "BottoneConferma")->click();
        QVERIFY(amb->suoni.suonati.last().endsWith("suoni/si3.wav"));
        const uint32_t sfondo = colore(*amb, 12);
        // The next item: colour 12 and number 4, shown on Form16 as "QUATTRO".
        estrai(*amb, {{12, 18}, {4, 21}});
        const int prima = amb->caso.estratti;
        avanti(s)->click();
        QCOMPARE(amb->caso.estratti - prima, 2);
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(testo(s, "EtichettaNumero"), QString("QUATTRO"));
        QCOMPARE(palline(s, "pal_da"), 0);
        QCOMPARE(palline(s, "pal_u"), 0);
        for (const char* b : {"Bot_da", "Bot_u", "Bot_ricomincia", "BottoneConferma"})
            QVERIFY2(bottone(s, b)->isEnabled(), b);
        QVERIFY(!avanti(s)->isEnabled());
        costruisci(s, 0, 4);
        // The second right answer takes one more sound draw and brings the counter to " 2".
        estrai(*amb, {{0, 4}});
        bottone(s, "BottoneConferma")->click();
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 2"));
    }

    // The count reset leaves the beads, the item and the buttons as they are.
    void azzera() {
        SchedaAbacoScomponi* s = mostra("Form12", 3);
        costruisci(s, 0, 3);
        bottone(s, "BottoneConferma")->click();
        // The reset clears the counter only. The three beads, the enabled "avanti" and the
        // disabled rods all stay as the right answer left them.
        s->MenuAzzera->trigger();
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(palline(s, "pal_u"), 3);
        QVERIFY(avanti(s)->isEnabled());
        QVERIFY(!bottone(s, "Bot_u")->isEnabled());
    }

    // Guided from its row, the exercise ends on the "avanti" after the last right answer.
    void completamentoGuidato() {
        auto& st = Stato();
        // Guided mode with one right answer required, filed under "12.zev". Its completion is
        // recorded in "eseguito12.zev".
        st.GuidaAttiva = termini::Vero;
        finti::PreparaAlunno();
        st.EserciziRichiesti = 1;
        st.ChiaveEsercizio = "12.zev";
        estrai(*amb, {{0, 18}, {7, 21}});
        // QPointer turns null once the screen is destroyed.
        QPointer<Schermo> s = schermi::mostra(
            "Form12", [](Schermo* x) { static_cast<SchedaEsercizio*>(x)->segnaAvviataDaRiga(); });
        // The draws give colour 0 and number 7, so no tens and seven units answer it.
        costruisci(s, 0, 7);
        bottone(s, "BottoneConferma")->click();
        avanti(s)->click();
        // The last "avanti" opens FormBarre1 and writes the completion record.
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre1"});
        QVERIFY(!amb->leggiDalDisco("eseguito12.zev").isEmpty());
        QCoreApplication::processEvents();
        // The screen is expected to be gone once pending events have run.
        QVERIFY(!s);
    }
};

PROVA_MAIN(TestAbacoScomponi)
#include "test_abaco_scomponi.moc"
