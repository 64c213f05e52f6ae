// Partner of ten with cards: click the card that makes ten with the one shown.

#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/ten/Form00.h"
#include "frame/ControlliCondivisi.h"
#include "platform/Figura.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"

using namespace supporto;

class TestCarte : public ProvaSchermi {
    Q_OBJECT
    // The colour, the deck, then the card shown.
    Form00* mostra(int carta, int mazzo = 0, bool guidata = false) {
        estrai(*amb, {{0, 18}, {mazzo, 3}, {carta, 11}});
        return qobject_cast<Form00*>(schermi::mostra("Form00", [guidata](Schermo* s) {
            if (guidata) static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga();
        }));
    }
    static void clic(Form00* f, int i) {
        QTest::mouseClick(f->Image2[static_cast<size_t>(i)], Qt::LeftButton);
    }

    void prepara() override { amb->caso.pseudo = false; }

  private slots:
    // The eleven cards of one deck, the one shown copied from them, the answer place
    // empty; the deck letters are a, b and a capital C.
    void domanda_data() {
        QTest::addColumn<int>("mazzo");
        QTest::addColumn<QString>("lettera");
        QTest::addColumn<int>("carta");
        QTest::newRow("a") << 0 << "a" << 7;
        QTest::newRow("b") << 1 << "b" << 0;
        QTest::newRow("C") << 2 << "C" << 10;
    }
    void domanda() {
        QFETCH(int, mazzo);
        QFETCH(QString, lettera);
        QFETCH(int, carta);
        const uint32_t sfondo = colore(*amb, 0);
        amb->caso.estratti = 0;
        Form00* f = mostra(carta, mazzo);
        QVERIFY(f);
        QCOMPARE(amb->caso.estratti, 3);
        QCOMPARE(f->sfondo(), sfondo);
        for (int i = 0; i <= 10; ++i) {
            const QString p = PercorsoImmagine(f->Image2[static_cast<size_t>(i)]);
            QVERIFY2(p.endsWith(QStringLiteral("/immagini/carte10/%1%2.jpg").arg(lettera).arg(i)),
                     qPrintable(p));
            QVERIFY(!f->Image2[static_cast<size_t>(i)]->pixmap().isNull());
        }
        QCOMPARE(PercorsoImmagine(f->Image1[0]), PercorsoCarta(lettera, carta));
        QVERIFY(PercorsoImmagine(f->Image1[1]).isEmpty());
        QVERIFY(f->Image1[1]->pixmap().isNull());
        QCOMPARE(Stato().NumeroCorrente, termini::Intero(carta));
        QVERIFY(!avanti(f)->isEnabled());
        QCOMPARE(avanti(f)->text(), QString("a&vanti"));
        // Three rows in reading order: 0 to 3, 4 to 7, 8 to 10, below the two large cards.
        const double sotto = f->twips(f->Image1[0]).bottom();
        for (int i = 0; i <= 10; ++i) {
            const QRectF r = f->twips(f->Image2[static_cast<size_t>(i)]);
            QCOMPARE(r.size(), QSizeF(975, 1335));
            QVERIFY(r.top() > sotto);
            if (i % 4) QVERIFY(r.left() > f->twips(f->Image2[static_cast<size_t>(i - 1)]).left());
        }
        QCOMPARE(f->twips(f->Image1[0]).size(), QSizeF(1575, 2055));
        QVERIFY(f->twips(f->Image1[1]).left() > f->twips(f->Image1[0]).right());
    }

    void risposta_data() {
        QTest::addColumn<int>("carta");
        QTest::addColumn<int>("cliccata");
        QTest::addColumn<bool>("esatta");
        QTest::newRow("5 with 5") << 5 << 5 << true;
        QTest::newRow("0 with 10") << 0 << 10 << true;
        QTest::newRow("10 with 0") << 10 << 0 << true;
        QTest::newRow("3 with 7") << 3 << 7 << true;
        QTest::newRow("3 with 3") << 3 << 3 << false;
        QTest::newRow("0 with 0") << 0 << 0 << false;
        QTest::newRow("10 with 10") << 10 << 10 << false;
    }
    void risposta() {
        QFETCH(int, carta);
        QFETCH(int, cliccata);
        QFETCH(bool, esatta);
        Form00* f = mostra(carta, 1);
        amb->caso.pseudo = true;
        clic(f, cliccata);
        if (esatta) {
            QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
            QCOMPARE(PercorsoImmagine(f->Image1[1]), PercorsoCarta("b", cliccata));
            QVERIFY(avanti(f)->isEnabled());
            QCOMPARE(f->focusWidget(), avanti(f));
        } else {
            QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
            QVERIFY(PercorsoImmagine(f->Image1[1]).isEmpty());
            QVERIFY(!avanti(f)->isEnabled());
            QVERIFY(f->ComandoIconaNo->isVisible() && !f->ComandoIconaSi->isVisible());
        }
    }

