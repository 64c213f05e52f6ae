// The frame's rules, once, on one screen (Form50: 10 + b, answer typed).
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "app/Registro.h"
#include "frame/ControlliCondivisi.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Schermi.h"
#include "rules/StatoCondiviso.h"

using finti::Ambiente;

// Each test opens Form50 through apri and then reads the current screen afresh through scheda(),
// so every helper call sees whatever screen is shown at that moment.
class TestSchedaEsercizio : public supporto::ProvaSchermi {
    Q_OBJECT
    // Form50 with the item 10 + b.
    SchedaEsercizio* apri(int b, bool daRiga = false) {
        // The draws are queued before the screen opens, because the first item is drawn while it
        // opens; the second one gives b, as the row " 10 +  3" shows for b = 3.
        amb->estrai({Ambiente::per(0, 18), Ambiente::per(b, 11)});
        // segnaAvviataDaRiga is called only when daRiga is true; completamentoGuidato opens with
        // it and ends, while apertoDalCatalogoInGuidaNonFinisce opens without it and never ends.
        schermi::mostra("Form50", [daRiga](Schermo* s) {
            if (daRiga) static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga();
        });
        return scheda();
    }
    // qobject_cast gives null when the current screen is not a SchedaEsercizio, as after the
    // guided end has opened FormBarre5.
    SchedaEsercizio* scheda() { return qobject_cast<SchedaEsercizio*>(schermi::corrente()); }
    QLineEdit* casella() { return scheda()->controllo<QLineEdit>("Text1"); }
    QString riga() { return scheda()->controllo<QLabel>("EtichettaNumero")->text(); }
    // The whole answer goes in at once and the key is then clicked, press and release together, so
    // whichever of the two events judges sees the full text.
    void rispondi(const QString& testo, Qt::Key invio = Qt::Key_Return) {
        casella()->setText(testo);
        QTest::keyClick(casella(), invio);
    }
    // The next item's draws must be queued before the click, since avanti draws the new item as it
    // runs.
    void prossimo(int b) {
        amb->estrai({Ambiente::per(0, 18), Ambiente::per(b, 11)});
        scheda()->BottoneAvanti->click();
    }

