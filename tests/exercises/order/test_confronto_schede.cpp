// Comparing two numbers, in figures or in words, with three buttons or the keys
// ">", "<" and "=".

#include <QPlainTextEdit>
#include <memory>

#include "Prove.h"
#include "SupportoOrdine.h"
#include "app/SchedeEsercizi.h"
#include "exercises/order/SchedaConfronto.h"
#include "platform/Controlli.h"

using namespace supporto;

// Each slot shows Form41 or Form42 through mostra below and drives it with the QtTest helpers on
// its widgets, reading the shared environment amb for draws, sounds and counters.
class TestConfronto : public ProvaSchermi {
    Q_OBJECT
    // The two numbers come before the colour.
    SchedaConfronto* mostra(const QString& nome, int primo, int secondo, int colore = 0) {
        // The draws are queued before the screen is shown, because showing it consumes them;
        // domanda checks that exactly three are taken.
        estrai(*amb, {{primo, 21}, {secondo, 21}, {colore, 18}});
        // The cast holds only for screens built as SchedaConfronto; disposizione checks the class
        // name matches the screen name.
        return static_cast<SchedaConfronto*>(schermi::mostra(nome));
    }

    void registra() override { RegistraEsercizi(); }

  private slots:
    // Rectangles are in twips and sizes in points. Form42 writes the numbers in words, so its
    // number labels are wider and lower and its fonts smaller than Form41's.
    void disposizione_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QRectF>("numero0");
        QTest::addColumn<QRectF>("numero1");
        QTest::addColumn<double>("puntiNumero");
        QTest::addColumn<QRectF>("simbolo");
        QTest::addColumn<double>("puntiSimbolo");
        QTest::newRow("Form41") << "Form41" << QRectF(1560, 480, 2055, 1095)
                                << QRectF(5400, 480, 2175, 1095) << 36.0
                                << QRectF(3720, 240, 1455, 1695) << 72.0;
        QTest::newRow("Form42") << "Form42" << QRectF(240, 600, 3375, 615)
                                << QRectF(5400, 600, 3735, 615) << 21.75
                                << QRectF(3840, 360, 1095, 1095) << 36.0;
    }
    void disposizione() {
        QFETCH(QString, schermo);
        QFETCH(QRectF, numero0);
        QFETCH(QRectF, numero1);
        QFETCH(double, puntiNumero);
        QFETCH(QRectF, simbolo);
        QFETCH(double, puntiSimbolo);
        // The numbers are arbitrary here; the colour takes the default draw 0.
        SchedaConfronto* s = mostra(schermo, 3, 4);
        QCOMPARE(s->metaObject()->className(), qPrintable(schermo));
        // The menu captions keep their trailing spaces, so they are compared exactly.
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio        "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni          "));
        QCOMPARE(s->BottoneAvanti->text(), QString("avanti"));
        QCOMPARE(s->twips(s->EtNumero[0]), numero0);
        QCOMPARE(s->twips(s->EtNumero[1]), numero1);
        QCOMPARE(s->twips(s->Label3), simbolo);
        // Fonts grow with the screen: compare their design size through the scale.
        const double scala = s->EtNumero[0]->width() / numero0.width();
        QVERIFY(std::abs(s->EtNumero[0]->font().pixelSize() - puntiNumero * 20 * scala) <= 1);
        QVERIFY(std::abs(s->Label3->font().pixelSize() - puntiSimbolo * 20 * scala) <= 1);
        QVERIFY(s->Label3->alignment() & Qt::AlignRight);
        // The symbol between the numbers stays hidden until a right answer, as risposta checks.
        QVERIFY(!s->Label3->isVisibleTo(s));
        const QStringList simboli{">", "<", "="};
        const QStringList parole{"maggiore", "minore", "uguale"};
        // The symbol boxes sit at top 2520 and the buttons at top 3600, with left edges that
        // differ slightly.
        const QList<double> sinistraSimbolo{1440, 3600, 5880};
        const QList<double> sinistraComando{1425, 3630, 5880};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s->Label4[i]->text(), simboli[i]);
            QCOMPARE(s->twips(s->Label4[i]), QRectF(sinistraSimbolo[i], 2520, 1695, 1095));
            QCOMPARE(controlli::Sfondo(s->Label4[i]), 0xFFFFFFu);
            QCOMPARE(s->Label4[i]->frameShape(), QFrame::Box);
            QCOMPARE(s->Comando[i]->text(), parole[i]);
            QCOMPARE(s->twips(s->Comando[i]), QRectF(sinistraComando[i], 3600, 1695, 570));
            QVERIFY(s->Comando[i]->isEnabled());
        }
        QCOMPARE(s->twips(s->Text1), QRectF(240, 2520, 975, 1365));
        QCOMPARE(s->Text1->frameShape(), QFrame::NoFrame);
        // The focus rests where Enter answers nothing.
        QCOMPARE(s->focusWidget(), s->Text1);
        // An empty string means the helper found no overlap between "avanti" and the widgets
        // beside and below it.
        QCOMPARE(sovrapposti(s, {s->BottoneAvanti},
                             {s->Comando[1], s->Label1, s->EtichettaErrati, s->ComandoIconaSi}),
                 QString());
    }

    // Two numbers, then the colour; the instruction line written in that colour and
    // always in digits.
    void domanda_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("secondo");
        QTest::addColumn<QString>("sinistra");
        QTest::addColumn<QString>("destra");
        // Form41 shows figures and Form42 shows upper-case words, including ZERO for 0 and equal
        // numbers on both sides.
        QTest::newRow("Form41 7 and 12") << "Form41" << 7 << 12 << "7"
                                         << "12";
        QTest::newRow("Form41 20 and 0") << "Form41" << 20 << 0 << "20"
                                         << "0";
        QTest::newRow("Form42 0 and 20") << "Form42" << 0 << 20 << "ZERO"
                                         << "VENTI";
        QTest::newRow("Form42 17 and 17") << "Form42" << 17 << 17 << "DICIASSETTE"
                                          << "DICIASSETTE";
    }
    void domanda() {
        QFETCH(QString, schermo);
        QFETCH(int, primo);
        QFETCH(int, secondo);
        QFETCH(QString, sinistra);
        QFETCH(QString, destra);
        // The expected background is computed from colour draw 8 before the screen consumes that
        // draw.
        const uint32_t sfondo = colore(*amb, 8);
        const int prima = amb->caso.estratti;
        SchedaConfronto* s = mostra(schermo, primo, secondo, 8);
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(s->EtNumero[0]->text(), sinistra);
        QCOMPARE(s->EtNumero[1]->text(), destra);
        // The instruction always uses digits, even on Form42.
        QCOMPARE(s->Text1->toPlainText(),
                 QStringLiteral("Confronta i numeri %1 e %2").arg(primo).arg(secondo));
        const QColor c = controlli::ColoreVB(sfondo);
        // The box's base and its text both take the screen's drawn colour.
        QCOMPARE(s->Text1->palette().color(QPalette::Base), c);
        QCOMPARE(s->Text1->palette().color(QPalette::Text), c);
    }

    // Each answer by button and by key: only the right index counts as right.
    void risposta_data() {
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("secondo");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<bool>("perTasto");
        QTest::addColumn<bool>("esatta");
        // The pairs cover greater, less and equal, including the ends 0 and 20 and the pair 0, 0.
        const QList<std::pair<int, int>> coppie{{9, 3}, {3, 9}, {5, 5}, {0, 20}, {20, 0}, {0, 0}};
        const QStringList nomi{">", "<", "="};
        for (const auto& [a, b] : coppie)
            for (int i = 0; i < 3; ++i)
                for (bool tasto : {false, true})
                    QTest::addRow("%d %s %d by %s", a, qPrintable(nomi[i]), b,
                                  tasto ? "key" : "button")
                        << a << b << i << tasto
                        << (i == (a > b   ? 0
                                  : a < b ? 1
                                          : 2));
    }
    void risposta() {
        QFETCH(int, primo);
        QFETCH(int, secondo);
        QFETCH(int, scelta);
        QFETCH(bool, perTasto);
        QFETCH(bool, esatta);
        SchedaConfronto* s = mostra("Form41", primo, secondo);
        const char tasti[] = {'>', '<', '='};
        if (perTasto) {
            // The key goes to the instruction box, which holds the focus after showing.
            QTest::keyClick(s->Text1, tasti[scelta]);
        } else {
            QTest::mouseClick(s->Comando[scelta], Qt::LeftButton);
        }
        // Every answer, right or wrong, plays exactly one sound.
        QCOMPARE(amb->suoni.suonati.size(), 1);
        if (esatta) {
            // Counters read " 1" with a leading space once they count, and "0" while they are
            // empty.
            QCOMPARE(esatti(s), QString(" 1"));
            QVERIFY(s->Label3->isVisibleTo(s));
            QCOMPARE(s->Label3->text(), QString(QLatin1Char(tasti[scelta])));
            // A right answer locks the three buttons and moves the focus to "avanti". A wrong one
            // leaves the buttons enabled for another try and shows the "no" icon.
            for (QPushButton* c : s->Comando) QVERIFY(!c->isEnabled());
            QVERIFY(s->BottoneAvanti->isEnabled());
            QCOMPARE(s->focusWidget(), s->BottoneAvanti);
        } else {
            QCOMPARE(errati(s), QString(" 1"));
            QVERIFY(!s->Label3->isVisibleTo(s));
            for (QPushButton* c : s->Comando) QVERIFY(c->isEnabled());
            QVERIFY(!s->BottoneAvanti->isEnabled());
            QVERIFY(s->ComandoIconaNo->isVisibleTo(s));
        }
    }

    // The preview sees the three keys wherever the focus is, and passes them on:
    // the instruction box still keeps them out, other keys do nothing.
    void anteprimaTasti() {
        // 4 against 11 makes "<" the only right key.
        SchedaConfronto* s = mostra("Form41", 4, 11);
        const QString consegna = s->Text1->toPlainText();
        // Letters, digits, spaces and Return count as no answer.
        QTest::keyClicks(s->Text1, "x1 ");
        QTest::keyClick(s->Text1, Qt::Key_Return);
        QCOMPARE(errati(s), QString("0"));
        QTest::keyClick(s->Text1, '>');
        QCOMPARE(errati(s), QString(" 1"));
        s->Comando[2]->setFocus();
        // With the focus on "uguale", the key is judged by its symbol: "=" is wrong for 4 and 11.
        QTest::keyClick(s->Comando[2], '=');
        QCOMPARE(errati(s), QString(" 2"));
        QCOMPARE(s->Text1->toPlainText(), consegna);
        s->Comando[0]->setFocus();
        // "<" with the focus on "maggiore" still counts as right, because the key decides, not the
        // focused button.
        QTest::keyClick(s->Comando[0], '<');
        QCOMPARE(esatti(s), QString(" 1"));
        // Answered: the keys do nothing until "avanti".
        for (char c : {'<', '=', '>'}) QTest::keyClick(s->BottoneAvanti, c);
        QCOMPARE(esatti(s), QString(" 1"));
        QCOMPARE(errati(s), QString(" 2"));
        // Three sounds: two wrong answers and one right; the keys after the answer make none.
        QCOMPARE(amb->suoni.suonati.size(), 3);
    }

    // "avanti": symbol hidden, buttons back, the next item; the focus back on the
    // instruction box, where a stray Enter answers nothing.
    void avanti() {
        // 2 and 2 make "=" (index 2) the right button.
        SchedaConfronto* s = mostra("Form42", 2, 2);
        QTest::mouseClick(s->Comando[2], Qt::LeftButton);
        // The reset clears the counters but keeps the answered state, with the symbol shown and
        // "avanti" enabled.
        s->MenuAzzera->trigger();
        QVERIFY(s->Label3->isVisibleTo(s));
        QVERIFY(s->BottoneAvanti->isEnabled());
        // The next item is queued before "avanti" draws it: 19, then 1, then colour 3.
        estrai(*amb, {{19, 21}, {1, 21}, {3, 18}});
        // Return on the focused "avanti" presses it.
        QTest::keyClick(s->BottoneAvanti, Qt::Key_Return);
        QVERIFY(!s->Label3->isVisibleTo(s));
        for (QPushButton* c : s->Comando) QVERIFY(c->isEnabled());
        QVERIFY(!s->BottoneAvanti->isEnabled());
        QCOMPARE(s->EtNumero[0]->text(), QString("DICIANNOVE"));
        QCOMPARE(s->EtNumero[1]->text(), QString("UNO"));
        QCOMPARE(s->focusWidget(), s->Text1);
        QTest::keyClick(s->Text1, Qt::Key_Return);
        // Both counters stay at zero because of the reset, and Return answers nothing.
        QCOMPARE(esatti(s), QString("0"));
        QCOMPARE(errati(s), QString("0"));
        // 19 > 1, so ">" is right and the symbol shows it.
        QTest::keyClick(s->Text1, '>');
        QCOMPARE(s->Label3->text(), QString(">"));
    }

    // In a guided run, one right answer followed by "avanti" unloads the screen and moves to
    // FormBarre4 without drawing another item.
    void fineGuidata() {
        estrai(*amb, {{1, 21}, {2, 21}, {0, 18}});
        QPointer<SchedaEsercizio> f = mostraGuidata("Form41", 1);
        auto* s = static_cast<SchedaConfronto*>(f.data());
        QTest::keyClick(s->Text1, '<');
        // The answer alone does not end the run; only "avanti" does.
        QVERIFY(!f->scaricato());
        const int prima = amb->caso.estratti;
        s->BottoneAvanti->click();
        QVERIFY(f->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre4"));
        QCOMPARE(amb->caso.estratti, prima);
    }
};

PROVA_MAIN(TestConfronto)
#include "test_confronto_schede.moc"
