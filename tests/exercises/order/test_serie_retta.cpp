// The number-line cards: a child holds the number, the child clicks its ring.

#include <QAction>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

#include "Prove.h"
#include "SerieProve.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/order/SchedaRettaNumeri.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Servizi.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace serieprove;

namespace {

constexpr uint32_t kBordo = 0x404080;
constexpr uint32_t kRosso = 0x0000FF;

SchedaRettaNumeri* retta(Schermo* s) {
    return static_cast<SchedaRettaNumeri*>(s);
}

// The child picture a control was given: "3" for ".../immagini/bimbi/3.gif", empty
// for none.
QString bimbo(const QLabel* l) {
    const QString p = PercorsoImmagine(l);
    if (p.isEmpty()) return {};
    if (!p.endsWith(QStringLiteral(".gif")) || !p.contains(QStringLiteral("immagini/bimbi/")))
        return QStringLiteral("<%1>").arg(p);
    return p.section(QLatin1Char('/'), -1).chopped(4);
}

// What the child sees: the card and every place of the line.
struct Vista {
    QString numero, figura;
    QStringList posti, figure;
    bool operator==(const Vista&) const = default;
};
Vista Guarda(SchedaRettaNumeri* s) {
    Vista v{s->Label4->text(), bimbo(s->Image1), {}, {}};
    for (int i = 0; i < s->Label3.size(); ++i) {
        v.posti << s->Label3[i]->text();
        v.figure << bimbo(s->Image2[i]);
    }
    return v;
}

void Clic(SchedaRettaNumeri* s, int i) {
    QTest::mouseClick(s->Label3[i], Qt::LeftButton);
}

}  // namespace

class TestSerieRetta : public QObject {
    Q_OBJECT
    std::unique_ptr<Ambiente> amb;

    SchedaRettaNumeri* mostra(const char* nome, const Estrazioni& e = {}) {
        estrai(*amb, e);
        return retta(schermi::mostra(QString::fromLatin1(nome)));
    }

  private slots:
    void initTestCase() { RegistraSchermi(); }
    void init() { amb = std::make_unique<Ambiente>(); }
    void cleanup() { amb.reset(); }

