// Composing from sounds: "a&scolta" plays the tens and the units of the number, whole
// and never interleaved with anything else, and the child types the number.

#include <QPointer>
#include <memory>

#include "AiutoAbacoSuoni.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/tens_units/SchedaSuoni.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace abacosuoni_test;

namespace {

// The next control the Tab key reaches.
QWidget* prossimoTab(QWidget* w) {
    // Tests the Form23 and Form27 screens, where the number is heard through "a&scolta" and typed
    // into Text1. Most tests show a screen through mostra, which scripts the colour and number
    // draws. They then act with clicks, keys and rispondi, and read back the shared Stato, the
    // labels, the focus and the sounds recorded in amb->suoni. prossimoTab follows the focus chain
    // from the given widget back round to itself and returns the first control that takes Tab
    // focus, or the widget itself when none does.
    for (QWidget* n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
        if (n->focusPolicy() & Qt::TabFocus) return n;
    return w;
}

}  // namespace

class TestSuoniComponi : public ProvaSchermi {
    Q_OBJECT
    SchedaSuoniComponi* mostra(const char* nome, int n, int colore = 0) {
        // Scripts the colour draw, 0 by default, and the number draw, then opens the screen named
        // nome as a SchedaSuoniComponi.
        return apri<SchedaSuoniComponi>(*amb, nome, {{colore, 18}, {n, 21}});
    }

  private slots:
    // The colour, then the number; nothing heard until "a&scolta", which has the focus.
    void primaDomanda_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        // QuanteDecine and QuanteUnita split the number: 15 gives 1 and 5, 20 gives 2 and 0, and 9
        // gives 0 and 9.
        QTest::newRow("Form23 15") << "Form23" << 15 << 1 << 5;
        QTest::newRow("Form23 20") << "Form23" << 20 << 2 << 0;
        QTest::newRow("Form27 9") << "Form27" << 9 << 0 << 9;
    }
    void primaDomanda() {
        QFETCH(QString, nome);
        QFETCH(int, numero);
        QFETCH(int, decine);
        QFETCH(int, unita);
        // colore gives the background expected from colour draw 4, which is the colour passed to
        // mostra below.
        const uint32_t sfondo = colore(*amb, 4);
        amb->caso.pseudo = false;
        const int prima = amb->caso.estratti;
        SchedaSuoniComponi* s = mostra(qPrintable(nome), numero, 4);
        // Opening the screen takes exactly the colour and number draws.
        QCOMPARE(amb->caso.estratti - prima, 2);
        // The class name matches the screen's name, so Form23 and Form27 are distinct classes.
        QCOMPARE(s->metaObject()->className(), qPrintable(nome));
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(int(Stato().NumeroCorrente), numero);
        QCOMPARE(int(s->QuanteDecine), decine);
        QCOMPARE(int(s->QuanteUnita), unita);
        QVERIFY(s->Text1->text().isEmpty());
        QCOMPARE(s->Command1->text(), QString("a&scolta"));
        QCOMPARE(s->twips(s->Command1).size(), QSizeF(1905, 990));
        QCOMPARE(s->focusWidget(), s->Command1);
        QVERIFY(s->Text1->isEnabled());
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(amb->suoni.suonati.isEmpty());
        // The tab order: "avanti", "a&scolta", the box.
        QCOMPARE(prossimoTab(avanti(s)), s->Command1);
        QCOMPARE(prossimoTab(s->Command1), s->Text1);
    }

