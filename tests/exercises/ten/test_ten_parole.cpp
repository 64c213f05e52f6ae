// The number-word buttons: partner of ten, compose and decompose the teens.

#include <QPlainTextEdit>
#include <memory>

#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/ten/SchedaParole.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"

using namespace supporto;

namespace {

// The item draws of each screen: U(11) from 0, or U(9) from 1.
int quanti(const QString& nome) {
    // Form02 draws its item among 11 values (ZERO to DIECI), Form06 and Form07 among 9; this count
    // is the second number of each pair given to estrai, so a scripted draw uses the screen's own
    // range.
    return nome == "Form02" ? 11 : 9;
}
int base(const QString& nome) {
    // The item is the draw plus this base: on Form02 item 3 is draw 3, on Form07 item 9
    // (DICIANNOVE) is draw 8.
    return nome == "Form02" ? 0 : 1;
}

}  // namespace

// Drives Form02, Form06 and Form07 through SchedaParole, with every draw queued ahead by estrai
// before the screen or avanti takes it.
class TestParole : public ProvaSchermi {
    Q_OBJECT
    // Shows the screen with the item n (the word, or the units of the teen).
    SchedaParole* mostra(const QString& nome, int n) {
        // Queues colour draw 0 of 18 and then the item draw, before the screen is created, so its
        // load takes them in that order; for Form06 with n = 5 the item draw is 4 of 9.
        estrai(*amb, {{0, 18}, {n - base(nome), quanti(nome)}});
        return qobject_cast<SchedaParole*>(schermi::mostra(nome));
    }
    static QPushButton* bottone(SchedaParole* f, int i) {
        // Buttons are indexed by the digit they stand for; a slot the screen lacks is null, as
        // Form06's 0 and 10, so callers check before use.
        return f->Bottone[static_cast<size_t>(i)];
    }
    // The question always sits in EtNumero[0]; Form06 and Form07 write the answer in EtNumero[1],
    // while Form02 rewrites EtNumero[0].
    static QString domanda(SchedaParole* f) { return f->EtNumero[0]->text(); }

    // Each test shows its screen with pseudo off and switches it on only after the load, turning
    // it off again before queuing the draws avanti takes.
    void prepara() override { amb->caso.pseudo = false; }

