// Numbers in figures from words (Form45) and in words from figures (Form46).

#include <QClipboard>
#include <QGuiApplication>
#include <memory>

#include "Prove.h"
#include "SupportoOrdine.h"
#include "app/SchedeEsercizi.h"
#include "exercises/order/SchedaCifreParole.h"
#include "rules/NumeroInLettere.h"

using namespace supporto;

class TestCifreParole : public ProvaSchermi {
    Q_OBJECT
    SchedaCifreParole* mostra(const QString& nome, const Estrazioni& numeri, int colore = 0) {
        // The colour draw, out of 18, is queued ahead of the numbers, so every screen opened this
        // way consumes it first.
        estrai(*amb, Estrazioni{{colore, 18}} + numeri);
        return static_cast<SchedaCifreParole*>(schermi::mostra(nome));
    }

    void registra() override { RegistraEsercizi(); }

  private slots:
    void disposizione_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QRectF>("numero");
        QTest::addColumn<QRectF>("casella");
        QTest::addColumn<bool>("consegna");
        QTest::newRow("Form45") << "Form45" << QRectF(360, 960, 4380, 1035)
                                << QRectF(5280, 960, 2535, 960) << false;
        // Only Form46 has the instruction label Label3.
        QTest::newRow("Form46") << "Form46" << QRectF(240, 1440, 1860, 915)
                                << QRectF(2400, 1440, 6300, 945) << true;
    }
    void disposizione() {
        QFETCH(QString, schermo);
        QFETCH(QRectF, numero);
        QFETCH(QRectF, casella);
        QFETCH(bool, consegna);
        SchedaCifreParole* s = mostra(schermo, {{5, 21}});
        QCOMPARE(s->metaObject()->className(), qPrintable(schermo));
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio        "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni         "));
        QCOMPARE(s->BottoneAvanti->text(), QString("avanti"));
        QCOMPARE(s->twips(s->EtichettaNumero), numero);
        QCOMPARE(s->twips(s->Text1), casella);
        QVERIFY(s->Text1->alignment() & Qt::AlignHCenter);
        QCOMPARE(s->focusWidget(), s->Text1);
        // Label3 is null on Form45.
        QCOMPARE(s->Label3 != nullptr, consegna);
        if (consegna) {
            QCOMPARE(s->Label3->text(), QString("Scrivi il numero in lettere"));
            QCOMPARE(s->twips(s->Label3), QRectF(240, 240, 3600, 525));
        }
        QCOMPARE(sovrapposti(s, {s->BottoneAvanti}, {s->Text1, s->Label1, s->ComandoIconaSi}),
                 QString());
    }

    // The colour, then the number; Form46 draws again while the number's text is the
    // one shown, and may show anything first, its label still reading "Label3".
    void domanda_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("mostrato");
        QTest::addColumn<int>("corrente");
        // Form45 shows the number as a word in capitals, and Form46 shows it in figures after a
        // blank. In both, NumeroCorrente holds the number itself.
        QTest::newRow("Form45 0") << "Form45" << Estrazioni{{0, 21}} << "ZERO" << 0;
        QTest::newRow("Form45 20") << "Form45" << Estrazioni{{20, 21}} << "VENTI" << 20;
        QTest::newRow("Form46 0") << "Form46" << Estrazioni{{0, 21}} << " 0" << 0;
        QTest::newRow("Form46 17") << "Form46" << Estrazioni{{17, 21}} << " 17" << 17;
    }
    void domanda() {
        QFETCH(QString, schermo);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, mostrato);
        QFETCH(int, corrente);
        const uint32_t sfondo = colore(*amb, 13);
        const int prima = amb->caso.estratti;
        SchedaCifreParole* s = mostra(schermo, estrazioni, 13);
        // Exactly two draws, the colour and the number, are taken.
        QCOMPARE(amb->caso.estratti - prima, 2);
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(s->EtichettaNumero->text(), mostrato);
        QCOMPARE(Stato().NumeroCorrente, corrente);
    }

    // Form45 may repeat a number; Form46 never does.
    void ripetizioni() {
        // After 9 has been answered, the next item draws 9 again and Form45 shows it.
        SchedaCifreParole* f45 = mostra("Form45", {{9, 21}});
        rispondi(f45, "9");
        estrai(*amb, {{0, 18}, {9, 21}});
        f45->BottoneAvanti->click();
        QCOMPARE(f45->EtichettaNumero->text(), QString("NOVE"));

        SchedaCifreParole* f46 = mostra("Form46", {{9, 21}});
        rispondi(f46, "NOVE");
        // Both draws of 9 are rejected because 9 is still on the screen, so the item consumes four
        // draws: the colour, 9, 9 and 10.
        estrai(*amb, {{0, 18}, {9, 21}, {9, 21}, {10, 21}});
        const int prima = amb->caso.estratti;
        f46->BottoneAvanti->click();
        QCOMPARE(amb->caso.estratti - prima, 4);
        QCOMPARE(f46->EtichettaNumero->text(), QString(" 10"));
        QVERIFY(f46->Text1->text().isEmpty());
        QCOMPARE(f46->focusWidget(), f46->Text1);
    }

    // Each screen's check on the release of Enter.
    void controllo_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("esatta");
        // Form45 accepts the number in figures despite blanks at the ends or inside, leading zeros
        // or a minus sign. It also accepts "zero" and a lone blank for 0.
        QTest::newRow("45 ZERO: 0") << "Form45" << 0 << "0" << true;
        QTest::newRow("45 ZERO: letters read 0") << "Form45" << 0 << "zero" << true;
        QTest::newRow("45 ZERO: a blank") << "Form45" << 0 << " " << true;
        QTest::newRow("45 17") << "Form45" << 17 << "17" << true;
        QTest::newRow("45 17 with blanks") << "Form45" << 17 << " 17 " << true;
        QTest::newRow("45 1 blank 7") << "Form45" << 17 << "1 7" << true;
        QTest::newRow("45 017") << "Form45" << 17 << "017" << true;
        QTest::newRow("45 -17 drops the sign") << "Form45" << 17 << "-17" << true;
        QTest::newRow("45 71") << "Form45" << 17 << "71" << false;
        // 65553 is 17 plus 65536, and it must be rejected.
        QTest::newRow("45 17 plus 2^16") << "Form45" << 17 << "65553" << false;
        QTest::newRow("45 very long") << "Form45" << 17 << QString(300, QLatin1Char('7')) << false;
        // Form46 wants the word in capitals. It trims outer blanks, but rejects inner blanks,
        // figures and the word for another number.
        QTest::newRow("46 ZERO") << "Form46" << 0 << "ZERO" << true;
        QTest::newRow("46 zero typed becomes ZERO") << "Form46" << 0 << "zero" << true;
        QTest::newRow("46 VENTI with outer blanks") << "Form46" << 20 << "  VENTI " << true;
        QTest::newRow("46 blank inside") << "Form46" << 20 << "VEN TI" << false;
        QTest::newRow("46 digits") << "Form46" << 20 << "20" << false;
        QTest::newRow("46 accented stays") << "Form46" << 3 << "tré" << false;
        QTest::newRow("46 DICIASSETTE") << "Form46" << 17 << "diciassette" << true;
        QTest::newRow("46 not the word of another") << "Form46" << 17 << "DICIOTTO" << false;
    }
    void controllo() {
        QFETCH(QString, schermo);
        QFETCH(int, numero);
        QFETCH(QString, scritto);
        QFETCH(bool, esatta);
        SchedaCifreParole* s = mostra(schermo, {{numero, 21}});
        digita(s->Text1, scritto);
        // Each release of Enter plays exactly one sound, whether the answer is right or wrong.
        QCOMPARE(amb->suoni.suonati.size(), 1);
        // Typing turns letters into capitals except é, which stays as it is, so "tré" becomes
        // "TRé" and is judged wrong.
        if (schermo == "Form46") QCOMPARE(s->Text1->text(), scritto.toUpper().replace("É", "é"));
        if (esatta) {
            QCOMPARE(esatti(s), QString(" 1"));
            QVERIFY(!s->Text1->isEnabled());
            QVERIFY(s->BottoneAvanti->isEnabled());
            // "avanti" is enabled but not given the focus.
            QVERIFY(s->focusWidget() != s->BottoneAvanti);
        } else {
            QCOMPARE(errati(s), QString(" 1"));
            // After a wrong answer, the box stays enabled and keeps the focus so the child can try
            // again.
            QVERIFY(s->Text1->isEnabled());
            QCOMPARE(s->focusWidget(), s->Text1);
            QVERIFY(!s->BottoneAvanti->isEnabled());
        }
    }

    // The press of Enter judges nothing, nor an empty box, nor another key.
    void soloIlRilascioDiInvio_data() {
        QTest::addColumn<QString>("schermo");
        QTest::newRow("Form45") << "Form45";
        QTest::newRow("Form46") << "Form46";
    }
    void soloIlRilascioDiInvio() {
        QFETCH(QString, schermo);
        SchedaCifreParole* s = mostra(schermo, {{1, 21}});
        // Enter on an empty box judges nothing.
        QTest::keyClick(s->Text1, Qt::Key_Return);
        // setText fills the box without key events, so no key filter runs on it.
        s->Text1->setText(schermo == "Form45" ? "1" : "UNO");
        QTest::keyPress(s->Text1, Qt::Key_Return);
        QTest::keyRelease(s->Text1, Qt::Key_A);
        QVERIFY(amb->suoni.suonati.isEmpty());
        // Only the release of Enter judges the answer, and "UNO" or "1" for 1 is right.
        QTest::keyRelease(s->Text1, Qt::Key_Return);
        QCOMPARE(esatti(s), QString(" 1"));
    }

    // Pasted text skips the key filter: small letters stay and are wrong.
    void incollatoResta() {
        SchedaCifreParole* s = mostra("Form46", {{20, 21}});
        QGuiApplication::clipboard()->setText(QStringLiteral("venti"));
        s->Text1->paste();
        QCOMPARE(s->Text1->text(), QString("venti"));
        QTest::keyClick(s->Text1, Qt::Key_Return);
        QCOMPARE(errati(s), QString(" 1"));
    }

    // Form46 seeds the generator again when loaded; Form45 does not.
    void semina() {
        mostra("Form45", {{3, 21}});
        // semi counts the seedings within the same environment, so a count of 1 after both screens
        // means only Form46 seeded.
        QCOMPARE(amb->caso.semi.size(), 0);
        mostra("Form46", {{3, 21}});
        QCOMPARE(amb->caso.semi.size(), 1);
    }

    void fineGuidata_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<int>("numero");
        QTest::newRow("Form45") << "Form45" << 12;
        QTest::newRow("Form46") << "Form46" << 12;
    }
    void fineGuidata() {
        QFETCH(QString, schermo);
        QFETCH(int, numero);
        estrai(*amb, {{0, 18}, {numero, 21}});
        // With one exercise required, a single right answer completes the guided run.
        QPointer<SchedaEsercizio> f = mostraGuidata(schermo, 1);
        rispondi(f, schermo == "Form45" ? QString::number(numero) : NumeroInLettere(numero));
        QVERIFY(!f->scaricato());
        const int prima = amb->caso.estratti;
        // In guided mode, avanti after the last required item unloads the screen and opens
        // FormBarre4 without drawing a next item.
        f->BottoneAvanti->click();
        QVERIFY(f->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre4"));
        QCOMPARE(amb->caso.estratti, prima);
    }

    // Form46 never shows a number twice in a row, and shows every other one.
    void frequenzeForm46() {
        // Only the colour is queued, so the number draws and redraws are not scripted by the test.
        SchedaCifreParole* s = mostra("Form46", {});
        QMap<QString, int> passaggi;
        QString prima = s->EtichettaNumero->text();
        for (int i = 0; i < 4000; ++i) {
            // Each item is answered with the words for NumeroCorrente, so the wrong counter must
            // stay "0" at the end.
            rispondiSubito(s, NumeroInLettere(Stato().NumeroCorrente));
            s->BottoneAvanti->click();
            const QString ora = s->EtichettaNumero->text();
            QVERIFY(ora != prima);
            ++passaggi[ora];
            prima = ora;
        }
        QCOMPARE(errati(s), QString("0"));
        QStringList numeri;
        // The expected keys are the 21 numbers from 0 to 20, written as numero shows them.
        for (int n = 0; n <= 20; ++n) numeri << numero(n);
        controllaFrequenze(passaggi, uniforme(numeri), "Form46 numbers");
    }
};

PROVA_MAIN(TestCifreParole)
#include "test_cifre_parole_schede.moc"