    // Tens then units, each to its end; then the box has the focus.
    void ascolta_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QStringList>("suoni");
        // One D per ten and one U per unit, tens first: 15 gives D then five U, and 0 gives
        // nothing.
        QTest::newRow("0") << 0 << QStringList{};
        QTest::newRow("9") << 9 << QStringList(9, "U");
        QTest::newRow("10") << 10 << QStringList{"D"};
        QTest::newRow("15") << 15 << QStringList{"D", "U", "U", "U", "U", "U"};
        QTest::newRow("20") << 20 << QStringList{"D", "D"};
    }
    void ascolta() {
        QFETCH(int, numero);
        QFETCH(QStringList, suoni);
        SchedaSuoniComponi* s = mostra("Form23", numero);
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        QCOMPARE(attesi(*amb), suoni);
        QCOMPARE(amb->suoni.suonati.size(), suoni.size());
        QCOMPARE(s->focusWidget(), s->Text1);
        // Listening again plays it all again, and never counts as an answer.
        QTest::keyClick(s->Command1, Qt::Key_Space);
        QCOMPARE(attesi(*amb), suoni + suoni);
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
    }

    // Presses made while it plays wait for its end: a second listening follows the
    // first whole, an answer is judged after it.
    void maiIntrecciato() {
        SchedaSuoniComponi* s = mostra("Form23", 12);
        QPushButton* c = s->Command1;
        int n = 0;
        // mentreSuona runs as each sound plays. On the first sound it queues a click on a&scolta,
        // then the answer 12, both to run later from the event loop.
        amb->suoni.mentreSuona = [&](const QString&) {
            if (++n == 1) {
                QMetaObject::invokeMethod(
                    qApp, [c] { QTest::mouseClick(c, Qt::LeftButton); }, Qt::QueuedConnection);
                QMetaObject::invokeMethod(
                    qApp, [s] { rispondi(s, "12"); }, Qt::QueuedConnection);
            }
        };
        // click returns with the first listening complete. The queued click and answer have not
        // run yet, so only D, U, U were heard and nothing is counted.
        c->click();
        QCOMPARE(attesi(*amb), (QStringList{"D", "U", "U"}));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        // Running the queued events plays the whole second listening, and only then is 12 judged
        // right.
        QCoreApplication::processEvents();
        QCOMPARE(attesi(*amb), (QStringList{"D", "U", "U", "D", "U", "U"}));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
    }

    void risposte_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("esatta");
        // Form23 takes figures, figures followed by a word also pass, and 0 is accepted as "zero".
        QTest::newRow("figures") << "Form23" << 20 << "20" << true;
        QTest::newRow("figures and a word") << "Form23" << 20 << "20 venti" << true;
        QTest::newRow("0 from a letter") << "Form23" << 0 << "zero" << true;
        QTest::newRow("wrong figures") << "Form23" << 14 << "41" << false;
        QTest::newRow("too long") << "Form23" << 20 << QString(330, '2') << false;
        // Form27 takes only the word: lower case passes here and "TRE" passes in
        // avantiProssimoNumero, but a trailing blank fails, and so do figures.
        QTest::newRow("word") << "Form27" << 15 << "quindici" << true;
        QTest::newRow("word with a blank") << "Form27" << 15 << "QUINDICI " << false;
        QTest::newRow("figures on the word screen") << "Form27" << 15 << "15" << false;
    }
    void risposte() {
        QFETCH(QString, nome);
        QFETCH(int, numero);
        QFETCH(QString, scritto);
        QFETCH(bool, esatta);
        SchedaSuoniComponi* s = mostra(qPrintable(nome), numero);
        rispondi(s, scritto);
        QCOMPARE(testo(s, "EtichettaEsatti"), esatta ? QString(" 1") : QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), esatta ? QString("0") : QString(" 1"));
        // A right answer turns off a&scolta and the box and moves the focus to avanti; a wrong
        // answer leaves both on.
        QCOMPARE(s->Command1->isEnabled(), !esatta);
        QCOMPARE(s->Text1->isEnabled(), !esatta);
        QCOMPARE(avanti(s)->isEnabled(), esatta);
        QCOMPARE((s->focusWidget() == avanti(s)), esatta);
        if (esatta) {
            // Neither the box nor "a&scolta" reacts until "avanti".
            QTest::mouseClick(s->Command1, Qt::LeftButton);
            // The disabled button asks for no sound.
            QVERIFY(amb->suoni.attesi.isEmpty());
        } else {
            QCOMPARE(s->focusWidget(), s->Text1);
            // After a wrong answer the box keeps the typed text and the focus, so the child can
            // correct it.
            QCOMPARE(s->Text1->text(), scritto);
            s->Command1->click();
            // Listening still works after a wrong answer: one sound per ten plus one per unit, so
            // 14 gives 1 + 4 = 5.
            QCOMPARE(amb->suoni.attesi.size(), numero / 10 + numero % 10);
        }
    }

    // "avanti": the colour and the number drawn, the box back and empty, the focus on
    // "a&scolta" so the next step is to listen.
    void avantiProssimoNumero() {
        SchedaSuoniComponi* s = mostra("Form27", 3);
        amb->caso.pseudo = false;
        // The success sound takes one draw, scripted here as 3.
        estrai(*amb, {{3, 4}});
        rispondi(s, "TRE");
        // On Form27 a right answer ends with si4.wav.
        QVERIFY(amb->suoni.suonati.last().endsWith("suoni/si4.wav"));
        const uint32_t sfondo = colore(*amb, 2);
        // The next item's colour 2 and number 11, taken when avanti is pressed.
        estrai(*amb, {{2, 18}, {11, 21}});
        const int prima = amb->caso.estratti;
        // Return on the focused avanti presses it.
        QTest::keyClick(avanti(s), Qt::Key_Return);
        QCOMPARE(amb->caso.estratti - prima, 2);
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(int(Stato().NumeroCorrente), 11);
        QVERIFY(s->Text1->isEnabled());
        QVERIFY(s->Text1->text().isEmpty());
        QVERIFY(s->Command1->isEnabled());
        QCOMPARE(s->focusWidget(), s->Command1);
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(amb->suoni.attesi.isEmpty());
    }

    void completamentoGuidato() {
        auto& st = Stato();
        // A guided run with one required exercise under key 23.zev, so a single right answer
        // completes it.
        st.GuidaAttiva = termini::Vero;
        finti::PreparaAlunno();
        st.EserciziRichiesti = 1;
        st.ChiaveEsercizio = "23.zev";
        estrai(*amb, {{0, 18}, {8, 21}});
        // The callback calls segnaAvviataDaRiga on the screen that mostra creates. The QPointer
        // clears itself when that screen is deleted, which the last check relies on.
        QPointer<Schermo> s = schermi::mostra(
            "Form23", [](Schermo* x) { static_cast<SchedaEsercizio*>(x)->segnaAvviataDaRiga(); });
        rispondi(s, "8");
        avanti(s)->click();
        // Completing the run leaves FormBarre2 as the only screen open and writes eseguito23.zev.
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre2"});
        QVERIFY(!amb->leggiDalDisco("eseguito23.zev").isEmpty());
        // The screen is gone once the pending events have run, which the QPointer shows.
        QCoreApplication::processEvents();
        QVERIFY(!s);
    }
};

PROVA_MAIN(TestSuoniComponi)
#include "test_suoni_componi.moc"
