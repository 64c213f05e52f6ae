// Decomposing by sounds: each change of a counter plays one ten or one unit, and
// "a&scolta" plays them back, letting the presses that waited run after each unit
// sound, a second listening included; the screen may close in the middle of it.

#include <QPointer>
#include <functional>
#include <memory>

#include "AiutoAbacoSuoni.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/tens_units/SchedaSuoni.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace abacosuoni_test;

class TestSuoniScomponi : public ProvaSchermi {
    Q_OBJECT
    SchedaSuoniScomponi* mostra(const char* nome, int n, int colore = 0) {
        return apri<SchedaSuoniScomponi>(*amb, nome, {{colore, 18}, {n, 21}});
    }

    // While the sound number k (from 1) of those played to the end plays, the action
    // is queued as a press the child makes meanwhile: it runs only when the screen
    // lets the waiting events run. Each sound is logged with the counters it found.
    QStringList registro;
    void durante(SchedaSuoniScomponi* s, QMap<int, std::function<void()>> azioni) {
        registro.clear();
        auto conta = std::make_shared<int>(0);
        QPointer<SchedaSuoniScomponi> p = s;
        amb->suoni.mentreSuona = [this, p, conta, azioni](const QString& percorso) {
            ++*conta;
            registro << (p ? QStringLiteral("%1%2%3")
                                 .arg(tipo(percorso))
                                 .arg(p->QuanteDecine)
                                 .arg(p->QuanteUnita)
                           : tipo(percorso) + "?");
            if (azioni.contains(*conta))
                QMetaObject::invokeMethod(qApp, azioni.value(*conta), Qt::QueuedConnection);
        };
    }

    void prepara() override { registro.clear(); }

