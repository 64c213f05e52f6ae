// The place of the number on a row of blank buttons.

#include <QAction>
#include <QPointer>
#include <memory>

#include "Prove.h"
#include "SerieProve.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/order/SchedaFilaPulsanti.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace serieprove;

namespace {

constexpr uint32_t kGrigio = 0xE0E0E0;
constexpr uint32_t kRosso = 0x0000FF;

SchedaFilaPulsanti* fila(Schermo* s) {
    return static_cast<SchedaFilaPulsanti*>(s);
}

QStringList Scritte(SchedaFilaPulsanti* s) {
    QStringList l;
    for (QPushButton* b : s->Command1) l << b->text();
    return l;
}

QList<int> Rossi(SchedaFilaPulsanti* s) {
    QList<int> r;
    for (int i = 0; i < s->Command1.size(); ++i) {
        const uint32_t c = ColorePulsante(s->Command1[i]);
        if (c == kRosso)
            r << i;
        else if (c != kGrigio)
            r << -1000 - i;  // neither grey nor red: shows up as a mismatch
    }
    return r;
}

}  // namespace

class TestSerieFila : public QObject {
    Q_OBJECT
    std::unique_ptr<Ambiente> amb;

    SchedaFilaPulsanti* mostra(const char* nome, const Estrazioni& e = {}) {
        estrai(*amb, e);
        return fila(schermi::mostra(QString::fromLatin1(nome)));
    }

  private slots:
    void initTestCase() { RegistraSchermi(); }
    void init() { amb = std::make_unique<Ambiente>(); }
    void cleanup() { amb.reset(); }