  private slots:
    // The clock is set before opening, so the start time recorded by the screen is 4000.5.
    void avvio() {
        amb->orologio.secondi = 4000.5;
        SchedaEsercizio* s = apri(3);
        QCOMPARE(riga(), QString(" 10 +  3 = _________"));
        QCOMPARE(s->EtichettaEsatti->text(), QString("0"));
        QCOMPARE(s->EtichettaErrati->text(), QString("0"));
        QVERIFY(s->ComandoIconaSi->isVisibleTo(s));
        QVERIFY(s->ComandoIconaNo->isVisibleTo(s));
        QCOMPARE(s->twips(s->ComandoIconaSi), s->twips(s->ComandoIconaNo));
        QVERIFY(!s->BottoneAvanti->isEnabled());
        QCOMPARE(s->BottoneAvanti->text(), QString("avanti"));
        QVERIFY(s->timer1Attivo());
        QCOMPARE(Stato().TempoInizio, 4000.5);
        // The menu texts are compared with their trailing blanks, so even a change in padding
        // fails here.
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio        "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni          "));
        QCOMPARE(s->mnuEsci->text(), QString("&Esci"));
    }

    // Two wrong answers count one each and leave the box open; a right one then closes the box and
    // opens avanti.
    void contatoriEFigure() {
        SchedaEsercizio* s = apri(3);
        rispondi("12");
        QCOMPARE(s->EtichettaErrati->text(), QString(" 1"));
        QVERIFY(!s->ComandoIconaSi->isVisibleTo(s));
        QVERIFY(s->ComandoIconaNo->isVisibleTo(s));
        QCOMPARE(casella()->text(), QString("12"));  // the wrong text stays to be mended
        QVERIFY(casella()->isEnabled());
        rispondi("12");
        QCOMPARE(s->EtichettaErrati->text(), QString(" 2"));
        QCOMPARE(amb->suoni.suonati.size(), 2);
        QVERIFY(amb->suoni.suonati[1].endsWith("/suoni/no.wav"));

        // One more draw is queued just before the right answer, whose sound is then checked to end
        // in si2.wav.
        amb->estrai({Ambiente::per(1, 4)});
        rispondi("13");
        QCOMPARE(s->EtichettaEsatti->text(), QString(" 1"));
        QCOMPARE(s->EtichettaErrati->text(), QString(" 2"));
        QVERIFY(s->ComandoIconaSi->isVisibleTo(s));
        QVERIFY(!s->ComandoIconaNo->isVisibleTo(s));
        QVERIFY(amb->suoni.suonati.last().endsWith("/suoni/si2.wav"));
        QVERIFY(!casella()->isEnabled());
        QVERIFY(s->BottoneAvanti->isEnabled());
        QCOMPARE(int(Stato().QuantiEsatti), 1);
        QCOMPARE(int(Stato().QuantiErrati), 2);

        prossimo(7);
        QCOMPARE(riga(), QString(" 10 +  7 = _________"));
        QVERIFY(casella()->isEnabled());
        QVERIFY(casella()->text().isEmpty());
        QVERIFY(!s->BottoneAvanti->isEnabled());
        // The pictures keep the last answer's result until the next answer.
        QVERIFY(s->ComandoIconaSi->isVisibleTo(s));
    }

    // Only the digits in the text are read: blanks, a minus sign, leading zeros and letters are
    // dropped, and a text without digits reads 0.
    void rispostaScritta_data() {
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("esatti");
        QTest::addColumn<int>("errati");
        const int invio = Qt::Key_Return;
        QTest::newRow("cifre separate da un blank") << 2 << "1 2" << invio << 1 << 0;
        QTest::newRow("segno meno scartato") << 2 << "-12" << invio << 1 << 0;
        QTest::newRow("zeri davanti") << 2 << "0012" << invio << 1 << 0;
        QTest::newRow("lettere tra le cifre") << 5 << "1a5!" << invio << 1 << 0;
        QTest::newRow("invio del tastierino") << 2 << "12" << int(Qt::Key_Enter) << 1 << 0;
        QTest::newRow("risposta sbagliata") << 2 << "13" << invio << 0 << 1;
        QTest::newRow("solo lettere vale 0") << 2 << "dodici" << invio << 0 << 1;
        // Thirty nines must not collapse to 0 or to 12, so the answer counts as wrong.
        QTest::newRow("trenta cifre non sono 0") << 2 << QString(30, '9') << invio << 0 << 1;
        // 65556 is 20 above 65536, so a reading cut to 16 bits would match 10 + 10; the row
        // expects it counted wrong.
        QTest::newRow("20 oltre i 16 bit") << 10 << "65556" << invio << 0 << 1;
        // An empty box and a key other than Return or Enter move neither counter.
        QTest::newRow("casella vuota") << 2 << "" << invio << 0 << 0;
        QTest::newRow("altro tasto") << 2 << "12" << int(Qt::Key_Space) << 0 << 0;
    }
    void rispostaScritta() {
        QFETCH(int, b);
        QFETCH(QString, testo);
        QFETCH(int, tasto);
        QFETCH(int, esatti);
        QFETCH(int, errati);
        apri(b);
        rispondi(testo, Qt::Key(tasto));
        QCOMPARE(int(Stato().QuantiEsatti), esatti);
        QCOMPARE(int(Stato().QuantiErrati), errati);
    }

    // The answer is judged on the real release of Return, not on the press nor on a release marked
    // as autorepeat.
    void invioPremutoSenzaRilascio() {
        apri(2);
        casella()->setText("12");
        QTest::keyPress(casella(), Qt::Key_Return);
        QCOMPARE(int(Stato().QuantiEsatti), 0);
        // The last argument marks the release as autorepeat, which must not judge.
        QKeyEvent ripetuto(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QCoreApplication::sendEvent(casella(), &ripetuto);
        QCOMPARE(int(Stato().QuantiEsatti), 0);
        QTest::keyRelease(casella(), Qt::Key_Return);
        QCOMPARE(int(Stato().QuantiEsatti), 1);
    }

    // A text with no digits equals 0, a minus sign is dropped so "-3" never equals -3, and thirty
    // zeros before a 1 still read 1.
    void numeroScrittoZero() {
        QVERIFY(NumeroScrittoUguale("niente", 0));
        QVERIFY(NumeroScrittoUguale("007", 7));
        QVERIFY(!NumeroScrittoUguale("007", 70));
        QVERIFY(!NumeroScrittoUguale("-3", -3));
        QVERIFY(!NumeroScrittoUguale(QString(30, '0') + "1", 0));
        QVERIFY(NumeroScrittoUguale(QString(30, '0') + "1", 1));
    }

    // CasellaConsegna keeps the box's text against typing, Backspace and Delete alike.
    void casellaConsegnaIgnoraOgniTasto() {
        QLineEdit riga("Trova il numero in mezzo");
        CasellaConsegna(&riga);
        riga.setFocus();
        QTest::keyClicks(&riga, "abc 12");
        QTest::keyClick(&riga, Qt::Key_Backspace);
        QTest::keyClick(&riga, Qt::Key_Delete);
        QCOMPARE(riga.text(), QString("Trova il numero in mezzo"));
    }

    // The drawn value k picks the deck letter; the third deck is the capital "C", and its picture
    // file must exist on disk.
    void mazzoCarte_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("lettera");
        QTest::newRow("1") << 0 << "a";
        QTest::newRow("2") << 1 << "b";
        QTest::newRow("3") << 2 << "C";
    }
    void mazzoCarte() {
        QFETCH(int, k);
        QFETCH(QString, lettera);
        amb->estrai({Ambiente::per(k, 3)});
        const QString mazzo = MazzoCarte();
        QCOMPARE(mazzo, lettera);
        QVERIFY(PercorsoCarta(mazzo, 10).endsWith("/immagini/carte10/" + lettera + "10.jpg"));
        QVERIFY(QFileInfo(PercorsoCarta(mazzo, 10)).isFile());
    }

    // Resetting clears both counters and labels and restarts the start time at the clock's 250.25,
    // but leaves avanti enabled, the row and the pictures unchanged, and avanti still moves on.
    void azzeraPrimaDiAvanti() {
        SchedaEsercizio* s = apri(4);
        amb->orologio.secondi = 100;
        rispondi("11");
        rispondi("14");
        amb->orologio.secondi = 250.25;
        s->MenuAzzera->trigger();
        QCOMPARE(int(Stato().QuantiEsatti), 0);
        QCOMPARE(int(Stato().QuantiErrati), 0);
        QCOMPARE(s->EtichettaEsatti->text(), QString("0"));
        QCOMPARE(s->EtichettaErrati->text(), QString("0"));
        QCOMPARE(Stato().TempoInizio, 250.25);
        QVERIFY(s->timer1Attivo());
        QVERIFY(s->BottoneAvanti->isEnabled());
        QCOMPARE(riga(), QString(" 10 +  4 = _________"));
        QVERIFY(s->ComandoIconaSi->isVisibleTo(s));
        prossimo(9);
        QCOMPARE(riga(), QString(" 10 +  9 = _________"));
    }

    // Information and a No to the exit question each show one message and change nothing else.
    void informazioniENoAEsciNonCambianoNulla() {
        SchedaEsercizio* s = apri(6);
        rispondi("15");
        amb->messaggi.risposte = {false};
        s->MenuInformazioni->trigger();
        s->mnuEsci->trigger();
        QCOMPARE(amb->messaggi.mostrati.size(), 2);
        QCOMPARE(amb->messaggi.mostrati[0].icona, piattaforma::Icona::Informazione);
        QCOMPARE(amb->messaggi.mostrati[1].testo, QString("Vuoi tornare al menù?"));
        QCOMPARE(amb->messaggi.mostrati[1].pulsanti, piattaforma::Pulsanti::SiNo);
        QCOMPARE(finti::NomiAperti(), QStringList{"Form50"});
        QCOMPARE(int(Stato().QuantiErrati), 1);
        QCOMPARE(casella()->text(), QString("15"));
        QCOMPARE(riga(), QString(" 10 +  6 = _________"));
    }

    // With guided mode on and Yes to the exit question, the screen goes to FormMenuEsercizi5 and
    // guided mode stays on.
    void esciInGuidaTornaAlCatalogo() {
        Stato().GuidaAttiva = termini::Vero;
        apri(6, true);
        amb->messaggi.risposte = {true};
        scheda()->mnuEsci->trigger();
        QCOMPARE(finti::NomiAperti(), QStringList{"FormMenuEsercizi5"});
        QCOMPARE(Stato().GuidaAttiva, termini::Vero);
    }

    // In guided mode the exercise ends at the first "avanti" that finds enough right
    // answers: one record, the report, and the progress page of its catalogue page.
    void completamentoGuidato_data() {
        // Even with 0 required the end comes only at an avanti after a right answer; with 2
        // required one avanti passes first.
        QTest::addColumn<int>("richiesti");
        QTest::addColumn<int>("avantiPrimaDellaFine");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1;
    }
    void completamentoGuidato() {
        QFETCH(int, richiesti);
        QFETCH(int, avantiPrimaDellaFine);
        auto& st = Stato();
        st.GuidaAttiva = termini::Vero;
        st.EserciziRichiesti = static_cast<termini::Intero>(richiesti);
        st.ChiaveEsercizio = "50.zev";
        st.NomeAlunno = "Anna";
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "Tarsolvi\r\nAnna\r\n");
        // The clock runs from 1000.75 to 1096.5, which is 95.75 seconds, and 95 is expected, so
        // the fraction is dropped.
        st.TempoAttivo = termini::Falso;
        amb->orologio.secondi = 1000.75;
        apri(1, true);
        rispondi("10");  // one wrong answer on the way
        for (int i = 0; i < avantiPrimaDellaFine; ++i) {
            rispondi("11");
            prossimo(1);
            QCOMPARE(finti::NomiAperti(), QStringList{"Form50"});
        }
        rispondi("11");
        amb->orologio.secondi = 1096.5;
        scheda()->BottoneAvanti->click();
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre5"});
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        QVERIFY(
            amb->messaggi.mostrati[0].testo.startsWith("Hai terminato questo esercizio, Anna."));
        QCOMPARE(int(st.SecondiImpiegati), 95);
        // The record holds the right answers (one per round), then the single wrong one, the 95
        // seconds and a date line, each on a CR LF line.
        const QByteArray attesi = " " + QByteArray::number(avantiPrimaDellaFine + 1) +
                                  " \r\n 1 \r\n 95 \r\n17/12/2026\r\n";
        QCOMPARE(amb->leggiDalDisco("eseguito50.zev"), attesi);
        QCoreApplication::processEvents();  // the finished screen is freed
    }

    // Without guided mode, three right answers with avanti neither end the exercise nor write a
    // record, even with one exercise required.
    void senzaGuidaNonFinisceMai() {
        Stato().EserciziRichiesti = 1;
        apri(1, true);
        for (int i = 0; i < 3; ++i) {
            rispondi("11");
            prossimo(1);
        }
        QCOMPARE(finti::NomiAperti(), QStringList{"Form50"});
        QVERIFY(amb->leggiDalDisco("eseguito50.zev").isEmpty());
    }

    // Opened from a catalogue page while guided mode is still on, it is free practice:
    // nothing is filed under the key of another exercise.
    void apertoDalCatalogoInGuidaNonFinisce() {
        auto& st = Stato();
        st.GuidaAttiva = termini::Vero;
        st.EserciziRichiesti = 1;
        st.ChiaveEsercizio = "63.zev";
        // Opening without segnaAvviataDaRiga is the only difference from the guided completion.
        apri(1, false);
        rispondi("11");
        prossimo(2);
        QCOMPARE(finti::NomiAperti(), QStringList{"Form50"});
        QVERIFY(amb->messaggi.mostrati.isEmpty());
        QVERIFY(amb->leggiDalDisco("eseguito63.zev").isEmpty());
    }
};

PROVA_MAIN(TestSchedaEsercizio)
#include "test_scheda_esercizio.moc"
