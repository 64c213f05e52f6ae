// The neighbours of a number: the number between, after, before or missing, typed
// into one big box and judged on the press of Enter.

#include <QPlainTextEdit>
#include <memory>

#include "Prove.h"
#include "SupportoOrdine.h"
#include "app/SchedeEsercizi.h"
#include "platform/Controlli.h"

using namespace supporto;

namespace {

// The answer box is looked up by object name, and the callers use it without a null check.
QLineEdit* text2(Schermo* s) {
    return s->controllo<QLineEdit>(QStringLiteral("Text2"));
}
// This returns null when the screen has no label of that name; disposizione relies on that for
// Label3 on Form38 and Form39.
QLabel* etichetta(Schermo* s, const char* nome) {
    return s->controllo<QLabel>(QString::fromLatin1(nome));
}

// Types the text and presses Enter over the answer box.
void inviaRisposta(Schermo* s, const QString& t) {
    // keyClicks sends one key event per character, so every character goes through the box's own
    // key handling before Return judges the answer.
    QTest::keyClicks(text2(s), t);
    QTest::keyClick(text2(s), Qt::Key_Return);
}

}  // namespace

// Tests of the neighbour screens Form37 to Form40: their layout, the number asked and the
// neighbours shown, how the typed text is read and judged, the keys that judge nothing, "avanti",
// the reset and the guided end.
class TestVicini : public ProvaSchermi {
    Q_OBJECT
    // The colour, then the screen's own draws.
    Schermo* mostra(const QString& nome, const Estrazioni& e) {
        // Every screen draws its colour out of 18 first, so a colour draw of 0 is queued ahead of
        // the screen's own draws. Draws are taken in the order they are queued.
        estrai(*amb, Estrazioni{{0, 18}} + e);
        return schermi::mostra(nome);
    }

    // The base hook is overridden so that these tests register the exercise screens through
    // RegistraEsercizi.
    void registra() override { RegistraEsercizi(); }