    // Each place: the picture above, the ring, the label in the ring; the card.
    void disposizione_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("posti");
        QTest::addColumn<QList<double>>("cime");  // the ring's top, by place
        QTest::addColumn<double>("sinistra");
        QTest::addColumn<double>("passo");
        QTest::addColumn<QSizeF>("figura");
        QTest::addColumn<double>("sopra");
        QTest::addColumn<QSizeF>("cerchio");
        QTest::addColumn<QRectF>("etichetta0");
        QList<double> dritta(20, 2400.0);
        QList<double> onda;
        for (int i = 0; i < 20; ++i) onda << (i % 4 == 0 ? 2160.0 : i % 4 == 2 ? 3000.0 : 2520.0);
        onda[2] = 2880;
        const QList<double> larga(11, 2520.0);
        QTest::newRow("Form30") << "Form30" << 20 << dritta << 0.0 << 480.0 << QSizeF(495, 735)
                                << 840.0 << QSizeF(495, 495) << QRectF(0, 2520, 495, 375);
        QTest::newRow("Form31") << "Form31" << 20 << onda << 0.0 << 480.0 << QSizeF(495, 735)
                                << 840.0 << QSizeF(495, 495) << QRectF(0, 2280, 495, 375);
        QTest::newRow("Form32") << "Form32" << 11 << larga << 120.0 << 840.0 << QSizeF(855, 1215)
                                << 1320.0 << QSizeF(855, 855) << QRectF(240, 2640, 615, 615);
        QTest::newRow("Form33") << "Form33" << 11 << larga << 120.0 << 840.0 << QSizeF(855, 1215)
                                << 1320.0 << QSizeF(855, 855) << QRectF(240, 2640, 615, 615);
    }
    void disposizione() {
        QFETCH(QString, nome);
        QFETCH(int, posti);
        QFETCH(QList<double>, cime);
        QFETCH(double, sinistra);
        QFETCH(double, passo);
        QFETCH(QSizeF, figura);
        QFETCH(double, sopra);
        QFETCH(QSizeF, cerchio);
        QFETCH(QRectF, etichetta0);
        auto* s = retta(schermi::mostra(nome));
        QCOMPARE(s->metaObject()->className(), qPrintable(nome));
        QCOMPARE(s->Label3.size(), posti);
        QVERIFY(!s->controllo<QWidget>(QStringLiteral("Label3(%1)").arg(posti)));
        for (int i = 0; i < posti; ++i) {
            const double x = sinistra + passo * i;
            const double t = cime[i];
            QCOMPARE(s->twips(s->Image2[i]), QRectF(QPointF(x, t - sopra), figura));
            QCOMPARE(s->twips(s->Shape1[i]), QRectF(QPointF(x, t), cerchio));
            QCOMPARE(s->twips(s->Label3[i]), etichetta0.translated(passo * i, t - cime[0]));
            QCOMPARE(s->Label3[i]->objectName(), QStringLiteral("Label3(%1)").arg(i));
            QCOMPARE(s->Shape1[i]->objectName(), QStringLiteral("Shape1(%1)").arg(i));
            QCOMPARE(s->Image2[i]->objectName(), QStringLiteral("Image2(%1)").arg(i));
            QVERIFY(s->Label3[i]->font().bold());
            QCOMPARE(s->Label3[i]->font().family(), QString("Arial"));
            QVERIFY(s->Label3[i]->alignment() & Qt::AlignHCenter);
            QVERIFY(s->Label3[i]->testAttribute(Qt::WA_SetCursor));
            // The label lies inside its ring, the picture above it.
            QVERIFY(s->twips(s->Shape1[i]).contains(s->twips(s->Label3[i])));
            QVERIFY(s->twips(s->Image2[i]).bottom() <= t);
        }
        QCOMPARE(s->twips(s->Image1), QRectF(4560, 3840, 1815, 2535));
        QCOMPARE(s->twips(s->Label4), QRectF(4920, 4920, 855, 855));
        QVERIFY(s->Label4->font().bold());
        QVERIFY(s->Label4->alignment() & Qt::AlignHCenter);
        // The number is over the card's picture, not under it.
        QVERIFY(s->twips(s->Image1).contains(s->twips(s->Label4)));
        QVERIFY(s->tela()->children().indexOf(s->Label4) >
                s->tela()->children().indexOf(s->Image1));
        QCOMPARE(avanti(s)->text(), QString("avanti"));
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio       "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni          "));
        QCOMPARE(s->mnuEsci->text(), QString("&Esci"));
        QCOMPARE(s->sfondo(), 0xFFC0C0u);
        // "avanti" and the feedback clear of the card and of one another.
        const QRectF av = s->twips(avanti(s));
        for (QWidget* w :
             {static_cast<QWidget*>(s->Image1), static_cast<QWidget*>(s->ComandoIconaSi),
              static_cast<QWidget*>(s->EtichettaEsatti)})
            QVERIFY2(!av.intersects(s->twips(w)), qPrintable(w->objectName()));
        QVERIFY(!s->twips(s->Image1).intersects(s->twips(s->ComandoIconaSi)));
        QVERIFY(!s->twips(s->Image1).intersects(s->twips(s->EtichettaErrati)));
    }

    // The start: no colour is drawn, the first number comes with the third child,
    // the line is empty, the rings of 10 and 20 red.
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
    }
    void avvio() {
        QFETCH(QString, nome);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, numero);
        QFETCH(QList<int>, rossi);
        amb->caso.pseudo = false;
        estrai(*amb, estrazioni);
        auto* s = retta(schermi::mostra(nome));
        QCOMPARE(amb->caso.estratti, estrazioni.size());
        QCOMPARE(s->sfondo(), 0xFFC0C0u);
        QCOMPARE(s->Label4->text(), numero);
        QCOMPARE(bimbo(s->Image1), QString("3"));
        QVERIFY(!s->Image1->pixmap().isNull());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QVERIFY(!avanti(s)->isEnabled());
        for (int i = 0; i < s->Label3.size(); ++i) {
            QCOMPARE(s->Label3[i]->text(), QString());
            QCOMPARE(bimbo(s->Image2[i]), QString());
            QCOMPARE(s->Shape1[i]->colore(), rossi.contains(i) ? kRosso : kBordo);
        }
    }

    // A right click writes the number in its ring and puts the child above it; the
    // next child brings the next number.
    void rispostaEsatta_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<int>("posto");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("prossimo");
        QTest::addColumn<bool>("doppio");  // a double click is one click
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
        estrai(*amb, estrazioni);
        auto* s = retta(schermi::mostra(nome));
        if (doppio)
            doppioClic(s->Label3[posto]);
        else
            Clic(s, posto);
        // The success sound's draw comes before the next number's.
        QCOMPARE(amb->caso.estratti, estrazioni.size());
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QVERIFY(s->ComandoIconaSi->isVisible());
        QVERIFY(!s->ComandoIconaNo->isVisible());
        QCOMPARE(amb->suoni.suonati.size(), 1);
        QCOMPARE(s->Label3[posto]->text(), scritto);
        QCOMPARE(bimbo(s->Image2[posto]), QString("3"));
        QVERIFY(!s->Image2[posto]->pixmap().isNull());
        QCOMPARE(s->Label4->text(), prossimo);
        QCOMPARE(bimbo(s->Image1), QString("4"));
        QVERIFY(!avanti(s)->isEnabled());
        for (int i = 0; i < s->Label3.size(); ++i)
            if (i != posto) QCOMPARE(s->Label3[i]->text(), QString());
    }

    // A wrong click, on a free place or on a filled one, counts and changes nothing
    // else.
    void rispostaErrata_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("posto");
        QTest::newRow("Form30 next to it") << "Form30" << 5;
        QTest::newRow("Form30 filled") << "Form30" << 4;
        QTest::newRow("Form33 next to it") << "Form33" << 1;
        QTest::newRow("Form33 filled") << "Form33" << 0;
    }
    void rispostaErrata() {
        QFETCH(QString, nome);
        QFETCH(int, posto);
        // First number on place 4 (or 0), then one on place 2.
        amb->caso.pseudo = false;
        if (nome == "Form33")
            estrai(*amb, {{6, 10}, {0, 11}, {0, 4}, {2, 11}});
        else
            estrai(*amb, {{4, 20}, {0, 4}, {2, 20}});
        auto* s = retta(schermi::mostra(nome));
        Clic(s, nome == "Form33" ? 0 : 4);
        const Vista prima = Guarda(s);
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

    // The last number of a series: the line stays full, the card empty, the rings
    // deaf until "avanti" starts a new series on an empty line.
    void fineSerie_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("lunghezza");
        QTest::newRow("Form30") << "Form30" << 7;
        QTest::newRow("Form31") << "Form31" << 7;
        QTest::newRow("Form32") << "Form32" << 4;
        QTest::newRow("Form33") << "Form33" << 4;
    }
    void fineSerie() {
        QFETCH(QString, nome);
        QFETCH(int, lunghezza);
        auto* s = retta(schermi::mostra(nome));
        QStringList figure;
        int ultimo = -1;
        for (int k = 1; k <= lunghezza; ++k) {
            QVERIFY(!avanti(s)->isEnabled());
            QCOMPARE(bimbo(s->Image1), QString::number(k + 2));
            ultimo = PostoGiusto(s);
            Clic(s, ultimo);
        }
        QCOMPARE(testo(s, "EtichettaEsatti"), numero(lunghezza));
        QVERIFY(avanti(s)->isEnabled());
        const Vista piena = Guarda(s);
        QCOMPARE(piena.numero, QString());
        QCOMPARE(piena.figura, QString());
        QCOMPARE(piena.posti.count(QString()), s->Label3.size() - lunghezza);
        QStringList bimbi = piena.figure;
        bimbi.removeAll(QString());
        bimbi.sort();
        QStringList attesi;
        for (int k = 1; k <= lunghezza; ++k) attesi << QString::number(k + 2);
        QCOMPARE(bimbi, attesi);
        const int suoni = amb->suoni.suonati.size();
        for (int i : {0, ultimo, int(s->Label3.size()) - 1}) Clic(s, i);
        QCOMPARE(Guarda(s), piena);
        QCOMPARE(testo(s, "EtichettaEsatti"), numero(lunghezza));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        QCOMPARE(amb->suoni.suonati.size(), suoni);

        QTest::mouseClick(avanti(s), Qt::LeftButton);
        QVERIFY(!avanti(s)->isEnabled());
        const Vista nuova = Guarda(s);
        QCOMPARE(nuova.posti, QStringList(s->Label3.size(), QString()));
        QCOMPARE(nuova.figure, QStringList(s->Label3.size(), QString()));
        QCOMPARE(nuova.figura, QString("3"));
        QVERIFY(!nuova.numero.isEmpty());
        Clic(s, PostoGiusto(s));
        QCOMPARE(testo(s, "EtichettaEsatti"), numero(lunghezza + 1));
        QCOMPARE(bimbo(s->Image1), QString("4"));
    }

    // Form33 draws a window for each series and moves its red rings with it.
    void finestra() {
        amb->caso.pseudo = false;
        estrai(*amb, {{9, 10}, {0, 11}});
        auto* s = mostra("Form33");
        for (int k = 0; k < 4; ++k) {
            estrai(*amb, {{0, 4}});
            if (k < 3) estrai(*amb, {{k + 1, 11}});
            Clic(s, k);
            QCOMPARE(s->Label3[k]->text(), QString::number(10 + k));
        }
        estrai(*amb, {{0, 10}, {10, 11}});
        avanti(s)->click();
        QCOMPARE(s->Label4->text(), QString("11"));
        for (int i = 0; i < 11; ++i) QCOMPARE(s->Shape1[i]->colore(), i == 9 ? kRosso : kBordo);
        estrai(*amb, {{0, 4}, {0, 11}});
        Clic(s, 10);
        QCOMPARE(s->Label3[10]->text(), QString("11"));
    }

    // Guided: an end due on the last number of a series waits for the first right
    // click of the next one; "avanti" tests nothing.
    void guidaFineSerie_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("lunghezza");
        QTest::newRow("Form30") << "Form30" << 7;
        QTest::newRow("Form33") << "Form33" << 4;
    }
    void guidaFineSerie() {
        QFETCH(QString, nome);
        QFETCH(int, lunghezza);
        QPointer<SchedaRettaNumeri> s = MostraGuidata<SchedaRettaNumeri>(nome, lunghezza);
        for (int k = 0; k < lunghezza; ++k) Clic(s, PostoGiusto(s));
        QVERIFY(!s->scaricato());
        QVERIFY(avanti(s)->isEnabled());
        avanti(s)->click();
        QVERIFY(!s->scaricato());
        QCOMPARE(schermi::corrente(), s.data());
        Clic(s, 0 == PostoGiusto(s) ? 1 : 0);  // a wrong one does not end it
        QVERIFY(!s->scaricato());
        const int sorteggi = amb->caso.estratti;
        Clic(s, PostoGiusto(s));
        QVERIFY(s->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre3"));
        // Ended before a new number: the success sound's draw only.
        QCOMPARE(amb->caso.estratti, sorteggi + 1);
        QCOMPARE(s->Label4->text(), QString());
        QCOMPARE(int(Stato().QuantiEsatti), lunghezza + 1);
        // The report, once.
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
    }

    // Guided: reached by a right click inside a series, the end comes at once.
    void guidaMetaSerie_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("richiesti");
        QTest::newRow("Form30 first") << "Form30" << 1;
        QTest::newRow("Form31 sixth") << "Form31" << 6;
        QTest::newRow("Form32 third") << "Form32" << 3;
        QTest::newRow("Form33 none required") << "Form33" << 0;
    }
    void guidaMetaSerie() {
        QFETCH(QString, nome);
        QFETCH(int, richiesti);
        QPointer<SchedaRettaNumeri> s = MostraGuidata<SchedaRettaNumeri>(nome, richiesti);
        for (int k = 1; k < std::max(richiesti, 1); ++k) {
            Clic(s, PostoGiusto(s));
            QVERIFY(!s->scaricato());
        }
        const int sorteggi = amb->caso.estratti;
        Clic(s, PostoGiusto(s));
        QVERIFY(s && s->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre3"));
        QCOMPARE(amb->caso.estratti, sorteggi + 1);
        QCOMPARE(s->Label4->text(), QString());
        QCOMPARE(bimbo(s->Image1), QString());
    }

    // Opened from a catalogue page the exercise never ends by itself.
    void liberaNonFinisce() {
        Stato().GuidaAttiva = termini::Vero;
        finti::PreparaAlunno();
        Stato().EserciziRichiesti = 1;
        auto* s = mostra("Form30");
        for (int k = 0; k < 3; ++k) Clic(s, PostoGiusto(s));
        QVERIFY(!s->scaricato());
    }

    // With no child pictures the card still shows its number and the line works.
    void senzaFigure() {
        QTemporaryDir vuota;
        piattaforma::servizi().cartellaProgramma = vuota.path();
        amb->caso.pseudo = false;
        estrai(*amb, {{6, 20}, {0, 4}, {0, 20}});
        auto* s = mostra("Form30");
        QCOMPARE(s->Label4->text(), QString("7"));
        QVERIFY(s->Image1->pixmap().isNull());
        QVERIFY(s->Label4->isVisible());
        Clic(s, 6);
        QCOMPARE(s->Label3[6]->text(), QString("7"));
        QVERIFY(s->Image2[6]->pixmap().isNull());
        QCOMPARE(s->Label4->text(), QString("1"));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
    }

    // A count reset mid-series leaves the line, the card and the series alone.
    void azzera() {
        auto* s = mostra("Form32");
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

PROVA_MAIN(TestSerieRetta)
#include "test_serie_retta.moc"
