// The seven series screens as one: the number line (Form30 to Form33) and the row of
// buttons (Form34 to Form36) hand out the same series onto their places.

#include <QAction>
#include <QPointer>

#include "Prove.h"
#include "SerieProve.h"
#include "Supporto.h"

using namespace supporto;
using namespace serieprove;

class TestSerieSchede : public ProvaSchermi {
    Q_OBJECT
    SchedaSerie* mostra(const QString& nome, const Estrazioni& e = {}) {
        estrai(*amb, e);
        return static_cast<SchedaSerie*>(schermi::mostra(nome));
    }

  private slots:
    // The start: no colour is drawn, the first number is shown over empty places, the
    // places of 10 and 20 red.
    void avvio_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QList<int>>("rossi");
        QTest::newRow("Form30") << "Form30" << Estrazioni{{4, 20}} << "5" << QList<int>{9, 19};
        QTest::newRow("Form31") << "Form31" << Estrazioni{{19, 20}} << "20" << QList<int>{9, 19};
        QTest::newRow("Form32") << "Form32" << Estrazioni{{0, 11}} << "10" << QList<int>{0, 10};
        QTest::newRow("Form33 from 10")
            << "Form33" << Estrazioni{{9, 10}, {3, 11}} << "13" << QList<int>{0, 10};
        QTest::newRow("Form33 from 1")
            << "Form33" << Estrazioni{{0, 10}, {10, 11}} << "11" << QList<int>{9};
        QTest::newRow("Form33 from 5")
            << "Form33" << Estrazioni{{4, 10}, {0, 11}} << "5" << QList<int>{5};
        QTest::newRow("Form34") << "Form34" << Estrazioni{{0, 20}} << "1" << QList<int>{9, 19};
        QTest::newRow("Form35") << "Form35" << Estrazioni{{10, 11}} << "20" << QList<int>{0, 10};
        QTest::newRow("Form36 from 10")
            << "Form36" << Estrazioni{{9, 10}, {5, 11}} << "15" << QList<int>{0, 10};
        QTest::newRow("Form36 from 1")
            << "Form36" << Estrazioni{{0, 10}, {0, 11}} << "1" << QList<int>{9};
        QTest::newRow("Form36 from 7")
            << "Form36" << Estrazioni{{6, 10}, {10, 11}} << "17" << QList<int>{3};
    }
    void avvio() {
        QFETCH(QString, nome);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, numero);
        QFETCH(QList<int>, rossi);
        amb->caso.pseudo = false;
        SchedaSerie* s = mostra(nome, estrazioni);
        QCOMPARE(amb->caso.estratti, estrazioni.size());
        QCOMPARE(s->sfondo(), 0xFFC0C0u);
        const Vista v = Guarda(s);
        QCOMPARE(v.numero, numero);
        QCOMPARE(v.rossi, rossi);
        QCOMPARE(v.posti, QStringList(v.posti.size(), QString()));
        QCOMPARE(v.figure, QStringList(v.posti.size(), QString()));
        QCOMPARE(v.attivi, QList<bool>(v.posti.size(), true));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QVERIFY(!avanti(s)->isEnabled());
        if (SchedaRettaNumeri* r = retta(s)) {
            // The first number comes with the third child.
            QCOMPARE(v.figura, QString("3"));
            QVERIFY(!r->Image1->pixmap().isNull());
        } else {
            // The instruction holds the focus.
            QCOMPARE(s->focusWidget(), fila(s)->Text1);
        }
    }

    // A right click writes the number on its place; the next number comes with the
    // next child, and on the row the focus stays.
    void rispostaEsatta_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<int>("posto");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("prossimo");
        QTest::addColumn<bool>("doppio");  // a double click on a place is one click
        const Estrazioni form30{{4, 20}, {3, 4}, {4, 20}, {0, 20}};
        const Estrazioni form33{{6, 10}, {0, 11}, {2, 4}, {10, 11}};
        QTest::newRow("Form30") << "Form30" << form30 << 4 << "5"
                                << "1" << false;
        QTest::newRow("Form31") << "Form31" << Estrazioni{{19, 20}, {0, 4}, {2, 20}} << 19 << "20"
                                << "3" << false;
        QTest::newRow("Form32") << "Form32" << Estrazioni{{10, 11}, {1, 4}, {0, 11}} << 10 << "20"
                                << "10" << false;
        QTest::newRow("Form33") << "Form33" << form33 << 0 << "7"
                                << "17" << false;
        QTest::newRow("Form34") << "Form34" << Estrazioni{{12, 20}, {0, 4}, {12, 20}, {19, 20}}
                                << 12 << "13"
                                << "20" << false;
        QTest::newRow("Form35") << "Form35" << Estrazioni{{0, 11}, {3, 4}, {1, 11}} << 0 << "10"
                                << "11" << false;
        QTest::newRow("Form36") << "Form36"
                                << Estrazioni{{2, 10}, {10, 11}, {1, 4}, {10, 11}, {4, 11}} << 10
                                << "13"
                                << "7" << false;
        QTest::newRow("Form30 double click") << "Form30" << form30 << 4 << "5"
                                             << "1" << true;
        QTest::newRow("Form33 double click") << "Form33" << form33 << 0 << "7"
                                             << "17" << true;
    }
    void rispostaEsatta() {
        QFETCH(QString, nome);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(int, posto);
        QFETCH(QString, scritto);
        QFETCH(QString, prossimo);
        QFETCH(bool, doppio);
        amb->caso.pseudo = false;
        SchedaSerie* s = mostra(nome, estrazioni);
        // The row's button clicked without the mouse, whose press would take the focus.
        if (SchedaFilaPulsanti* f = fila(s))
            f->Command1[posto]->click();
        else if (doppio)
            doppioClic(retta(s)->Label3[posto]);
        else
            Clic(s, posto);
        // The success sound's draw comes before the next number's.
        QCOMPARE(amb->caso.estratti, estrazioni.size());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QVERIFY(s->ComandoIconaSi->isVisible());
        QVERIFY(!s->ComandoIconaNo->isVisible());
        QCOMPARE(amb->suoni.suonati.size(), 1);
        const Vista v = Guarda(s);
        QCOMPARE(v.posti[posto], scritto);
        QCOMPARE(v.posti.count(QString()), v.posti.size() - 1);
        QVERIFY(v.attivi[posto]);
        QCOMPARE(v.numero, prossimo);
        QVERIFY(!avanti(s)->isEnabled());
        if (SchedaRettaNumeri* r = retta(s)) {
            QCOMPARE(v.figure[posto], QString("3"));
            QVERIFY(!r->Image2[posto]->pixmap().isNull());
            QCOMPARE(v.figura, QString("4"));
        } else {
            QCOMPARE(s->focusWidget(), fila(s)->Text1);
        }
    }

    // A wrong click, on a free place or on a filled one, counts and changes nothing
    // else.
    void rispostaErrata_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<int>("primo");  // the place of the first number, clicked first
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("posto");
        const Estrazioni venti{{4, 20}, {0, 4}, {2, 20}};
        const Estrazioni finestra{{6, 10}, {0, 11}, {0, 4}, {2, 11}};
        const Estrazioni fila{{12, 20}, {0, 4}, {5, 20}};
        QTest::newRow("Form30 next to it") << "Form30" << venti << 4 << "3" << 5;
        QTest::newRow("Form30 filled") << "Form30" << venti << 4 << "3" << 4;
        QTest::newRow("Form33 next to it") << "Form33" << finestra << 0 << "9" << 1;
        QTest::newRow("Form33 filled") << "Form33" << finestra << 0 << "9" << 0;
        QTest::newRow("Form34 blank") << "Form34" << fila << 12 << "6" << 3;
        QTest::newRow("Form34 filled") << "Form34" << fila << 12 << "6" << 12;
    }
    void rispostaErrata() {
        QFETCH(QString, nome);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(int, primo);
        QFETCH(QString, numero);
        QFETCH(int, posto);
        amb->caso.pseudo = false;
        SchedaSerie* s = mostra(nome, estrazioni);
        Clic(s, primo);
        const Vista prima = Guarda(s);
        QCOMPARE(prima.numero, numero);
        QVERIFY(!prima.attivi.contains(false));
        const int sorteggi = amb->caso.estratti;
        Clic(s, posto);
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QVERIFY(s->ComandoIconaNo->isVisible());
        QVERIFY(!s->ComandoIconaSi->isVisible());
        QVERIFY(amb->suoni.suonati.last().endsWith("no.wav"));
        QCOMPARE(Guarda(s), prima);
        QCOMPARE(amb->caso.estratti, sorteggi);
        QVERIFY(!avanti(s)->isEnabled());
    }

    // The last number of a series: the places stay full and deaf until "avanti"
    // starts a new series on empty places. The line empties the card and shows each
    // child above its place; the row keeps the last number, turns its buttons off and
    // gives "avanti" the focus, so that Enter goes on.
    void fineSerie_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("lunghezza");
        QTest::newRow("Form30") << "Form30" << 7;
        QTest::newRow("Form31") << "Form31" << 7;
        QTest::newRow("Form32") << "Form32" << 4;
        QTest::newRow("Form33") << "Form33" << 4;
        QTest::newRow("Form34") << "Form34" << 8;
        QTest::newRow("Form35") << "Form35" << 4;
        QTest::newRow("Form36") << "Form36" << 4;
    }
    void fineSerie() {
        QFETCH(QString, nome);
        QFETCH(int, lunghezza);
        SchedaSerie* s = mostra(nome);
        SchedaRettaNumeri* r = retta(s);
        QString ultimo;
        for (int k = 1; k <= lunghezza; ++k) {
            QVERIFY(!avanti(s)->isEnabled());
            if (r) QCOMPARE(bimbo(r->Image1), QString::number(k + 2));
            ultimo = Guarda(s).numero;
            Clic(s, PostoGiusto(s));
        }
        QCOMPARE(testo(s, "EtichettaEsatti"), numero(lunghezza));
        QVERIFY(avanti(s)->isEnabled());
        const Vista piena = Guarda(s);
        const int posti = int(piena.posti.size());
        QCOMPARE(piena.posti.count(QString()), posti - lunghezza);
        if (r) {
            QCOMPARE(piena.numero, QString());
            QCOMPARE(piena.figura, QString());
            QStringList bimbi = piena.figure;
            bimbi.removeAll(QString());
            bimbi.sort();
            QStringList attesi;
            for (int k = 1; k <= lunghezza; ++k) attesi << QString::number(k + 2);
            QCOMPARE(bimbi, attesi);
        } else {
            QCOMPARE(piena.numero, ultimo);
            QCOMPARE(piena.attivi, QList<bool>(posti, false));
            QCOMPARE(s->focusWidget(), avanti(s));
        }
        const int suoni = amb->suoni.suonati.size();
        for (int i = 0; i < posti; ++i) Clic(s, i);
        QCOMPARE(Guarda(s), piena);
        QCOMPARE(testo(s, "EtichettaEsatti"), numero(lunghezza));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QCOMPARE(amb->suoni.suonati.size(), suoni);

        if (r)
            QTest::mouseClick(avanti(s), Qt::LeftButton);
        else
            QTest::keyClick(avanti(s), Qt::Key_Return);
        QVERIFY(!avanti(s)->isEnabled());
        const Vista nuova = Guarda(s);
        QCOMPARE(nuova.posti, QStringList(posti, QString()));
        QCOMPARE(nuova.figure, QStringList(posti, QString()));
        QCOMPARE(nuova.attivi, QList<bool>(posti, true));
        QCOMPARE(nuova.numero, QString::number(s->serie().NumeroDaPiazzare));
        // Only a drawn window moves the red places.
        if (s->serie().regola().inizio != serie::Inizio::Finestra)
            QCOMPARE(nuova.rossi, piena.rossi);
        if (r)
            QCOMPARE(nuova.figura, QString("3"));
        else
            QCOMPARE(s->focusWidget(), fila(s)->Text1);
        Clic(s, PostoGiusto(s));
        QCOMPARE(testo(s, "EtichettaEsatti"), numero(lunghezza + 1));
        if (r) QCOMPARE(bimbo(r->Image1), QString("4"));
    }

    // Form33 and Form36 draw a window for each series and move their red places with
    // it.
    void finestra_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("Form33") << "Form33";
        QTest::newRow("Form36") << "Form36";
    }
    void finestra() {
        QFETCH(QString, nome);
        amb->caso.pseudo = false;
        SchedaSerie* s = mostra(nome, {{9, 10}, {0, 11}});
        QCOMPARE(Rossi(s), (QList<int>{0, 10}));
        for (int k = 0; k < 4; ++k) {
            estrai(*amb, {{0, 4}});
            if (k < 3) estrai(*amb, {{k + 1, 11}});
            Clic(s, k);
            QCOMPARE(Scritte(s)[k], QString::number(10 + k));
        }
        estrai(*amb, {{0, 10}, {10, 11}});
        avanti(s)->click();
        QCOMPARE(Guarda(s).numero, QString("11"));
        QCOMPARE(Rossi(s), QList<int>{9});
        estrai(*amb, {{0, 4}, {0, 11}});
        Clic(s, 10);
        QCOMPARE(Scritte(s)[10], QString("11"));
    }

    // Guided: the end comes at once after a right click inside a series, but one due
    // on the last number of a series waits for the first right click of the next;
    // neither "avanti" nor a wrong click ends it. The line empties its card, the row
    // leaves the number.
    void guida_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("richiesti");
        QTest::addColumn<int>("clic");  // right clicks made when it ends
        QTest::newRow("Form30 first") << "Form30" << 1 << 1;
        QTest::newRow("Form30 end of series") << "Form30" << 7 << 8;
        QTest::newRow("Form31 sixth") << "Form31" << 6 << 6;
        QTest::newRow("Form32 third") << "Form32" << 3 << 3;
        QTest::newRow("Form33 end of series") << "Form33" << 4 << 5;
        QTest::newRow("Form33 none required") << "Form33" << 0 << 1;
        QTest::newRow("Form34 first") << "Form34" << 1 << 1;
        QTest::newRow("Form34 seventh") << "Form34" << 7 << 7;
        QTest::newRow("Form34 end of series") << "Form34" << 8 << 9;
        QTest::newRow("Form35 end of series") << "Form35" << 4 << 5;
        QTest::newRow("Form36 end of second series") << "Form36" << 8 << 9;
        QTest::newRow("Form36 none required") << "Form36" << -3 << 1;
    }
    void guida() {
        QFETCH(QString, nome);
        QFETCH(int, richiesti);
        QFETCH(int, clic);
        QPointer<SchedaSerie> s = MostraGuidata<SchedaSerie>(nome, richiesti);
        for (int k = 1;; ++k) {
            if (avanti(s)->isEnabled()) {
                avanti(s)->click();
                QVERIFY(!s->scaricato());
                QCOMPARE(schermi::corrente(), s.data());
            }
            if (k == clic) break;
            Clic(s, PostoGiusto(s));
            QVERIFY2(!s->scaricato(), qPrintable(QString::number(k)));
        }
        Clic(s, PostoGiusto(s) == 0 ? 1 : 0);
        QVERIFY(!s->scaricato());
        const int sorteggi = amb->caso.estratti;
        const QString numero = Guarda(s).numero;
        Clic(s, PostoGiusto(s));
        QVERIFY(s && s->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre3"));
        // Ended before a new number: the success sound's draw only.
        QCOMPARE(amb->caso.estratti, sorteggi + 1);
        QCOMPARE(int(Stato().QuantiEsatti), clic);
        const Vista v = Guarda(s);
        QCOMPARE(v.numero, retta(s) ? QString() : numero);
        QCOMPARE(v.figura, QString());
        // The report, once.
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
    }

    // A count reset mid-series leaves the places, the number and the series alone.
    void azzera_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("Form32") << "Form32";
        QTest::newRow("Form35") << "Form35";
    }
    void azzera() {
        QFETCH(QString, nome);
        SchedaSerie* s = mostra(nome);
        Clic(s, PostoGiusto(s));
        Clic(s, PostoGiusto(s) == 0 ? 1 : 0);
        const Vista prima = Guarda(s);
        s->MenuAzzera->trigger();
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QCOMPARE(Guarda(s), prima);
        // Three more end the series of four.
        Clic(s, PostoGiusto(s));
        Clic(s, PostoGiusto(s));
        QVERIFY(!avanti(s)->isEnabled());
        Clic(s, PostoGiusto(s));
        QVERIFY(avanti(s)->isEnabled());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 3"));
    }
};

PROVA_MAIN(TestSerieSchede)
#include "test_serie_schede.moc"