  private slots:
    void disposizione_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QString>("consegna");
        QTest::addColumn<bool>("multiriga");
        QTest::addColumn<QRectF>("rettangoloConsegna");
        // The answer box and the neighbour boxes all share the top `alto`. Form38 puts the answer
        // right of Label4 (5640 against 3120), while Form39 puts it left (3120 against 5760).
        QTest::addColumn<double>("label3");  // left edge; negative when there is none
        QTest::addColumn<double>("text2");
        QTest::addColumn<double>("label4");
        QTest::addColumn<double>("alto");
        QTest::newRow("Form37") << "Form37"
                                << "Trova il numero in mezzo" << true << QRectF(120, 840, 975, 1005)
                                << 1440.0 << 3720.0 << 6240.0 << 840.0;
        QTest::newRow("Form38") << "Form38"
                                << "Trova il numero che segue" << false
                                << QRectF(240, 480, 2655, 285) << -1.0 << 5640.0 << 3120.0 << 480.0;
        QTest::newRow("Form39") << "Form39"
                                << "Trova il numero che precede" << false
                                << QRectF(240, 480, 2655, 285) << -1.0 << 3120.0 << 5760.0 << 480.0;
        QTest::newRow("Form40") << "Form40"
                                << "Trova il numero in mezzo" << true << QRectF(120, 840, 975, 1005)
                                << 1440.0 << 3720.0 << 6240.0 << 840.0;
    }
    void disposizione() {
        QFETCH(QString, schermo);
        QFETCH(QString, consegna);
        QFETCH(bool, multiriga);
        QFETCH(QRectF, rettangoloConsegna);
        QFETCH(double, label3);
        QFETCH(double, text2);
        QFETCH(double, label4);
        QFETCH(double, alto);
        auto* s = static_cast<SchedaEsercizio*>(schermi::mostra(schermo));
        QCOMPARE(s->metaObject()->className(), qPrintable(schermo));
        QCOMPARE(s->BottoneAvanti->text(), QString("avanti"));
        QCOMPARE(controlli::Sfondo(s->BottoneAvanti), 0xE0E0E0u);
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio          "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni           "));
        QCOMPARE(s->mnuEsci->text(), QString("&Esci"));

        // Text1 is fetched as a plain QWidget because its class differs: a QPlainTextEdit for the
        // instruction on several lines (Form37, Form40) and a QLineEdit for one line.
        QWidget* t1 = s->controllo<QWidget>("Text1");
        QCOMPARE(s->twips(t1), rettangoloConsegna);
        if (multiriga) {
            auto* p = qobject_cast<QPlainTextEdit*>(t1);
            QVERIFY(p);
            QCOMPARE(p->toPlainText(), consegna);
        } else {
            auto* l = qobject_cast<QLineEdit*>(t1);
            QVERIFY(l);
            QCOMPARE(l->text(), consegna);
        }
        QLineEdit* t2 = ::text2(s);
        // The answer box is always 2415 by 2085 twips; only its left edge and its top change from
        // row to row.
        QCOMPARE(s->twips(t2), QRectF(text2, alto, 2415, 2085));
        QCOMPARE(controlli::Sfondo(t2), 0xC0FFFFu);
        QCOMPARE(t2->font().family(), QString("Arial"));
        QVERIFY(t2->font().bold());
        QVERIFY(t2->alignment() & Qt::AlignHCenter);
        QVERIFY(t2->text().isEmpty());
        QVERIFY(t2->isEnabled());
        // The answer box holds the focus as soon as the screen opens, so typing goes straight into
        // it.
        QCOMPARE(s->focusWidget(), t2);

        QLabel* l4 = etichetta(s, "Label4");
        QCOMPARE(s->twips(l4), QRectF(label4, alto, 2205, 2085));
        QLabel* l3 = etichetta(s, "Label3");
        if (label3 < 0) {
            QVERIFY(!l3);
        } else {
            QCOMPARE(s->twips(l3), QRectF(label3, alto, 2205, 2085));
        }
        // Both labels are checked the same way; a missing Label3 is skipped.
        for (QLabel* l : {l3, l4}) {
            if (!l) continue;
            QCOMPARE(controlli::Sfondo(l), 0xFFFFFFu);
            QCOMPARE(l->frameShape(), QFrame::Box);
            // A pixel 4 pixels in from the bottom-right corner is sampled from the label's actual
            // rendering. This shows that the inside of the Box frame is painted white, not only
            // set white in the palette.
            const QImage img = l->grab().toImage();
            QCOMPARE(QColor(img.pixel(img.width() - 4, img.height() - 4)), QColor(Qt::white));
            QVERIFY(l->alignment() & Qt::AlignHCenter);
            QCOMPARE(l->font().family(), QString("Arial"));
        }
        // Nothing of the frame lies over the row or under "avanti".
        QCOMPARE(
            sovrapposti(s, {s->BottoneAvanti}, {t2, l4, s->ComandoIconaSi, s->EtichettaEsatti}),
            QString());
    }

    // The colour first, then Form40's mode, then the number; both neighbours are
    // written in every mode and a hidden one leaves its place empty.
    void domanda_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<int>("corrente");
        QTest::addColumn<QString>("sinistra");  // "-" when the screen has no Label3
        QTest::addColumn<bool>("vediSinistra");
        QTest::addColumn<QString>("destra");
        QTest::addColumn<bool>("vediDestra");
        // Form37 asks one more than its draw, with both neighbours shown: a draw of 0 asks 1 (0
        // and 2), and a draw of 18 asks 19.
        QTest::newRow("Form37 lowest")
            << "Form37" << Estrazioni{{0, 19}} << 1 << "0" << true << "2" << true;
        QTest::newRow("Form37 highest")
            << "Form37" << Estrazioni{{18, 19}} << 19 << "18" << true << "20" << true;
        // Form38 asks draw + 1 and shows the number before it; Form39 asks the draw itself and
        // shows the number after it.
        QTest::newRow("Form38 0 shown for 1")
            << "Form38" << Estrazioni{{0, 20}} << 1 << "-" << false << "0" << true;
        QTest::newRow("Form38 19 shown for 20")
            << "Form38" << Estrazioni{{19, 20}} << 20 << "-" << false << "19" << true;
        QTest::newRow("Form39 1 shown for 0")
            << "Form39" << Estrazioni{{0, 20}} << 0 << "-" << false << "1" << true;
        QTest::newRow("Form39 20 shown for 19")
            << "Form39" << Estrazioni{{19, 20}} << 19 << "-" << false << "20" << true;
        // Form40 draws its mode out of 3 before the number: 0 shows both neighbours, 1 hides the
        // right one, and 2 hides the left one. In every mode both labels still get their text.
        QTest::newRow("Form40 mode 0, 20 between 19 and 21")
            << "Form40" << Estrazioni{{0, 3}, {19, 20}} << 20 << "19" << true << "21" << true;
        QTest::newRow("Form40 mode 1, 1 after 0")
            << "Form40" << Estrazioni{{1, 3}, {0, 20}} << 1 << "0" << true << "2" << false;
        QTest::newRow("Form40 mode 2, 20 before 21")
            << "Form40" << Estrazioni{{2, 3}, {19, 20}} << 20 << "19" << false << "21" << true;
    }
    void domanda() {
        QFETCH(QString, schermo);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(int, corrente);
        QFETCH(QString, sinistra);
        QFETCH(bool, vediSinistra);
        QFETCH(QString, destra);
        QFETCH(bool, vediDestra);
        // The expected colour for draw 7 is computed first; then that draw is queued ahead of the
        // row's draws.
        const uint32_t sfondo = colore(*amb, 7);
        estrai(*amb, Estrazioni{{7, 18}} + estrazioni);
        const int prima = amb->caso.estratti;
        Schermo* s = schermi::mostra(schermo);
        // Opening takes exactly one colour draw plus the row's draws, and no more.
        QCOMPARE(amb->caso.estratti - prima, 1 + estrazioni.size());
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(Stato().NumeroCorrente, corrente);
        if (sinistra != "-") {
            QCOMPARE(etichetta(s, "Label3")->text(), sinistra);
            // isVisibleTo(s) judges visibility relative to the screen, so the check holds even
            // when the screen itself is not on display.
            QCOMPARE(etichetta(s, "Label3")->isVisibleTo(s), vediSinistra);
        }
        QCOMPARE(etichetta(s, "Label4")->text(), destra);
        QCOMPARE(etichetta(s, "Label4")->isVisibleTo(s), vediDestra);
    }

    // The whole text read as a leading number and compared exactly.
    void controllo_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("esatta");
        const Estrazioni sette{{6, 20}};  // Form38 asks for 7 after 6
        // Leading blanks, leading zeros, a plus sign, a zero decimal part and trailing letters all
        // still read as 7.
        QTest::newRow("7") << "Form38" << sette << "7" << true;
        QTest::newRow("blank 7") << "Form38" << sette << " 7" << true;
        QTest::newRow("07") << "Form38" << sette << "07" << true;
        QTest::newRow("7.0") << "Form38" << sette << "7.0" << true;
        QTest::newRow("7 and a letter") << "Form38" << sette << "7a" << true;
        QTest::newRow("+7") << "Form38" << sette << "+7" << true;
        // A nonzero decimal part, extra digits, a minus sign and a leading letter do not read as
        // 7.
        QTest::newRow("7.5") << "Form38" << sette << "7.5" << false;
        QTest::newRow("71") << "Form38" << sette << "71" << false;
        QTest::newRow("-7") << "Form38" << sette << "-7" << false;
        QTest::newRow("a 7") << "Form38" << sette << "a7" << false;
        // 65543 is 7 + 65536, and it is judged wrong; so is a run of 400 nines.
        QTest::newRow("7 plus 2^16") << "Form38" << sette << "65543" << false;
        QTest::newRow("too long for any number")
            << "Form38" << sette << QString(400, QLatin1Char('9')) << false;
        // Blanks between digits are skipped: "1 7" reads as 17, the number Form37 asks for a draw
        // of 16.
        QTest::newRow("1 blank 7 reads 17") << "Form37" << Estrazioni{{16, 19}} << "1 7" << true;
        // 1 is shown: the answer is 0, and a text without a number reads as 0.
        QTest::newRow("letters read 0") << "Form39" << Estrazioni{{0, 20}} << "abc" << true;
        QTest::newRow("a blank reads 0") << "Form39" << Estrazioni{{0, 20}} << " " << true;
        QTest::newRow("Form40 21 shown, 20 asked")
            << "Form40" << Estrazioni{{2, 3}, {19, 20}} << "20" << true;
        QTest::newRow("Form40 not the shown 21")
            << "Form40" << Estrazioni{{2, 3}, {19, 20}} << "21" << false;
    }
    void controllo() {
        QFETCH(QString, schermo);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, scritto);
        QFETCH(bool, esatta);
        auto* s = static_cast<SchedaEsercizio*>(mostra(schermo, estrazioni));
        QLineEdit* t = text2(s);
        inviaRisposta(s, scritto);
        // After a right answer the box shows the answer. The box is disabled, and "avanti" is
        // enabled and takes the focus, so the next Enter goes on.
        QCOMPARE(t->text(), scritto);  // Enter reaches the box, and so does every key
        QCOMPARE(amb->suoni.suonati.size(), 1);
        if (esatta) {
            QCOMPARE(esatti(s), QString(" 1"));
            QCOMPARE(errati(s), QString("0"));
            QVERIFY(!t->isEnabled());
            QVERIFY(s->BottoneAvanti->isEnabled());
            QCOMPARE(s->focusWidget(), s->BottoneAvanti);
            QVERIFY(s->ComandoIconaSi->isVisibleTo(s));
            QVERIFY(!s->ComandoIconaNo->isVisibleTo(s));
        } else {
            QCOMPARE(esatti(s), QString("0"));
            QCOMPARE(errati(s), QString(" 1"));
            QVERIFY(t->isEnabled());
            QCOMPARE(s->focusWidget(), t);
            QVERIFY(!s->BottoneAvanti->isEnabled());
            // After a wrong answer the box stays enabled and keeps the focus for another try, with
            // the same text still in it.
            QVERIFY(amb->suoni.suonati.last().endsWith("/suoni/no.wav"));
            // Every wrong Enter counts.
            QTest::keyClick(t, Qt::Key_Return);
            QCOMPARE(errati(s), QString(" 2"));
        }
    }

    // Enter over an empty box, and keys other than Enter, judge nothing.
    void nienteSenzaInvio() {
        // A draw of 4 makes Form37 ask 5, which the typed "5" answers.
        Schermo* s = mostra("Form37", {{4, 19}});
        // Neither Return nor the keypad's Enter judges an empty box, and neither plays a sound.
        QTest::keyClick(text2(s), Qt::Key_Return);
        QTest::keyClick(text2(s), Qt::Key_Enter);
        QTest::keyClicks(text2(s), "5");
        QCOMPARE(esatti(s), QString("0"));
        QCOMPARE(errati(s), QString("0"));
        QVERIFY(amb->suoni.suonati.isEmpty());
        // Once the box holds text, the keypad's Enter judges it.
        QTest::keyClick(text2(s), Qt::Key_Enter);  // the keypad's Enter judges as well
        QCOMPARE(esatti(s), QString(" 1"));
    }

    // The instruction takes no key, and typing there answers nothing.
    void consegnaSenzaTasti_data() {
        QTest::addColumn<QString>("schermo");
        QTest::newRow("several lines") << "Form40";
        QTest::newRow("one line") << "Form39";
    }
    void consegnaSenzaTasti() {
        QFETCH(QString, schermo);
        Schermo* s = schermi::mostra(schermo);
        QWidget* t1 = s->controllo<QWidget>("Text1");
        // This reads the instruction whichever class it is. The static_cast relies on Text1 being
        // a QLineEdit whenever it is not a QPlainTextEdit, as disposizione checks.
        auto leggi = [t1] {
            if (auto* p = qobject_cast<QPlainTextEdit*>(t1)) return p->toPlainText();
            return static_cast<QLineEdit*>(t1)->text();
        };
        const QString prima = leggi();
        // The focus is forced onto the instruction, so the keys reach it directly and not the
        // answer box.
        t1->setFocus();
        QTest::keyClicks(t1, "12 x");
        QTest::keyClick(t1, Qt::Key_Return);
        QTest::keyClick(t1, Qt::Key_Backspace);
        QCOMPARE(leggi(), prima);
        QCOMPARE(esatti(s), QString("0"));
        QCOMPARE(errati(s), QString("0"));
    }

    // Answered: the box shows the answer and takes nothing until "avanti", which
    // empties it, makes the next item with a new colour and gives it the focus.
    void avanti() {
        // Form40 opens in mode 0 with a draw of 9, so it asks 10.
        auto* s = static_cast<SchedaEsercizio*>(mostra("Form40", {{0, 3}, {9, 20}}));
        inviaRisposta(s, "10");
        // The box is disabled after the right answer, so the extra "3" is not added.
        QTest::keyClicks(text2(s), "3");
        QCOMPARE(text2(s)->text(), QString("10"));
        // The next item gets colour 12, mode 1 and a draw of 4, so it asks 5: Label3 shows 4 and
        // Label4 is hidden.
        const uint32_t sfondo = colore(*amb, 12);
        estrai(*amb, {{12, 18}, {1, 3}, {4, 20}});
        s->BottoneAvanti->click();
        QCOMPARE(s->sfondo(), sfondo);
        QVERIFY(text2(s)->text().isEmpty());
        QVERIFY(text2(s)->isEnabled());
        QVERIFY(!s->BottoneAvanti->isEnabled());
        QCOMPARE(s->focusWidget(), text2(s));
        QCOMPARE(etichetta(s, "Label3")->text(), QString("4"));
        QVERIFY(!etichetta(s, "Label4")->isVisibleTo(s));
        // The reset keeps the item and the state of the box and of "avanti".
        inviaRisposta(s, "5");
        s->MenuAzzera->trigger();
        QCOMPARE(esatti(s), QString("0"));
        QVERIFY(s->BottoneAvanti->isEnabled());
        QVERIFY(!text2(s)->isEnabled());
    }

    // Guided: the right answer that reaches the count does not end the exercise;
    // the "avanti" after it does, before any new item.
    void fineGuidata_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("Form37") << "Form37"
                                << "FormBarre3";
        QTest::newRow("Form40") << "Form40"
                                << "FormBarre4";
    }
    void fineGuidata() {
        QFETCH(QString, schermo);
        QFETCH(QString, pagina);
        estrai(*amb, {{0, 18}, {0, 3}, {0, 19}});
        QPointer<SchedaEsercizio> s = mostraGuidata(schermo, 2);
        for (int i = 0; i < 2; ++i) {
            // The answer is typed from NumeroCorrente, so the test does not depend on which number
            // each item draws.
            inviaRisposta(s, QString::number(Stato().NumeroCorrente));
            QVERIFY(!s->scaricato());
            // "avanti" is pressed only after the first answer. The second answer reaches the
            // required 2 and leaves the screen loaded.
            if (i == 0) s->BottoneAvanti->click();
        }
        QCOMPARE(Stato().QuantiEsatti, 2);
        const int prima = amb->caso.estratti;
        // This "avanti" unloads the screen and opens the screen's bars page without taking a draw,
        // so no new item is made.
        s->BottoneAvanti->click();
        QVERIFY(s->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), pagina);
        QCOMPARE(amb->caso.estratti, prima);
    }

    // Form40 asks 1 to 20 evenly in each of its three modes.
    void frequenzeForm40() {
        // No draws are queued here, unlike in the other tests.
        auto* s = static_cast<SchedaEsercizio*>(schermi::mostra("Form40"));
        QMap<QString, int> visti;
        QStringList chiavi;
        for (int m = 0; m < 3; ++m)
            for (int n = 1; n <= 20; ++n) chiavi << QStringLiteral("%1/%2").arg(m).arg(n);
        for (int i = 0; i < 6000; ++i) {
            const bool sinistra = etichetta(s, "Label3")->isVisibleTo(s);
            const bool destra = etichetta(s, "Label4")->isVisibleTo(s);
            // The mode is read back from the labels' visibility, using the same mapping as the
            // domanda rows.
            const int modo = sinistra && destra ? 0 : sinistra ? 1 : 2;
            ++visti[QStringLiteral("%1/%2").arg(modo).arg(Stato().NumeroCorrente)];
            // setText fills the box at once, and Return judges it. The 6000 items spread over 3
            // modes × 20 numbers = 60 keys, about 100 for each.
            text2(s)->setText(QString::number(Stato().NumeroCorrente));
            QTest::keyClick(text2(s), Qt::Key_Return);
            s->BottoneAvanti->click();
        }
        QCOMPARE(errati(s), QString("0"));
        // The counts for the 60 keys are compared with an even spread.
        controllaFrequenze(visti, uniforme(chiavi), "Form40 items");
    }
};

PROVA_MAIN(TestVicini)
#include "test_vicini_schede.moc"
