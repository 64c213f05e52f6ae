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

// These tests cover the screens with a row of buttons, Form34 with 20 buttons and Form35 and
// Form36 with 11.
class TestSerieFila : public ProvaSchermi {
    Q_OBJECT
    SchedaFilaPulsanti* mostra(const char* nome, const Estrazioni& e = {}) {
        // Any draws are queued before showing, because the screen consumes them when shown; by
        // default none are queued.
        estrai(*amb, e);
        return fila(schermi::mostra(QString::fromLatin1(nome)));
    }

  private slots:
    // Each button lies one step right of the previous one. In Form35, button 3 starts at 120 + 3 *
    // 840 = 2640 twips.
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
            // Buttons of a row share their top and size and differ only by i steps to the right.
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
        // The sample points sit just inside the frame: 3 px below the top edge, and 4 px in from
        // the left and bottom edges.
        QCOMPARE(box.pixelColor(box.width() / 2, 3), QColor(Qt::white));
        QCOMPARE(box.pixelColor(4, box.height() - 4), QColor(Qt::white));
        // The text area begins right under the frame, with no extra margin or indent.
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
        // This screen's background is fixed and does not come from a draw.
        QCOMPARE(s->sfondo(), 0xFFC0C0u);
        // Nothing stands on anything else (the buttons of the row, as designed, share
        // an edge).
        QList<Sagoma> bottoni;
        // The row is passed as its own list, apart from the other widgets.
        for (QPushButton* b : s->Command1) bottoni << b;
        QCOMPARE(sovrapposti(s,
                             {s->Text1, s->Label4, avanti(s), s->ComandoIconaSi, s->EtichettaEsatti,
                              s->EtichettaErrati, s->Label1, s->Label2},
                             bottoni),
                 QString());
    }

    // Keys typed go to the instruction, which keeps none and answers nothing.
    void tastiIgnorati() {
        // Form34 is shown with no draws queued.
        auto* s = mostra("Form34");
        const QString numero = s->Label4->text();
        // Typing the shown number into the instruction must neither place it nor count as an
        // answer.
        QTest::keyClicks(s->Text1, numero);
        QTest::keyClick(s->Text1, Qt::Key_Return);
        QTest::keyClick(s->Text1, Qt::Key_Backspace);
        QCOMPARE(s->Text1->text(), QString("Trova il posto del numero"));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        // All 20 buttons of Form34 stay blank.
        QCOMPARE(Scritte(s), QStringList(20, QString()));
    }
};

PROVA_MAIN(TestSerieFila)
#include "test_serie_fila.moc"