  private slots:
    void primaDomanda_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("Form13 14") << "Form13" << 14 << "     14";
        QTest::newRow("Form13 0") << "Form13" << 0 << "     0";
        QTest::newRow("Form17 14") << "Form17" << 14 << "QUATTORDICI";
        QTest::newRow("Form17 20") << "Form17" << 20 << "VENTI";
    }
    void primaDomanda() {
        QFETCH(QString, nome);
        QFETCH(int, numero);
        QFETCH(QString, atteso);
        const uint32_t sfondo = colore(*amb, 3);
        amb->caso.pseudo = false;
        const int prima = amb->caso.estratti;
        SchedaSuoniScomponi* s = mostra(qPrintable(nome), numero, 3);
        QCOMPARE(amb->caso.estratti - prima, 2);
        QCOMPARE(s->metaObject()->className(), qPrintable(nome));
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(testo(s, "EtichettaNumero"), atteso);
        QCOMPARE(s->Command1->text(), QString("a&scolta"));
        for (const char* b : {"Bot_da", "Bot_u", "Bot_ricomincia", "BottoneConferma", "Command1"})
            QVERIFY2(bottone(s, b)->isEnabled(), b);
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(amb->suoni.suonati.isEmpty());
        QVERIFY(!s->controllo<QWidget>("pal_da(0)"));
    }

    // Adding sounds before the counter rises, taking away after it falls; a press
    // that changes nothing is silent; keys never reach the buttons.
    void pressioni_data() {
        QTest::addColumn<QString>("bottone");
        QTest::addColumn<int>("prima");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<int>("dopo");
        QTest::addColumn<QString>("suono");  // the sound and the counter it found
        QTest::newRow("da left") << "Bot_da" << 0 << int(Qt::LeftButton) << 1 << "D0";
        QTest::newRow("da right") << "Bot_da" << 2 << int(Qt::RightButton) << 1 << "D1";
        QTest::newRow("da middle") << "Bot_da" << 2 << int(Qt::MiddleButton) << 1 << "D1";
        QTest::newRow("da left at nine") << "Bot_da" << 9 << int(Qt::LeftButton) << 9 << "";
        QTest::newRow("da right at zero") << "Bot_da" << 0 << int(Qt::RightButton) << 0 << "";
        QTest::newRow("u left") << "Bot_u" << 3 << int(Qt::LeftButton) << 4 << "U3";
        QTest::newRow("u right from three") << "Bot_u" << 3 << int(Qt::RightButton) << 2 << "U2";
        QTest::newRow("u middle") << "Bot_u" << 1 << int(Qt::MiddleButton) << 0 << "U0";
        QTest::newRow("u left at nine") << "Bot_u" << 9 << int(Qt::LeftButton) << 9 << "";
        QTest::newRow("u middle at zero") << "Bot_u" << 0 << int(Qt::MiddleButton) << 0 << "";
    }
    void pressioni() {
        QFETCH(QString, bottone);
        QFETCH(int, prima);
        QFETCH(int, pulsante);
        QFETCH(int, dopo);
        QFETCH(QString, suono);
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        const bool decine = bottone == "Bot_da";
        QPushButton* b = s->controllo<QPushButton>(bottone);
        premi(b, Qt::LeftButton, prima);
        QCOMPARE(amb->suoni.attesi.size(), prima);
        amb->suoni.attesi.clear();
        QStringList trovati;
        amb->suoni.mentreSuona = [&](const QString& p) {
            trovati << tipo(p) + QString::number(decine ? s->QuanteDecine : s->QuanteUnita);
        };
        premi(b, Qt::MouseButton(pulsante));
        QCOMPARE(trovati, suono.isEmpty() ? QStringList{} : QStringList{suono});
        QCOMPARE(int(decine ? s->QuanteDecine : s->QuanteUnita), dopo);
        QCOMPARE(int(decine ? s->QuanteUnita : s->QuanteDecine), 0);
    }

    void tastiNonContano() {
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        QPushButton* u = bottone(s, "Bot_u");
        QPushButton* da = bottone(s, "Bot_da");
        // Access keys work in the active window only.
        QApplication::setActiveWindow(s->window());
        int clic = 0;
        for (QPushButton* b : {u, da}) connect(b, &QPushButton::clicked, this, [&clic] { ++clic; });
        u->setFocus();
        QTest::keyClick(u, Qt::Key_Space);
        QTest::keyClick(u, Qt::Key_Return);
        QTest::keyClick(s, Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(s, Qt::Key_U, Qt::AltModifier);
        u->click();
        QCoreApplication::processEvents();
        // Every key reached its button, and none counted.
        QCOMPARE(clic, 5);  // Space, Enter, both access keys and the click
        QCOMPARE(int(s->QuanteDecine), 0);
        QCOMPARE(int(s->QuanteUnita), 0);
        QVERIFY(amb->suoni.suonati.isEmpty());
    }

    // Number 13: one ten and three units, heard back and confirmed.
    void tredici() {
        SchedaSuoniScomponi* s = mostra("Form13", 13);
        costruisci(s, 1, 3);
        QCOMPARE(attesi(*amb), (QStringList{"D", "U", "U", "U"}));
        amb->suoni.attesi.clear();
        s->Command1->click();
        QCOMPARE(attesi(*amb), (QStringList{"D", "U", "U", "U"}));
        bottone(s, "BottoneConferma")->click();
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
    }

    void ascolta_data() {
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        QTest::addColumn<QStringList>("suoni");
        QTest::newRow("nothing") << 0 << 0 << QStringList{};
        QTest::newRow("20") << 2 << 0 << QStringList{"D", "D"};
        QTest::newRow("9") << 0 << 9 << QStringList(9, "U");
        QTest::newRow("beyond 20") << 3 << 1 << QStringList{"D", "D", "D", "U"};
    }
    void ascolta() {
        QFETCH(int, decine);
        QFETCH(int, unita);
        QFETCH(QStringList, suoni);
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        costruisci(s, decine, unita);
        amb->suoni.attesi.clear();
        s->Command1->click();
        QCOMPARE(attesi(*amb), suoni);
        QCOMPARE(int(s->QuanteDecine), decine);
        QCOMPARE(int(s->QuanteUnita), unita);
    }

    // "&Ricomincia" is silent, and "a&scolta" after it plays nothing.
    void ricomincia() {
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        costruisci(s, 1, 2);
        amb->suoni.suonati.clear();
        bottone(s, "Bot_ricomincia")->click();
        s->Command1->click();
        QVERIFY(amb->suoni.suonati.isEmpty());
    }

    // The presses made while "a&scolta" plays: waiting through the ten sounds, run
    // after the unit sound they came in, a second listening whole in the first; the
    // first goes on with the units it had counted at its start.
    void annidamento_data() {
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("quando");  // during the sound number (from 1)
        QTest::addColumn<QString>("premuto");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QStringList>("suoni");  // with the counters each sound found
        QTest::newRow("u during a ten waits for the first unit")
            << 1 << 2 << 1 << "Bot_u" << int(Qt::LeftButton)
            << QStringList{"D12", "U12", "U12", "U13"};
        QTest::newRow("da removed during a unit") << 1 << 3 << 2 << "Bot_da" << int(Qt::RightButton)
                                                  << QStringList{"D13", "U13", "D03", "U03", "U03"};
        QTest::newRow("u removed during the last unit")
            << 0 << 2 << 2 << "Bot_u" << int(Qt::RightButton) << QStringList{"U02", "U02", "U01"};
        QTest::newRow("listening again nests whole")
            << 1 << 2 << 2 << "Command1" << int(Qt::LeftButton)
            << QStringList{"D12", "U12", "D12", "U12", "U12", "U12"};
        QTest::newRow("listening again from a ten waits for the first unit")
            << 1 << 1 << 1 << "Command1" << int(Qt::LeftButton)
            << QStringList{"D11", "U11", "D11", "U11"};
    }
    void annidamento() {
        QFETCH(int, decine);
        QFETCH(int, unita);
        QFETCH(int, quando);
        QFETCH(QString, premuto);
        QFETCH(int, pulsante);
        QFETCH(QStringList, suoni);
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        costruisci(s, decine, unita);
        QPushButton* b = s->controllo<QPushButton>(premuto);
        durante(s, {{quando, [b, pulsante] { QTest::mouseClick(b, Qt::MouseButton(pulsante)); }}});
        s->Command1->click();
        QCOMPARE(registro, suoni);
    }

    // Without a unit to wait after, a press made during the tens runs once the
    // listening has ended.
    void senzaUnitaDopoLaFine() {
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        costruisci(s, 2, 0);
        QPushButton* u = bottone(s, "Bot_u");
        durante(s, {{1, [u] { QTest::mouseClick(u, Qt::LeftButton); }}});
        s->Command1->click();
        QCOMPARE(registro, (QStringList{"D20", "D20"}));
        QCoreApplication::processEvents();
        QCOMPARE(registro, (QStringList{"D20", "D20", "U20"}));
        QCOMPARE(int(s->QuanteUnita), 1);
    }

    // Two listenings nested in the first, one inside the other.
    void annidamentoDoppio() {
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        costruisci(s, 0, 2);
        QPushButton* c = s->Command1;
        auto ascolta = [c] { QTest::mouseClick(c, Qt::LeftButton); };
        // 1 outer U, 2 middle U, 3 inner U, 4 inner U, 5 middle U, 6 outer U.
        durante(s, {{1, ascolta}, {2, ascolta}});
        c->click();
        QCOMPARE(registro.size(), 6);
        QCOMPARE(registro, QStringList(6, "U02"));
    }

    // The screen closes inside the listening: by "&Esci" answered Yes, or by the end
    // of a guided exercise. Nothing plays after the close, the handlers below return
    // on their own, and the screen is freed only after the outermost has returned.
    void chiusuraDuranteAscolto_data() {
        QTest::addColumn<bool>("guidato");
        QTest::addColumn<bool>("annidato");  // closed from a second listening
        QTest::addColumn<QString>("dopo");
        QTest::newRow("exit from the listening") << false << false << "FormMenuEsercizi1";
        QTest::newRow("exit from a nested listening") << false << true << "FormMenuEsercizi1";
        QTest::newRow("guided end from the listening") << true << false << "FormBarre1";
        QTest::newRow("guided end from a nested listening") << true << true << "FormBarre1";
    }
    void chiusuraDuranteAscolto() {
        QFETCH(bool, guidato);
        QFETCH(bool, annidato);
        QFETCH(QString, dopo);
        auto& st = Stato();
        if (guidato) {
            st.GuidaAttiva = termini::Vero;
            finti::PreparaAlunno();
            st.EserciziRichiesti = 1;
            st.ChiaveEsercizio = "13.zev";
        }
        estrai(*amb, {{0, 18}, {13, 21}});
        QPointer<SchedaSuoniScomponi> s = static_cast<SchedaSuoniScomponi*>(schermi::mostra(
            "Form13", [](Schermo* x) { static_cast<SchedaEsercizio*>(x)->segnaAvviataDaRiga(); }));
        costruisci(s, 1, 3);
        amb->messaggi.risposte = {true};
        QPushButton* conferma = bottone(s, "BottoneConferma");
        QPushButton* av = avanti(s);
        QPushButton* ascolta = s->Command1;
        QAction* esci = s->mnuEsci;
        // Outer: 1 D, 2 U. Nested, started after sound 2: 3 D, 4 U, 5 U...
        const int primaUnita = annidato ? 4 : 2;
        QMap<int, std::function<void()>> azioni;
        if (annidato) azioni[2] = [ascolta] { QTest::mouseClick(ascolta, Qt::LeftButton); };
        if (guidato) {
            azioni[primaUnita] = [conferma] { QTest::mouseClick(conferma, Qt::LeftButton); };
            azioni[primaUnita + 1] = [av] { QTest::mouseClick(av, Qt::LeftButton); };
        } else {
            azioni[primaUnita] = [esci] { esci->trigger(); };
        }
        durante(s, azioni);
        const int ultimo = guidato ? primaUnita + 1 : primaUnita;
        ascolta->click();
        QCOMPARE(finti::NomiAperti(), QStringList{dopo});
        QCOMPARE(registro.size(), ultimo);
        QVERIFY(!registro.join("").contains('?'));
        // Unloaded but not yet freed: the handler only now returned to the test.
        QVERIFY(s);
        QVERIFY(s->scaricato());
        if (guidato) QVERIFY(!amb->leggiDalDisco("eseguito13.zev").isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(!s);
        QCOMPARE(registro.size(), ultimo);
    }

    // "No" to the exit question: the listening goes on to its end.
    void esciNoContinua() {
        SchedaSuoniScomponi* s = mostra("Form13", 5);
        costruisci(s, 0, 3);
        amb->messaggi.risposte = {false};
        QAction* esci = s->mnuEsci;
        durante(s, {{1, [esci] { esci->trigger(); }}});
        s->Command1->click();
        QCOMPARE(registro, QStringList(3, "U03"));
        QCOMPARE(finti::NomiAperti(), QStringList{"Form13"});
    }

    // A right answer closes "&Ricomincia", "a&scolta" and "&Conferma" until "avanti"
    // and gives "avanti" no focus; "&da" and "&u" still sound and count.
    void rispostaEsatta() {
        SchedaSuoniScomponi* s = mostra("Form17", 20);
        costruisci(s, 2, 0);
        QPushButton* conferma = bottone(s, "BottoneConferma");
        QTest::mouseClick(conferma, Qt::LeftButton);
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QVERIFY(avanti(s)->isEnabled());
        QVERIFY(s->focusWidget() != avanti(s));
        for (const char* b : {"Bot_ricomincia", "Command1", "BottoneConferma"})
            QVERIFY2(!bottone(s, b)->isEnabled(), b);
        amb->suoni.attesi.clear();
        premi(bottone(s, "Bot_u"), Qt::LeftButton);
        premi(bottone(s, "Bot_da"), Qt::RightButton);
        QCOMPARE(attesi(*amb), (QStringList{"U", "D"}));
        QCOMPARE(int(s->QuanteDecine * 10 + s->QuanteUnita), 11);

        amb->caso.pseudo = false;
        const uint32_t sfondo = colore(*amb, 9);
        estrai(*amb, {{9, 18}, {6, 21}});
        avanti(s)->click();
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(testo(s, "EtichettaNumero"), QString("SEI"));
        QCOMPARE(int(s->QuanteDecine + s->QuanteUnita), 0);
        for (const char* b : {"Bot_da", "Bot_u", "Bot_ricomincia", "BottoneConferma", "Command1"})
            QVERIFY2(bottone(s, b)->isEnabled(), b);
        QVERIFY(!avanti(s)->isEnabled());
    }

    void rispostaErrata() {
        SchedaSuoniScomponi* s = mostra("Form13", 12);
        costruisci(s, 0, 2);
        bottone(s, "BottoneConferma")->click();
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(s->Command1->isEnabled());
        QCOMPARE(int(s->QuanteUnita), 2);
    }
};

PROVA_MAIN(TestSuoniScomponi)
#include "test_suoni_scomponi.moc"