  private slots:
    // The colour first, then the item, drawn again while it is the previous one (0 at
    // the start): ZERO never comes first.
    void primaDomanda_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("estratti");
        QTest::addColumn<QString>("domanda");
        QTest::newRow("Form02 ZERO drawn again")
            << "Form02" << QList<int>{0, 0, 3} << "TRE   E _______\nDIVENTANO DIECI ";
        QTest::newRow("Form02 DIECI")
            << "Form02" << QList<int>{10} << "DIECI   E _______\nDIVENTANO DIECI ";
        QTest::newRow("Form06 one may come first") << "Form06" << QList<int>{0} << "DIECI   UNO";
        QTest::newRow("Form06 three") << "Form06" << QList<int>{2} << "DIECI   TRE";
        QTest::newRow("Form07 nineteen") << "Form07" << QList<int>{8} << "DICIANNOVE";
        QTest::newRow("Form07 eleven") << "Form07" << QList<int>{0} << "UNDICI";
    }
    void primaDomanda() {
        QFETCH(QString, nome);
        QFETCH(QList<int>, estratti);
        QFETCH(QString, domanda);
        // Expected background for colour draw 7, read before the draw counter is reset.
        const uint32_t sfondo = colore(*amb, 7);
        // Reset so that the count checked below holds only this screen's draws.
        amb->caso.estratti = 0;
        estrai(*amb, {{7, 18}});
        // Each value is queued with the screen's range; in the Form02 ZERO row the two zeros
        // repeat the starting previous item 0 and are drawn again, so TRE comes from the third
        // item draw.
        for (int k : estratti) estrai(*amb, {{k, quanti(nome)}});
        auto* f = qobject_cast<SchedaParole*>(schermi::mostra(nome));
        QVERIFY(f);
        QCOMPARE(f->metaObject()->className(), qPrintable(nome));
        // One colour draw plus every item draw, rejected repeats included: 1 + 3 = 4 in the ZERO
        // row.
        QCOMPARE(amb->caso.estratti, 1 + estratti.size());
        QCOMPARE(f->sfondo(), sfondo);
        QCOMPARE(this->domanda(f), domanda);
        // Only Form06 and Form07 have the answer label, and it is empty until a word is pressed.
        if (nome != "Form02") QVERIFY(f->EtNumero[1]->text().isEmpty());
        QVERIFY(!avanti(f)->isEnabled());
        QCOMPARE(avanti(f)->text(), QString("a&vanti"));
    }

    // Captions, colours and the instruction box of each screen.
    void disegno() {
        auto* f2 = mostra("Form02", 4);
        const QStringList parole{"ZERO", "UNO",   "DUE",  "TRE",  "QUATTRO", "CINQUE",
                                 "SEI",  "SETTE", "OTTO", "NOVE", "DIECI"};
        for (int i = 0; i <= 10; ++i) QCOMPARE(bottone(f2, i)->text(), parole[i]);
        QCOMPARE(qobject_cast<QLineEdit*>(f2->Text1)->text(), QString("Componi il numero"));
        // Form02 has no answer label: its answer replaces the question text.
        QVERIFY(!f2->EtNumero[1]);
        QCOMPARE(f2->twips(bottone(f2, 0)).size(), QSizeF(1815, 645));
        QCOMPARE(f2->twips(f2->EtNumero[0]).size(), QSizeF(6975, 975));
        // Unloaded before the next screen is shown.
        f2->scarica();

        auto* f6 = mostra("Form06", 4);
        const QStringList dieci{"UNDICI", "DODICI",      "TREDICI",  "QUATTORDICI", "QUINDICI",
                                "SEDICI", "DICIASSETTE", "DICIOTTO", "DICIANNOVE"};
        // Form06 has no ZERO or DIECI button; slots 1 to 9 carry the teens, slot i being ten plus
        // i.
        QVERIFY(!bottone(f6, 0) && !bottone(f6, 10));
        for (int i = 1; i <= 9; ++i) QCOMPARE(bottone(f6, i)->text(), dieci[i - 1]);
        QCOMPARE(f6->twips(bottone(f6, 1)).size(), QSizeF(2500, 645));
        QCOMPARE(f6->EtNumero[0]->palette().color(QPalette::WindowText),
                 controlli::ColoreVB(0x808080));
        QCOMPARE(qobject_cast<QPlainTextEdit*>(f6->Text1)->toPlainText(),
                 QString("Componi la parola prima decine poi unità"));
        // Row 7 of the word table holds the tens word, the units word and the teen they make.
        QCOMPARE(f6->TabellaParole[7][1], QString("DIECI"));
        QCOMPARE(f6->TabellaParole[7][2], QString("SETTE"));
        QCOMPARE(f6->TabellaParole[7][3], QString("DICIASSETTE"));
        f6->scarica();

        auto* f7 = mostra("Form07", 4);
        for (int i = 1; i <= 9; ++i) QCOMPARE(bottone(f7, i)->text(), parole[i]);
        QCOMPARE(bottone(f7, 10)->text(), QString("DIECI"));
        // The DIECI button's background is compared as the raw value, while the label's text
        // colour is compared after ColoreVB converts the same value for the palette.
        QCOMPARE(controlli::Sfondo(bottone(f7, 10)), 0x0000FFu);
        QCOMPARE(f7->EtNumero[0]->palette().color(QPalette::WindowText),
                 controlli::ColoreVB(0x0000FF));
        // DIECI at the end of the last row, after NOVE.
        const QRectF nove = f7->twips(bottone(f7, 9));
        // DIECI sits on NOVE's row, to its right.
        const QRectF d = f7->twips(bottone(f7, 10));
        QCOMPARE(d.top(), nove.top());
        QVERIFY(d.left() > nove.right());
    }

    // A right answer: the finished words, every word button off, "avanti" on with the
    // focus; a wrong one changes nothing but the count.
    void risposte_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("premuti");
        QTest::addColumn<int>("esatti");
        QTest::addColumn<int>("errati");
        QTest::addColumn<QString>("risposta");  // EtNumero(0) for Form02, else EtNumero(1)
        // On Form02 the right button is the partner that makes ten with the item: 3 goes with 7, 5
        // with 5, 10 with 0.
        QTest::newRow("Form02 TRE and SETTE")
            << "Form02" << 3 << QList<int>{7} << 1 << 0 << "TRE E SETTE\n DIVENTANO DIECI ";
        QTest::newRow("Form02 CINQUE and CINQUE")
            << "Form02" << 5 << QList<int>{5} << 1 << 0 << "CINQUE E CINQUE\n DIVENTANO DIECI ";
        // DIECI with DIECI is wrong, then ZERO is right: one of each, and only the right press
        // rewrites the text.
        QTest::newRow("Form02 DIECI and ZERO after a wrong one")
            << "Form02" << 10 << QList<int>{10, 0} << 1 << 1 << "DIECI E ZERO\n DIVENTANO DIECI ";
        // Both presses miss ten, so there are two wrong answers and the question text stays as
        // shown.
        QTest::newRow("Form02 wrong")
            << "Form02" << 3 << QList<int>{3, 8} << 0 << 2 << "TRE   E _______\nDIVENTANO DIECI ";
        QTest::newRow("Form06 TREDICI") << "Form06" << 3 << QList<int>{3} << 1 << 0 << "TREDICI";
        // Form06 is right only on the button equal to the item; wrong presses leave the answer
        // label empty.
        QTest::newRow("Form06 wrong") << "Form06" << 3 << QList<int>{4, 9} << 0 << 2 << "";
        // Form07 builds the teen in two presses: DIECI alone is written and counts nothing, then
        // the unit finishes the word on a second line.
        QTest::newRow("Form07 DIECI then TRE")
            << "Form07" << 3 << QList<int>{10, 3} << 1 << 0 << "DIECI   TRE\nTREDICI";
        // A unit pressed before DIECI counts wrong and writes nothing.
        QTest::newRow("Form07 a unit before DIECI")
            << "Form07" << 3 << QList<int>{3} << 0 << 1 << "";
        // A second DIECI counts wrong and keeps the DIECI already written.
        QTest::newRow("Form07 DIECI twice")
            << "Form07" << 3 << QList<int>{10, 10} << 0 << 1 << "DIECI";
        // A wrong unit counts wrong but keeps DIECI, so the right unit still completes the word:
        // one right, one wrong.
        QTest::newRow("Form07 wrong unit keeps DIECI, then right")
            << "Form07" << 9 << QList<int>{10, 8, 9} << 1 << 1 << "DIECI   NOVE\nDICIANNOVE";
        // DIECI alone is neither right nor wrong, so avanti stays off and every button stays on.
        QTest::newRow("Form07 DIECI alone") << "Form07" << 1 << QList<int>{10} << 0 << 0 << "DIECI";
    }
    void risposte() {
        QFETCH(QString, nome);
        QFETCH(int, n);
        QFETCH(QList<int>, premuti);
        QFETCH(int, esatti);
        QFETCH(int, errati);
        QFETCH(QString, risposta);
        SchedaParole* f = mostra(nome, n);
        amb->caso.pseudo = true;
        const int suoniPrima = amb->suoni.suonati.size();
        for (int i : premuti) QTest::mouseClick(bottone(f, i), Qt::LeftButton);
        // A positive count is shown with a leading blank, as " 1", and zero as "0"; no row here
        // has more than one right answer.
        QCOMPARE(testo(f, "EtichettaEsatti"), esatti ? QString(" 1") : QString("0"));
        QCOMPARE(testo(f, "EtichettaErrati"), errati ? termini::TestoNumero(errati) : QString("0"));
        // One sound per judged press; the first DIECI on Form07 plays none, so the DIECI-then-TRE
        // row adds one sound.
        QCOMPARE(amb->suoni.suonati.size() - suoniPrima, esatti + errati);
        QCOMPARE(f->EtNumero[nome == "Form02" ? 0 : 1]->text(), risposta);
        // avanti is on, and holds the focus, exactly when the item was answered right.
        QCOMPARE(avanti(f)->isEnabled(), esatti == 1);
        QCOMPARE(f->focusWidget() == avanti(f), esatti == 1);
        // Null slots are skipped; every present button is off after a right answer and still on
        // after only wrong ones.
        for (QPushButton* b : f->Bottone)
            if (b) QCOMPARE(b->isEnabled(), esatti == 0);
    }

    // A digit presses its button while it is there and enabled, exactly as a click;
    // the key goes on and the instruction box keeps its text.
    void tasti_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<int>("esatti");
        QTest::addColumn<int>("errati");
        // A digit d presses Bottone[d]: with item TRE, 7 is the partner of ten, while 0 presses
        // ZERO, a wrong partner.
        QTest::newRow("Form02 7 answers TRE") << "Form02" << 3 << "7" << 1 << 0;
        QTest::newRow("Form02 0 presses ZERO") << "Form02" << 3 << "0" << 0 << 1;
        // The letter does nothing and 0 presses ZERO, the partner of DIECI.
        QTest::newRow("Form02 0 answers DIECI") << "Form02" << 10 << "a0" << 1 << 0;
        // Once right, the buttons are off, so the other sevens press nothing.
        QTest::newRow("Form02 digits after the answer press nothing")
            << "Form02" << 3 << "7777" << 1 << 0;
        QTest::newRow("Form02 letters and signs nothing") << "Form02" << 3 << "a <=+" << 0 << 0;
        QTest::newRow("Form06 3 presses TREDICI") << "Form06" << 3 << "3" << 1 << 0;
        // Form06 has no button 0, so the key presses nothing.
        QTest::newRow("Form06 0 presses nothing") << "Form06" << 3 << "0" << 0 << 0;
        QTest::newRow("Form07 0 presses nothing") << "Form07" << 3 << "0" << 0 << 0;
        QTest::newRow("Form07 a unit before DIECI") << "Form07" << 3 << "3" << 0 << 1;
        // Wrong presses leave the buttons on, so each of the four digits is judged and counted.
        QTest::newRow("Form06 wrong ones count") << "Form06" << 3 << "1245" << 0 << 4;
    }
    void tasti() {
        QFETCH(QString, nome);
        QFETCH(int, n);
        QFETCH(QString, tasti);
        QFETCH(int, esatti);
        QFETCH(int, errati);
        SchedaParole* f = mostra(nome, n);
        amb->caso.pseudo = true;
        // Text1 is a QLineEdit on Form02 and a QPlainTextEdit on the other screens.
        const QString consegna = nome == "Form02"
                                     ? qobject_cast<QLineEdit*>(f->Text1)->text()
                                     : qobject_cast<QPlainTextEdit*>(f->Text1)->toPlainText();
        f->Text1->setFocus();
        // The keys go to the instruction box; the box text is compared afterwards to show the
        // digits were taken as presses, not typed in.
        QTest::keyClicks(f->Text1, tasti);
        QCOMPARE(testo(f, "EtichettaEsatti"), esatti ? termini::TestoNumero(esatti) : QString("0"));
        QCOMPARE(testo(f, "EtichettaErrati"), errati ? termini::TestoNumero(errati) : QString("0"));
        const QString dopo = nome == "Form02"
                                 ? qobject_cast<QLineEdit*>(f->Text1)->text()
                                 : qobject_cast<QPlainTextEdit*>(f->Text1)->toPlainText();
        QCOMPARE(dopo, consegna);
    }

    // The key preview sees keys wherever the focus is, and a held key repeats.
    void tastoTenuto() {
        SchedaParole* f = mostra("Form06", 3);
        amb->caso.pseudo = true;
        bottone(f, 5)->setFocus();
        // Presses of 8 with no release stand for a held key; though the focus is on button 5, each
        // one presses DICIOTTO and counts wrong.
        for (int i = 0; i < 5; ++i)
            QTest::sendKeyEvent(QTest::KeyAction::Press, bottone(f, 5), Qt::Key_8, '8', {});
        QCOMPARE(testo(f, "EtichettaErrati"), QString(" 5"));
        // The key 3 then presses TREDICI, the right word, from the instruction box.
        QTest::keyClick(f->Text1, Qt::Key_3);
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    }

    // "avanti": a new item, never the one just answered; the word buttons back on.
    void avantiSenzaRipetere_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("giusto");
        QTest::addColumn<QList<int>>("estratti");
        QTest::addColumn<QString>("domanda");
        // After TRE the draws 3 and 3 repeat the item and are drawn again, and 0 gives ZERO;
        // Form06 rejects draw 4 (item 5) and takes UNO; Form07 rejects draw 1 (item 2) three times
        // and takes DICIANNOVE.
        QTest::newRow("Form02") << "Form02" << 3 << 7 << QList<int>{3, 3, 0}
                                << "ZERO   E _______\nDIVENTANO DIECI ";
        QTest::newRow("Form06") << "Form06" << 5 << 5 << QList<int>{4, 0} << "DIECI   UNO";
        QTest::newRow("Form07") << "Form07" << 2 << 2 << QList<int>{1, 1, 1, 8} << "DICIANNOVE";
    }
    void avantiSenzaRipetere() {
        QFETCH(QString, nome);
        QFETCH(int, n);
        QFETCH(int, giusto);
        QFETCH(QList<int>, estratti);
        QFETCH(QString, domanda);
        SchedaParole* f = mostra(nome, n);
        amb->caso.pseudo = true;
        // Form07 needs DIECI before the unit for the answer to be right.
        if (nome == "Form07") QTest::mouseClick(bottone(f, 10), Qt::LeftButton);
        QTest::mouseClick(bottone(f, giusto), Qt::LeftButton);
        QVERIFY(avanti(f)->isEnabled());
        amb->caso.pseudo = false;
        const int prima = amb->caso.estratti;
        // avanti draws a colour too, so the count grows by one plus the item draws.
        estrai(*amb, {{1, 18}});
        for (int k : estratti) estrai(*amb, {{k, quanti(nome)}});
        // Space on the focused avanti activates it as a click would.
        QTest::keyClick(avanti(f), Qt::Key_Space);
        QCOMPARE(amb->caso.estratti - prima, 1 + estratti.size());
        QCOMPARE(this->domanda(f), domanda);
        QVERIFY(!avanti(f)->isEnabled());
        for (QPushButton* b : f->Bottone)
            if (b) QVERIFY(b->isEnabled());
        if (nome != "Form02") QVERIFY(f->EtNumero[1]->text().isEmpty());
        // The focus leaves the disabled "avanti" for the instruction box, where keys do
        // nothing but the digits.
        QCOMPARE(f->focusWidget(), f->Text1);
    }

    // Guided mode asking for one exercise: the single right answer reaches it, yet the screen
    // stays open until avanti, which opens FormBarre0 and writes eseguito07.zev.
    void fineGuidata() {
        auto& st = Stato();
        st.GuidaAttiva = termini::Vero;
        finti::PreparaAlunno();
        st.EserciziRichiesti = 1;
        st.ChiaveEsercizio = "07.zev";
        // Colour 0, then draw 5 of 9, which on Form07 is item 6, SEDICI.
        estrai(*amb, {{0, 18}, {5, 9}});
        auto* f = qobject_cast<SchedaParole*>(schermi::mostra(
            "Form07", [](Schermo* s) { static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga(); }));
        amb->caso.pseudo = true;
        // DIECI by click and then 6 by key make SEDICI.
        QTest::mouseClick(bottone(f, 10), Qt::LeftButton);
        QTest::keyClick(f->Text1, Qt::Key_6);
        QCOMPARE(finti::NomiAperti(), QStringList{"Form07"});
        avanti(f)->click();
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre0"});
        // The file begins with the lines " 1 " and " 0 ", which here match one right and no wrong
        // answer.
        QVERIFY(amb->leggiDalDisco("eseguito07.zev").startsWith(" 1 \r\n 0 \r\n"));
    }
};

PROVA_MAIN(TestParole)
#include "test_ten_parole.moc"
