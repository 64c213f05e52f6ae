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

// Tests of the number-line screens Form30 to Form33: where each place's picture, ring and label
// sit, the card with its number, the menus and colour, a run that is not guided, and a run with no
// picture files.
class TestSerieRetta : public ProvaSchermi {
    Q_OBJECT
    SchedaRettaNumeri* mostra(const char* nome, const Estrazioni& e = {}) {
        // The given draws are queued on the test environment before the screen opens, so the
        // screen's own opening draws take them; the shown screen is then handed back as a
        // SchedaRettaNumeri.
        estrai(*amb, e);
        return retta(schermi::mostra(QString::fromLatin1(nome)));
    }

  private slots:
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
        // Form30's rings all have their top at 2400 twips; Form32 and Form33 share the 2520 of
        // `larga`.
        QList<double> dritta(20, 2400.0);
        QList<double> onda;
        // Form31's tops follow i % 4 (0 gives 2160, 2 gives 3000, 1 and 3 give 2520), and place 2
        // is then set apart at 2880: places 0 to 3 read 2160, 2520, 2880, 2520, and place 6 reads
        // 3000.
        for (int i = 0; i < 20; ++i) onda << (i % 4 == 0 ? 2160.0 : i % 4 == 2 ? 3000.0 : 2520.0);
        onda[2] = 2880;
        const QList<double> larga(11, 2520.0);
        // The first label sits 120 twips under its ring's top: Form30 has 2400 + 120 = 2520, and
        // Form31 has 2160 + 120 = 2280.
        QTest::newRow("Form30") << "Form30" << 20 << dritta << 0.0 << 480.0 << QSizeF(495, 735)
                                << 840.0 << QSizeF(495, 495) << QRectF(0, 2520, 495, 375);
        QTest::newRow("Form31") << "Form31" << 20 << onda << 0.0 << 480.0 << QSizeF(495, 735)
                                << 840.0 << QSizeF(495, 495) << QRectF(0, 2280, 495, 375);
        // On the wider line the label is a 615 square inside the 855 ring, 120 in from its left
        // and top: the ring starts at 120, 2520 and the label at 240, 2640.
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
        // No widget exists under the index one past the last, so there are exactly `posti` places,
        // named from 0.
        QVERIFY(!s->controllo<QWidget>(QStringLiteral("Label3(%1)").arg(posti)));
        for (int i = 0; i < posti; ++i) {
            // Places are evenly spaced from `sinistra`: on Form32, place 3 starts at 120 + 840 × 3
            // = 2640.
            const double x = sinistra + passo * i;
            const double t = cime[i];
            // The picture starts `sopra` above the ring's top. On Form30 place 0 it starts at 2400
            // − 840 = 1560 and ends at 1560 + 735 = 2295, clear of the ring below it.
            QCOMPARE(s->twips(s->Image2[i]), QRectF(QPointF(x, t - sopra), figura));
            QCOMPARE(s->twips(s->Shape1[i]), QRectF(QPointF(x, t), cerchio));
            // Each label moves with its ring, right by the step and down by its top's difference
            // from place 0. On Form31 place 2 the label is at 2280 + (2880 − 2160) = 3000.
            QCOMPARE(s->twips(s->Label3[i]), etichetta0.translated(passo * i, t - cime[0]));
            QCOMPARE(s->Label3[i]->objectName(), QStringLiteral("Label3(%1)").arg(i));
            QCOMPARE(s->Shape1[i]->objectName(), QStringLiteral("Shape1(%1)").arg(i));
            QCOMPARE(s->Image2[i]->objectName(), QStringLiteral("Image2(%1)").arg(i));
            QVERIFY(s->Label3[i]->font().bold());
            QCOMPARE(s->Label3[i]->font().family(), QString("Arial"));
            QVERIFY(s->Label3[i]->alignment() & Qt::AlignHCenter);
            // WA_SetCursor is set only when a cursor was given to the label itself.
            QVERIFY(s->Label3[i]->testAttribute(Qt::WA_SetCursor));
            // The label lies inside its ring, the picture above it.
            QVERIFY(s->twips(s->Shape1[i]).contains(s->twips(s->Label3[i])));
            QVERIFY(s->twips(s->Image2[i]).bottom() <= t);
        }
        // The card's picture and number are in the same place on all four screens.
        QCOMPARE(s->twips(s->Image1), QRectF(4560, 3840, 1815, 2535));
        QCOMPARE(s->twips(s->Label4), QRectF(4920, 4920, 855, 855));
        QVERIFY(s->Label4->font().bold());
        QVERIFY(s->Label4->alignment() & Qt::AlignHCenter);
        // The number is over the card's picture, not under it.
        QVERIFY(s->twips(s->Image1).contains(s->twips(s->Label4)));
        // Qt paints later siblings over earlier ones, so the number must come after the picture
        // among the canvas's children.
        QVERIFY(s->tela()->children().indexOf(s->Label4) >
                s->tela()->children().indexOf(s->Image1));
        QCOMPARE(avanti(s)->text(), QString("avanti"));
        // The menu texts are compared with their trailing blanks, exactly.
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio       "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni          "));
        QCOMPARE(s->mnuEsci->text(), QString("&Esci"));
        QCOMPARE(s->sfondo(), 0xFFC0C0u);
        // "avanti" and the feedback clear of the card and of one another.
        QCOMPARE(sovrapposti(s, {avanti(s), s->Image1},
                             {s->ComandoIconaSi, s->EtichettaEsatti, s->EtichettaErrati}),
                 QString());
    }

    // Opened from a catalogue page the exercise never ends by itself.
    void liberaNonFinisce() {
        // Guidance is on and one exercise is required, as in a guided run, so the only difference
        // is that the screen is opened directly.
        Stato().GuidaAttiva = termini::Vero;
        finti::PreparaAlunno();
        Stato().EserciziRichiesti = 1;
        auto* s = mostra("Form30");
        // PostoGiusto gives the place that matches the number being shown, so every one of the
        // three clicks is a right answer.
        for (int k = 0; k < 3; ++k) Clic(s, PostoGiusto(s));
        QVERIFY(!s->scaricato());
    }

    // With no child pictures the card still shows its number and the line works.
    void senzaFigure() {
        // The program folder points to an empty temporary folder, so no picture file can be found.
        // The folder is removed when `vuota` goes out of scope at the end of the test.
        QTemporaryDir vuota;
        piattaforma::servizi().cartellaProgramma = vuota.path();
        // With `pseudo` off, the screen takes the queued draws. The first one puts 7 on the card,
        // and the last two are taken after the right click, leaving 1 as the next number.
        amb->caso.pseudo = false;
        estrai(*amb, {{6, 20}, {0, 4}, {0, 20}});
        auto* s = mostra("Form30");
        QCOMPARE(s->Label4->text(), QString("7"));
        QVERIFY(s->Image1->pixmap().isNull());
        QVERIFY(s->Label4->isVisible());
        // Place 6 is the right one for 7. The label gets the number, the place's picture stays
        // empty, and the right-answer count is shown with a leading blank.
        Clic(s, 6);
        QCOMPARE(s->Label3[6]->text(), QString("7"));
        QVERIFY(s->Image2[6]->pixmap().isNull());
        QCOMPARE(s->Label4->text(), QString("1"));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
    }
};

PROVA_MAIN(TestSerieRetta)
#include "test_serie_retta.moc"
