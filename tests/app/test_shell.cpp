/*
 * Checks the program's shell: the start screen and its colour draw, the menu and its buttons, the
 * exit question, and how every screen answers a close request from the window system. It also
 * checks the helpers for colours, sounds, the information box and upper-casing. The fakes in amb
 * drive each case. estrai queues the values the next random draws return, and messaggi.risposte
 * gives the answers to the next boxes in order. mostrati, suonati and terminato record what the
 * program did.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/FormAvvio.h"
#include "app/Registro.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "rules/StatoCondiviso.h"
#include "shared/Presentazione.h"

using finti::Ambiente;

class TestShell : public supporto::ProvaSchermi {
    Q_OBJECT
    QPushButton* pulsante(const char* nome) {
        return schermi::corrente()->controllo<QPushButton>(QString::fromLatin1(nome));
    }
    // Starts the program and presses "&Avvio", leaving the menu on top as the later cases need.
    void alMenu() {
        AvviaProgramma();
        pulsante("Command1")->click();
    }

  private slots:
    void avvioMostraLaSchermataIniziale() {
        amb->estrai({Ambiente::per(11, 18)});  // after the seed: the colour draw
        AvviaProgramma();
        // Starting seeds the generator once; the queued draw is then taken for the start screen's
        // colour.
        QCOMPARE(amb->caso.semi.size(), 1);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormAvvio"});
        Schermo* s = schermi::corrente();
        QCOMPARE(s->sfondo(), 0xFFFF00u);  // entry 12 of the table
        QCOMPARE(s->controllo<QLabel>("Label2(0)")->text(), QString("Brenvalto"));
        QCOMPARE(s->controllo<QLabel>("Label2(0)")->font().family(), QString("Comic Sans MS"));
        QCOMPARE(s->controllo<QLabel>("Label2(1)")->text(), QString("Esercitazioni matematiche"));
        QCOMPARE(s->controllo<QLabel>("Label2(2)")->text(), QString("25.04.2002"));
        QCOMPARE(pulsante("Command1")->text(), QString("&Avvio"));
        QVERIFY(s->isVisible());
    }

    void avvioApreIlMenuEChiudeSeStesso() {
        AvviaProgramma();
        // Queued after the start so that it is the draw taken for the menu's colour. Index 0 gives
        // 0xC0C0FF, the first row of the table in coloreCasuale_data.
        amb->estrai({Ambiente::per(0, 18)});
        pulsante("Command1")->click();
        QCOMPARE(finti::NomiAperti(), QStringList{"FormMenu"});
        Schermo* m = schermi::corrente();
        QCOMPARE(m->sfondo(), 0xC0C0FFu);
        QCOMPARE(pulsante("Command9")->text(), QString("&Vendraso"));
        QCOMPARE(pulsante("Command10")->text(), QString("E&sercitati "));
        QCOMPARE(pulsante("BottoneEsci")->text(), QString("&Esci"));
        QCOMPARE(pulsante("Command9")->font().family(), QString("Arial"));
        // One column: same left edge, tops as designed.
        QCOMPARE(m->twips(pulsante("Command9")).left(), m->twips(pulsante("BottoneEsci")).left());
        QCOMPARE(m->twips(pulsante("Command10")).top(), 2040.0);
        QCOMPARE(m->twips(pulsante("BottoneEsci")).size(), QSizeF(4095, 1095));
    }

    void esciChiedeEFinisceSoloSuSi() {
        alMenu();
        Schermo* m = schermi::corrente();
        const uint32_t colore = m->sfondo();
        // The first press is answered No. One Yes/No question is shown, the program goes on, and
        // the menu stays with the same colour, so no new colour is drawn.
        amb->messaggi.risposte = {false};
        pulsante("BottoneEsci")->click();
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        QCOMPARE(amb->messaggi.mostrati[0].testo, QString("Vuoi uscire dal programma?"));
        QCOMPARE(amb->messaggi.mostrati[0].icona, piattaforma::Icona::Domanda);
        QCOMPARE(amb->messaggi.mostrati[0].pulsanti, piattaforma::Pulsanti::SiNo);
        QVERIFY(!amb->terminato);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormMenu"});
        QCOMPARE(m->sfondo(), colore);

        // Answered Yes, the program ends and no screen is left open.
        amb->messaggi.risposte = {true};
        pulsante("BottoneEsci")->click();
        QVERIFY(amb->terminato);
        QVERIFY(finti::NomiAperti().isEmpty());
    }

    // A close request from the window system (a close box, Alt+F4) never takes the
    // window away: every screen answers it as its own way out does. The start screen
    // and the menu ask the exit question, a catalogue page goes back to the menu as the
    // first page's "&indietro" does, the others ask to go back to the menu.
    void richiestaDiChiusura_data() { supporto::righePerOgniSchermo(); }
    void richiestaDiChiusura() {
        QFETCH(QString, nome);
        QString domanda = "Vuoi tornare al menù?";
        QStringList poi{"FormMenu"};
        // Sets the expected outcome from the screen name. For an exercise such as Form41, the
        // character at index 4 is the page, so it goes back to the catalogue of page 4.
        if (nome == "FormAvvio" || nome == "FormMenu") {
            domanda = "Vuoi uscire dal programma?";
            poi.clear();
        } else if (nome.startsWith("FormMenuEsercizi")) {
            domanda.clear();
        } else if (!nome.startsWith("FormBarre")) {
            poi = QStringList{nomi::Catalogo(nome.mid(4, 1).toInt())};
        }
        finti::PreparaAlunno();
        QVERIFY(schermi::mostra(nome));
        QVERIFY(amb->messaggi.mostrati.isEmpty());
        QWidget* f = schermi::finestra();
        QVERIFY(f->windowHandle());
        // As a window manager asks: through the native window. No leaves the screen.
        if (!domanda.isEmpty()) {
            amb->messaggi.risposte = {false};
            // A close through the native window returns false, meaning the request is refused.
            // What the request set off is checked only after processEvents has run it.
            QVERIFY(!f->windowHandle()->close());
            QCoreApplication::processEvents();
            QCOMPARE(amb->messaggi.mostrati.size(), 1);
            QCOMPARE(amb->messaggi.mostrati[0].testo, domanda);
            QCOMPARE(amb->messaggi.mostrati[0].pulsanti, piattaforma::Pulsanti::SiNo);
            QCOMPARE(finti::NomiAperti(), QStringList{nome});
            QVERIFY(f->isVisible());
            amb->messaggi.risposte = {true};
        }
        QVERIFY(!f->windowHandle()->close());
        QCoreApplication::processEvents();
        // With a question, the No and then the Yes make two boxes. The window stays visible unless
        // the program ended.
        QCOMPARE(amb->messaggi.mostrati.size(), domanda.isEmpty() ? 0 : 2);
        QCOMPARE(finti::NomiAperti(), poi);
        QCOMPARE(amb->terminato, poi.isEmpty());
        QCOMPARE(f->isVisible(), !poi.isEmpty());
    }

    // Two close requests close together (a double click on a close box, Alt+F4 twice)
    // get one question: the second comes while the box that answers the first is up,
    // and that box answers it. A request after the answer is a new one.
    void unaDomandaPerRaffica_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("domanda");
        QTest::newRow("FormMenu") << "FormMenu"
                                  << "Vuoi uscire dal programma?";
        QTest::newRow("Form00") << "Form00"
                                << "Vuoi tornare al menù?";
        QTest::newRow("FormBarre0") << "FormBarre0"
                                    << "Vuoi tornare al menù?";
    }
    void unaDomandaPerRaffica() {
        QFETCH(QString, nome);
        QFETCH(QString, domanda);
        finti::PreparaAlunno();
        QVERIFY(schermi::mostra(nome));
        QWindow* w = schermi::finestra()->windowHandle();
        QVERIFY(w);
        // While the first box is up, a second request arrives through the same window. Two No
        // answers are queued, yet only one box may be shown.
        amb->messaggi.mentreAperto = [w](const finti::Messaggio&) {
            w->close();
            QCoreApplication::processEvents();
        };
        amb->messaggi.risposte = {false, false};
        w->close();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        QCOMPARE(amb->messaggi.mostrati[0].testo, domanda);
        QCOMPARE(finti::NomiAperti(), QStringList{nome});
        // With the callback cleared, a request after the answer shows a new box, and answering No
        // again keeps the screen.
        amb->messaggi.mentreAperto = nullptr;
        w->close();
        QCoreApplication::processEvents();
        QCOMPARE(amb->messaggi.mostrati.size(), 2);
        QCOMPARE(finti::NomiAperti(), QStringList{nome});
    }

    // Only the program's own end closes the window.
    void laFineDelProgrammaChiude() {
        alMenu();
        amb->messaggi.risposte = {true};
        // The native close is refused even though Yes ends the program. Only after the end does
        // QWidget::close succeed.
        QVERIFY(!schermi::finestra()->windowHandle()->close());
        QCoreApplication::processEvents();
        QVERIFY(amb->terminato);
        QVERIFY(schermi::finestra()->close());
    }

    // Pressing "E&sercitati " turns the guide off and opens the first catalogue page in place of
    // the menu.
    void esercitatiSpegneLaGuidaEApreIlCatalogo() {
        alMenu();
        Stato().GuidaAttiva = termini::Vero;
        pulsante("Command10")->click();
        QCOMPARE(Stato().GuidaAttiva, termini::Falso);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormMenuEsercizi0"});
    }

    // The draw is queued after the catalogue opens, so it is the one taken on the way back. Index
    // 17 gives 0xFF00FF, the last row of the table.
    void ogniRitornoAlMenuPescaUnColore() {
        alMenu();
        pulsante("Command10")->click();
        amb->estrai({Ambiente::per(17, 18)});
        pulsante("Command1")->click();  // "&indietro" of page 1
        QCOMPARE(finti::NomiAperti(), QStringList{"FormMenu"});
        QCOMPARE(schermi::corrente()->sfondo(), 0xFF00FFu);
    }

    void coloreCasuale_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<uint>("colore");
        const uint tabella[18] = {0xC0C0FF, 0x8080FF, 0x0080FF, 0x80C0FF, 0x0080FF, 0xC0FFFF,
                                  0x8080FF, 0x0040C0, 0x80FF80, 0xC0C0FF, 0xFFFFC0, 0xFFFF00,
                                  0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF};
        // Each row k checks that the draw per(k, 18) yields row k of the table. Some colours
        // appear in more than one row, for example 0xFFC0FF at indexes 13, 14 and 16.
        for (int k = 0; k < 18; ++k) QTest::addRow("voce %d", k + 1) << k << tabella[k];
    }
    void coloreCasuale() {
        QFETCH(int, k);
        QFETCH(uint, colore);
        amb->estrai({Ambiente::per(k, 18)});
        QCOMPARE(ColoreCasuale(), colore);
    }

    void suoni() {
        // One draw out of 4 is queued for the right-answer sound, which the check expects to be
        // si4.wav.
        amb->estrai({Ambiente::per(3, 4)});
        SuonoEsatto();
        SuonoErrato();
        SuonaDecina();
        SuonaUnita();
        // All four sounds are recorded as played, in the order they were called.
        QCOMPARE(amb->suoni.suonati.size(), 4);
        QVERIFY(amb->suoni.suonati[0].endsWith("/suoni/si4.wav"));
        QVERIFY(amb->suoni.suonati[1].endsWith("/suoni/no.wav"));
        // Only the ten and the unit wait for their end.
        QCOMPARE(amb->suoni.attesi.size(), 2);
        QVERIFY(amb->suoni.attesi[0].endsWith("/suoni/suonoda.wav"));
        QVERIFY(amb->suoni.attesi[1].endsWith("/suoni/suonou.wav"));
    }

    void informazioni() {
        MostraInformazioni();
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        // The text uses CRLF line ends and must split into exactly four lines.
        const QStringList righe = amb->messaggi.mostrati[0].testo.split("\r\n");
        QCOMPARE(righe.size(), 4);
        QVERIFY(righe[1].startsWith("---"));
        QVERIFY(righe[3].startsWith("mail: "));
        QCOMPARE(amb->messaggi.mostrati[0].icona, piattaforma::Icona::Informazione);
    }

    void letteraMaiuscola_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("atteso");
        QTest::newRow("a") << 97 << 65;
        QTest::newRow("z") << 122 << 90;
        QTest::newRow("m") << 109 << 77;
        QTest::newRow("A") << 65 << 65;
        QTest::newRow("cifra") << 55 << 55;
        QTest::newRow("spazio") << 32 << 32;
        QTest::newRow("accento grave") << 96 << 96;
        QTest::newRow("graffa") << 123 << 123;
        QTest::newRow("à") << 224 << 224;
    }
    // Only codes 97 to 122 (a to z) move down by 32. The neighbours 96 and 123, digits, space,
    // capitals and 224 come back unchanged.
    void letteraMaiuscola() {
        QFETCH(int, codice);
        QFETCH(int, atteso);
        termini::Intero c = static_cast<termini::Intero>(codice);
        QCOMPARE(int(LetteraMaiuscola(c)), atteso);
        // The argument is converted in place as well as returned.
        QCOMPARE(int(c), atteso);
    }
};

PROVA_MAIN(TestShell)
#include "test_shell.moc"