    void disposizione_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pulsanti");
        QTest::addColumn<QRectF>("pulsante0");
        QTest::addColumn<double>("passo");
        QTest::addColumn<QRectF>("numero");
        QTest::newRow("Form34") << "Form34" << 20 << QRectF(0, 1920, 495, 720) << 480.0
                                << QRectF(3960, 360, 1815, 855);
        QTest::newRow("Form35") << "Form35" << 11 << QRectF(120, 2160, 835, 855) << 840.0
                                << QRectF(4320, 360, 1455, 855);
        QTest::newRow("Form36") << "Form36" << 11 << QRectF(120, 2160, 835, 855) << 840.0
                                << QRectF(4320, 360, 1455, 855);
    }
    void disposizione() {
        QFETCH(QString, nome);
        QFETCH(int, pulsanti);
        QFETCH(QRectF, pulsante0);
        QFETCH(double, passo);
        QFETCH(QRectF, numero);
        auto* s = fila(schermi::mostra(nome));
        QCOMPARE(s->metaObject()->className(), qPrintable(nome));
        QCOMPARE(s->Command1.size(), pulsanti);
        for (int i = 0; i < pulsanti; ++i) {
            QPushButton* b = s->Command1[i];
            QCOMPARE(b->objectName(), QStringLiteral("Command1(%1)").arg(i));
            QCOMPARE(s->twips(b), pulsante0.translated(passo * i, 0));
            QCOMPARE(b->font().family(), QString("Arial"));
            QVERIFY(b->font().bold());
        }
        QCOMPARE(s->twips(s->Label4), numero);
        QCOMPARE(controlli::Sfondo(s->Label4), 0xFFFFFFu);
        QVERIFY(s->Label4->autoFillBackground());
        QCOMPARE(s->Label4->frameShape(), QFrame::Box);
        // Painted white, whatever lies behind it, and the number starts at its top.
        s->resize(1920, 1080);
        s->Label4->setText(QStringLiteral("20"));
        const QImage box = s->Label4->grab().toImage();
        QCOMPARE(box.pixelColor(box.width() / 2, 3), QColor(Qt::white));
        QCOMPARE(box.pixelColor(4, box.height() - 4), QColor(Qt::white));
        QCOMPARE(s->Label4->contentsRect().top(), s->Label4->frameWidth());
        QCOMPARE(s->Label4->indent(), 0);
        QVERIFY(s->Label4->font().bold());
        QVERIFY(s->Label4->alignment() & Qt::AlignHCenter);
        QCOMPARE(s->twips(s->Text1), QRectF(360, 360, 2415, 375));
        QCOMPARE(s->Text1->text(), QString("Trova il posto del numero"));
        QCOMPARE(avanti(s)->text(), QString("avanti"));
        QCOMPARE(controlli::Sfondo(avanti(s)), kGrigio);
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio       "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni          "));
        QCOMPARE(s->sfondo(), 0xFFC0C0u);
        // Nothing stands on anything else (the buttons of the row, as designed, share
        // an edge).
        const QList<QWidget*> soli{s->Text1,          s->Label4,          avanti(s),
                                   s->ComandoIconaSi, s->EtichettaEsatti, s->EtichettaErrati,
                                   s->Label1,         s->Label2};
        QList<QWidget*> controlli = soli;
        for (QPushButton* b : s->Command1) controlli << b;
        for (int a = 0; a < soli.size(); ++a)
            for (int b = a + 1; b < controlli.size(); ++b)
                QVERIFY2(
                    !s->twips(controlli[a]).intersects(s->twips(controlli[b])),
                    qPrintable(controlli[a]->objectName() + " / " + controlli[b]->objectName()));
    }

    // The start: no colour drawn, a blank enabled row, the instruction focused.
    void avvio_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QList<int>>("rossi");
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
        estrai(*amb, estrazioni);
        auto* s = fila(schermi::mostra(nome));
        QCOMPARE(amb->caso.estratti, estrazioni.size());
        QCOMPARE(s->Label4->text(), numero);
        QCOMPARE(Rossi(s), rossi);
        QCOMPARE(Scritte(s), QStringList(s->Command1.size(), QString()));
        for (QPushButton* b : s->Command1) QVERIFY(b->isEnabled());
        QVERIFY(!avanti(s)->isEnabled());
        QCOMPARE(s->focusWidget(), s->Text1);
    }

    // Keys typed go to the instruction, which keeps none and answers nothing.
    void tastiIgnorati() {
        auto* s = mostra("Form34");
        const QString numero = s->Label4->text();
        QTest::keyClicks(s->Text1, numero);
        QTest::keyClick(s->Text1, Qt::Key_Return);
        QTest::keyClick(s->Text1, Qt::Key_Backspace);
        QCOMPARE(s->Text1->text(), QString("Trova il posto del numero"));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QCOMPARE(Scritte(s), QStringList(20, QString()));
    }

    // A right click writes the number; the next number comes and the focus stays.
    void rispostaEsatta_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<int>("posto");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("prossimo");
        QTest::newRow("Form34") << "Form34" << Estrazioni{{12, 20}, {0, 4}, {12, 20}, {19, 20}}
                                << 12 << "13"
                                << "20";
        QTest::newRow("Form35") << "Form35" << Estrazioni{{0, 11}, {3, 4}, {1, 11}} << 0 << "10"
                                << "11";
        QTest::newRow("Form36") << "Form36"
                                << Estrazioni{{2, 10}, {10, 11}, {1, 4}, {10, 11}, {4, 11}} << 10
                                << "13"
                                << "7";
    }
    void rispostaEsatta() {
        QFETCH(QString, nome);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(int, posto);
        QFETCH(QString, scritto);
        QFETCH(QString, prossimo);
        amb->caso.pseudo = false;
        estrai(*amb, estrazioni);
        auto* s = fila(schermi::mostra(nome));
        s->Command1[posto]->click();
        // The success sound's draw comes before the next number's.
        QCOMPARE(amb->caso.estratti, estrazioni.size());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QVERIFY(s->ComandoIconaSi->isVisible());
        QCOMPARE(s->Command1[posto]->text(), scritto);
        QVERIFY(s->Command1[posto]->isEnabled());
        QCOMPARE(s->Label4->text(), prossimo);
        QCOMPARE(s->focusWidget(), s->Text1);
        QVERIFY(!avanti(s)->isEnabled());
    }

    // Wrong, on a blank button or a filled one: one more error, nothing else.
    void rispostaErrata_data() {
        QTest::addColumn<int>("posto");
        QTest::newRow("blank") << 3;
        QTest::newRow("filled") << 12;
    }
    void rispostaErrata() {
        QFETCH(int, posto);
        amb->caso.pseudo = false;
        auto* s = mostra("Form34", {{12, 20}, {0, 4}, {5, 20}});
        QTest::mouseClick(s->Command1[12], Qt::LeftButton);
        const QStringList scritte = Scritte(s);
        QTest::mouseClick(s->Command1[posto], Qt::LeftButton);
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QVERIFY(s->ComandoIconaNo->isVisible());
        QCOMPARE(Scritte(s), scritte);
        QCOMPARE(s->Label4->text(), QString("6"));
        for (QPushButton* b : s->Command1) QVERIFY(b->isEnabled());
        QVERIFY(!avanti(s)->isEnabled());
    }

    // After the last number the row is off and "avanti" focused; Enter on it starts
    // a new series on a blank row.
    void fineSerie_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("lunghezza");
        QTest::newRow("Form34") << "Form34" << 8;
        QTest::newRow("Form35") << "Form35" << 4;
        QTest::newRow("Form36") << "Form36" << 4;
    }
    void fineSerie() {
        QFETCH(QString, nome);
        QFETCH(int, lunghezza);
        auto* s = mostra(qPrintable(nome));
        QString ultimo;
        for (int k = 0; k < lunghezza; ++k) {
            QVERIFY(!avanti(s)->isEnabled());
            ultimo = s->Label4->text();
            QTest::mouseClick(s->Command1[PostoGiusto(s)], Qt::LeftButton);
        }
        QVERIFY(avanti(s)->isEnabled());
        QCOMPARE(s->focusWidget(), avanti(s));
        QCOMPARE(s->Label4->text(), ultimo);
        const QStringList piena = Scritte(s);
        QCOMPARE(piena.count(QString()), s->Command1.size() - lunghezza);
        for (QPushButton* b : s->Command1) {
            QVERIFY(!b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QCOMPARE(testo(s, "EtichettaEsatti"), numero(lunghezza));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));

        const QList<int> rossi = Rossi(s);
        QTest::keyClick(avanti(s), Qt::Key_Return);
        QVERIFY(!avanti(s)->isEnabled());
        QCOMPARE(Scritte(s), QStringList(s->Command1.size(), QString()));
        for (QPushButton* b : s->Command1) QVERIFY(b->isEnabled());
        QCOMPARE(s->focusWidget(), s->Text1);
        QCOMPARE(s->Label4->text(), QString::number(s->serie().NumeroDaPiazzare));
        if (nome != "Form36") QCOMPARE(Rossi(s), rossi);
    }

    // Form36: the red marks of one series go at the start of the next.
    void finestra() {
        amb->caso.pseudo = false;
        auto* s =
            mostra("Form36",
                   {{9, 10}, {0, 11}, {0, 4}, {1, 11}, {0, 4}, {2, 11}, {0, 4}, {3, 11}, {0, 4}});
        QCOMPARE(Rossi(s), (QList<int>{0, 10}));
        for (int k = 0; k < 4; ++k) s->Command1[k]->click();
        QCOMPARE(Scritte(s).mid(0, 4), (QStringList{"10", "11", "12", "13"}));
        estrai(*amb, {{0, 10}, {10, 11}});
        avanti(s)->click();
        QCOMPARE(Rossi(s), QList<int>{9});
        QCOMPARE(s->Label4->text(), QString("11"));
        estrai(*amb, {{0, 4}, {0, 11}});
        s->Command1[10]->click();
        QCOMPARE(s->Command1[10]->text(), QString("11"));
    }

    // Guided: the end comes at once after a right click inside a series, but one due
    // on the last number of a series waits for the first right click of the next.
    void guida_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("richiesti");
        QTest::addColumn<int>("clic");  // right clicks made when it ends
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
        QPointer<SchedaFilaPulsanti> s = MostraGuidata<SchedaFilaPulsanti>(nome, richiesti);
        for (int k = 1; k < clic; ++k) {
            if (avanti(s)->isEnabled()) avanti(s)->click();
            QTest::mouseClick(s->Command1[PostoGiusto(s)], Qt::LeftButton);
            QVERIFY2(!s->scaricato(), qPrintable(QString::number(k)));
        }
        if (avanti(s)->isEnabled()) avanti(s)->click();
        QVERIFY(!s->scaricato());
        const int sorteggi = amb->caso.estratti;
        const QString numero = s->Label4->text();
        QTest::mouseClick(s->Command1[PostoGiusto(s)], Qt::LeftButton);
        QVERIFY(s && s->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre3"));
        QCOMPARE(amb->caso.estratti, sorteggi + 1);  // no new number drawn
        QCOMPARE(s->Label4->text(), numero);
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
    }

    // A count reset mid-series leaves the row and the series alone.
    void azzera() {
        auto* s = mostra("Form35");
        QTest::mouseClick(s->Command1[PostoGiusto(s)], Qt::LeftButton);
        const QStringList scritte = Scritte(s);
        const QString numero = s->Label4->text();
        s->MenuAzzera->trigger();
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(Scritte(s), scritte);
        QCOMPARE(s->Label4->text(), numero);
        for (int k = 0; k < 3; ++k) QTest::mouseClick(s->Command1[PostoGiusto(s)], Qt::LeftButton);
        QVERIFY(avanti(s)->isEnabled());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 3"));
    }
};

PROVA_MAIN(TestSerieFila)
#include "test_serie_fila.moc"