    // A double click on a card is one answer, right or wrong.
    void doppioClic_data() {
        QTest::addColumn<int>("cliccata");
        QTest::addColumn<QString>("esatti");
        QTest::addColumn<QString>("errati");
        QTest::newRow("right card") << 6 << " 1"
                                    << "0";
        QTest::newRow("wrong card") << 2 << "0"
                                    << " 1";
    }
    void doppioClic() {
        QFETCH(int, cliccata);
        QFETCH(QString, esatti);
        QFETCH(QString, errati);
        Form00* f = mostra(4);
        amb->caso.pseudo = true;
        supporto::doppioClic(f->Image2[static_cast<size_t>(cliccata)]);
        QCOMPARE(testo(f, "EtichettaEsatti"), esatti);
        QCOMPARE(testo(f, "EtichettaErrati"), errati);
        QCOMPARE(amb->suoni.suonati.size(), 1);
    }

    // The cards stay clickable after the right one and every click is judged.
    void dopoLaRisposta() {
        Form00* f = mostra(4);
        amb->caso.pseudo = true;
        clic(f, 6);
        const int suoni = amb->suoni.suonati.size();
        clic(f, 6);
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 2"));
        QCOMPARE(amb->suoni.suonati.size(), suoni + 1);
        QVERIFY(amb->suoni.suonati.last().contains("/suoni/si"));
        QCOMPARE(PercorsoImmagine(f->Image1[1]), PercorsoCarta("a", 6));
        QCOMPARE(f->focusWidget(), avanti(f));
        clic(f, 2);
        QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
        QVERIFY(f->ComandoIconaNo->isVisible());
        QVERIFY(avanti(f)->isEnabled());
        QCOMPARE(PercorsoImmagine(f->Image1[1]), PercorsoCarta("a", 6));
    }

    // "avanti": a new colour, deck and card (the same card may come again); the
    // feedback pictures keep the last answer's.
    void prossimaDomanda() {
        Form00* f = mostra(4);
        amb->caso.pseudo = true;
        clic(f, 6);
        clic(f, 1);
        amb->caso.pseudo = false;
        const int prima = amb->caso.estratti;
        estrai(*amb, {{3, 18}, {2, 3}, {4, 11}});
        avanti(f)->click();
        QCOMPARE(amb->caso.estratti, prima + 3);
        QVERIFY(!avanti(f)->isEnabled());
        QCOMPARE(PercorsoImmagine(f->Image1[0]), PercorsoCarta("C", 4));
        QVERIFY(PercorsoImmagine(f->Image1[1]).isEmpty());
        QVERIFY(f->ComandoIconaNo->isVisible());
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    }

    // In guided mode the right clicks of one item can reach the number asked; the
    // exercise ends at the next "avanti", without a new item.
    void fineGuidata() {
        auto& st = Stato();
        st.GuidaAttiva = termini::Vero;
        finti::PreparaAlunno();
        st.EserciziRichiesti = 2;
        st.ChiaveEsercizio = "00.zev";
        QPointer<Form00> f = mostra(8, 0, true);
        amb->caso.pseudo = true;
        clic(f, 2);
        clic(f, 2);
        QCOMPARE(finti::NomiAperti(), QStringList{"Form00"});
        const int prima = amb->caso.estratti;
        avanti(f)->click();
        QCOMPARE(amb->caso.estratti, prima);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre0"});
        QVERIFY(amb->leggiDalDisco("eseguito00.zev").startsWith(" 2 \r\n 0 \r\n"));
    }

    // Without the card pictures the cards stay empty and the screen goes on.
    void carteMancanti() {
        QTemporaryDir vuota;
        piattaforma::servizi().cartellaProgramma = vuota.path();
        Form00* f = mostra(3);
        QVERIFY(f->Image2[7]->pixmap().isNull());
        QVERIFY(f->Image1[0]->pixmap().isNull());
        amb->caso.pseudo = true;
        clic(f, 7);
        QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
        QVERIFY(f->Image1[1]->pixmap().isNull());
        QVERIFY(avanti(f)->isEnabled());
    }
};

PROVA_MAIN(TestCarte)
#include "test_ten_carte.moc"
