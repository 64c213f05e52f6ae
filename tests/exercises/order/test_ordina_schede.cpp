// Ordering a set of numbers upward (Form43) or downward (Form44); the next set's size
// follows right minus wrong answers.

#include <QApplication>
#include <QWindow>
#include <memory>

#include "Prove.h"
#include "SupportoOrdine.h"
#include "app/Registro.h"
#include "exercises/order/SchedaOrdina.h"
#include "frame/TabellaSchede.h"
#include "platform/Controlli.h"
#include "rules/RegoleConfrontoOrdine.h"

using namespace supporto;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// The picks as the child makes them: the buttons that carry the numbers, in order.
void scegli(SchedaOrdina* s, const QList<int>& numeri) {
    for (int n : numeri) {
        QPushButton* b = nullptr;
        for (QPushButton* c : s->ComandoNumero)
            if (c->isVisible() && c->isEnabled() && c->text() == QString::number(n)) b = c;
        QVERIFY2(b, qPrintable(QStringLiteral("no button for %1").arg(n)));
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

QList<int> insieme(SchedaOrdina* s) {
    QList<int> l;
    for (int i = 0; i < s->quantiNumeri(); ++i) l << s->ComandoNumero[i]->text().toInt();
    return l;
}

QList<int> ordinato(QList<int> l, bool crescente) {
    std::sort(l.begin(), l.end());
    if (!crescente) std::reverse(l.begin(), l.end());
    return l;
}

}  // namespace

class TestOrdina : public ProvaSchermi {
    Q_OBJECT
    // The colour, then the numbers of the set (a repeated number is drawn again).
    SchedaOrdina* mostra(const QString& nome, const QList<int>& numeri, int colore = 0) {
        estrai(*amb, {{colore, 18}});
        for (int n : numeri) estrai(*amb, {{n, 21}});
        return static_cast<SchedaOrdina*>(schermi::mostra(nome));
    }
    SchedaOrdina* scheda() { return qobject_cast<SchedaOrdina*>(schermi::corrente()); }

  private slots:
    // The size option for right minus wrong answers at "avanti"; none keeps the size.
    void dimensione_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("form43");  // numbers of the next set; 0 keeps the size
        QTest::addColumn<int>("form44");
        QTest::newRow("-32767") << -32767 << 0 << 0;
        QTest::newRow("-1") << -1 << 0 << 0;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 3 << 3;
        QTest::newRow("2") << 2 << 4 << 4;
        QTest::newRow("3") << 3 << 4 << 4;
        QTest::newRow("4") << 4 << 5 << 5;
        QTest::newRow("5") << 5 << 5 << 5;
        QTest::newRow("6") << 6 << 6 << 0;
        QTest::newRow("32767") << 32767 << 6 << 0;
    }
    void dimensione() {
        QFETCH(int, d);
        QFETCH(int, form43);
        QFETCH(int, form44);
        const auto quanti = [](std::optional<int> k) { return k ? 3 + *k : 0; };
        QCOMPARE(quanti(ordine::OpzioneDimensione(d, 6)), form43);
        QCOMPARE(quanti(ordine::OpzioneDimensione(d, 5)), form44);
    }

    void ordine_data() {
        QTest::addColumn<QList<int>>("scelti");
        QTest::addColumn<bool>("crescente");
        QTest::addColumn<bool>("giusto");
        QTest::newRow("up") << QList<int>{0, 3, 5} << true << true;
        QTest::newRow("up, 5 before 3") << QList<int>{0, 5, 3} << true << false;
        QTest::newRow("up, wrong at the start") << QList<int>{20, 0, 1, 2} << true << false;
        QTest::newRow("up, six") << QList<int>{0, 1, 7, 8, 19, 20} << true << true;
        QTest::newRow("down") << QList<int>{20, 7, 0} << false << true;
        QTest::newRow("down, upward") << QList<int>{0, 7, 20} << false << false;
        QTest::newRow("down, wrong at the end") << QList<int>{9, 8, 6, 7} << false << false;
    }
    void ordine() {
        QFETCH(QList<int>, scelti);
        QFETCH(bool, crescente);
        QFETCH(bool, giusto);
        QCOMPARE(ordine::OrdineGiusto(scelti, crescente), giusto);
    }

    // The direction, the bar, the columns; the first set of three, drawn after the
    // colour, with a repeated number drawn again.
    void avvio_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QString>("consegna");
        QTest::addColumn<uint32_t>("coloreBarra");
        QTest::newRow("Form43") << "Form43"
                                << "Ordina i numeri dal minore al maggiore " << 0x00FFFFu;
        QTest::newRow("Form44") << "Form44"
                                << "Ordina i numeri dal maggiore al minore" << 0x80FF80u;
    }
    void avvio() {
        QFETCH(QString, schermo);
        QFETCH(QString, consegna);
        QFETCH(uint32_t, coloreBarra);
        const uint32_t sfondo = colore(*amb, 4);
        const int prima = amb->caso.estratti;
        SchedaOrdina* s = mostra(schermo, {20, 0, 20, 0, 9}, 4);
        QCOMPARE(amb->caso.estratti - prima, 6);
        QCOMPARE(s->metaObject()->className(), qPrintable(schermo));
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(s->Label3->text(), consegna);
        QCOMPARE(controlli::Sfondo(s->Label3), coloreBarra);
        QCOMPARE(s->Label3->frameShape(), QFrame::Box);
        // The bar is painted in its colour, not left see-through.
        const QImage barra = s->Label3->grab().toImage();
        QCOMPARE(QColor(barra.pixel(barra.width() - 4, barra.height() / 2)),
                 controlli::ColoreVB(coloreBarra));
        QCOMPARE(s->twips(s->Label3), QRectF(120, 4920, 8535, 435));
        QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio        "));
        QCOMPARE(s->MenuInformazioni->text(), QString("&Informazioni         "));
        QCOMPARE(s->quantiNumeri(), 3);
        QCOMPARE(insieme(s), (QList<int>{20, 0, 9}));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(s->twips(s->ComandoNumero[i]), QRectF(120, 120 + 600 * i, 2775, 500));
            QCOMPARE(s->twips(s->EtNumero[i]), QRectF(4440, 120 + 600 * i, 1935, 500));
            QCOMPARE(controlli::Sfondo(s->ComandoNumero[i]), 0xE0E0E0u);
            QCOMPARE(s->ComandoNumero[i]->isVisibleTo(s), i < 3);
            QVERIFY(!s->EtNumero[i]->isVisibleTo(s));
        }
        QCOMPARE(s->BottoneRicomincia->text(), QString("&Ricomincia"));
        QVERIFY(s->BottoneRicomincia->isEnabled());
        QCOMPARE(s->focusWidget(), s->BottoneRicomincia);
        QVERIFY(!s->BottoneAvanti->isEnabled());
        // The frame lies below the bar, and nothing overlaps.
        const QList<QWidget*> sotto{
            s->BottoneRicomincia, s->BottoneAvanti, s->ComandoIconaSi, s->EtichettaEsatti,
            s->EtichettaErrati,   s->Label1,        s->Label2};
        for (QWidget* w : sotto)
            QVERIFY2(s->twips(w).top() >= 4920 + 435, qPrintable(w->objectName()));
        QCOMPARE(sovrapposti(s, {s->BottoneRicomincia, s->BottoneAvanti, s->ComandoIconaSi,
                                 s->EtichettaErrati}),
                 QString());
    }

    // Each pick moves the number to the next place of the right column; the last
    // one judges the whole order.
    void scelte_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<QList<int>>("scelti");
        QTest::addColumn<bool>("giusto");
        QTest::newRow("Form43 right")
            << "Form43" << QList<int>{5, 0, 3} << QList<int>{0, 3, 5} << true;
        QTest::newRow("Form43 0, 5, 3")
            << "Form43" << QList<int>{5, 0, 3} << QList<int>{0, 5, 3} << false;
        QTest::newRow("Form43 downward")
            << "Form43" << QList<int>{5, 0, 3} << QList<int>{5, 3, 0} << false;
        QTest::newRow("Form44 20 first, 0 last")
            << "Form44" << QList<int>{0, 20, 11} << QList<int>{20, 11, 0} << true;
        QTest::newRow("Form44 upward")
            << "Form44" << QList<int>{0, 20, 11} << QList<int>{0, 11, 20} << false;
    }
    void scelte() {
        QFETCH(QString, schermo);
        QFETCH(QList<int>, numeri);
        QFETCH(QList<int>, scelti);
        QFETCH(bool, giusto);
        SchedaOrdina* s = mostra(schermo, numeri);
        scegli(s, scelti.mid(0, 2));
        QCOMPARE(s->EtNumero[0]->text(), QString::number(scelti[0]));
        QCOMPARE(s->EtNumero[1]->text(), QString::number(scelti[1]));
        QVERIFY(s->EtNumero[1]->isVisibleTo(s));
        QVERIFY(!s->EtNumero[2]->isVisibleTo(s));
        const int primo = static_cast<int>(numeri.indexOf(scelti[0]));
        QVERIFY(!s->ComandoNumero[primo]->isEnabled());
        QVERIFY(s->ComandoNumero[primo]->text().isEmpty());
        QVERIFY(amb->suoni.suonati.isEmpty());
        scegli(s, scelti.mid(2));
        QCOMPARE(amb->suoni.suonati.size(), 1);
        if (giusto) {
            QCOMPARE(esatti(s), QString(" 1"));
            for (int i = 0; i < 3; ++i) {
                QVERIFY(!s->ComandoNumero[i]->isEnabled());
                QVERIFY(s->ComandoNumero[i]->text().isEmpty());
                QCOMPARE(s->EtNumero[i]->text(), QString::number(scelti[i]));
            }
            QVERIFY(!s->BottoneRicomincia->isEnabled());
            QVERIFY(s->BottoneAvanti->isEnabled());
            QCOMPARE(s->focusWidget(), s->BottoneAvanti);
        } else {
            // The same set back on the same buttons, nothing picked.
            QCOMPARE(errati(s), QString(" 1"));
            QCOMPARE(insieme(s), numeri);
            for (int i = 0; i < 3; ++i) {
                QVERIFY(s->ComandoNumero[i]->isEnabled());
                QVERIFY(!s->EtNumero[i]->isVisibleTo(s));
            }
            QVERIFY(!s->BottoneAvanti->isEnabled());
            QVERIFY(s->ComandoIconaNo->isVisibleTo(s));
            scegli(s, ordinato(numeri, schermo == "Form43"));
            QCOMPARE(esatti(s), QString(" 1"));
        }
    }

    // "&Ricomincia" takes back the picks, counting nothing and leaving the icons.
    void ricomincia() {
        SchedaOrdina* s = mostra("Form43", {8, 2, 14});
        scegli(s, {2, 14});
        QVERIFY(s->ComandoIconaSi->isVisibleTo(s));
        QVERIFY(s->ComandoIconaNo->isVisibleTo(s));
        QTest::mouseClick(s->BottoneRicomincia, Qt::LeftButton);
        QCOMPARE(insieme(s), (QList<int>{8, 2, 14}));
        for (int i = 0; i < 3; ++i) QVERIFY(s->ComandoNumero[i]->isEnabled());
        QVERIFY(!s->EtNumero[0]->isVisibleTo(s));
        QVERIFY(amb->suoni.suonati.isEmpty());
        QCOMPARE(esatti(s), QString("0"));
        QCOMPARE(errati(s), QString("0"));
        QVERIFY(s->ComandoIconaSi->isVisibleTo(s));
        QVERIFY(s->ComandoIconaNo->isVisibleTo(s));
        scegli(s, {2, 8, 14});
        QCOMPARE(esatti(s), QString(" 1"));
    }

    // Through the screen: the size at each "avanti" follows right minus wrong, from
    // the start, after a reset, and up to each screen's largest set.
    void dimensioneSulloSchermo_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QString>(
            "passi");  // r: a right set, w: a wrong order, z: reset, a: avanti
        QTest::addColumn<QList<int>>("quanti");  // the size after each "a"
        QTest::newRow("Form43 up to 6") << "Form43"
                                        << "rarararararara" << QList<int>{3, 4, 4, 5, 5, 6, 6};
        QTest::newRow("Form44 stays at 5") << "Form44"
                                           << "rarararararara" << QList<int>{3, 4, 4, 5, 5, 5, 5};
        QTest::newRow("Form43 wrong answers keep 6, then d = 1 gives 3")
            << "Form43"
            << "rarararararawwwwwwwrara" << QList<int>{3, 4, 4, 5, 5, 6, 6, 3};
        QTest::newRow("Form43 after a reset") << "Form43"
                                              << "rararazra" << QList<int>{3, 4, 4, 3};
    }
    void dimensioneSulloSchermo() {
        QFETCH(QString, schermo);
        QFETCH(QString, passi);
        QFETCH(QList<int>, quanti);
        const bool crescente = schermo == "Form43";
        SchedaOrdina* s = mostra(schermo, {});
        QList<int> visti;
        for (QChar p : passi) {
            if (p == 'r') {
                scegli(s, ordinato(insieme(s), crescente));
            } else if (p == 'w') {
                scegli(s, ordinato(insieme(s), !crescente));
            } else if (p == 'z') {
                s->MenuAzzera->trigger();
            } else {
                QVERIFY(s->BottoneAvanti->isEnabled());
                s->BottoneAvanti->click();
                visti << s->quantiNumeri();
                const QList<int> l = insieme(s);
                QCOMPARE(static_cast<int>(QSet<int>(l.begin(), l.end()).size()), s->quantiNumeri());
                for (int i = 0; i < 8; ++i)
                    QCOMPARE(s->ComandoNumero[i]->isVisibleTo(s), i < s->quantiNumeri());
                QCOMPARE(s->focusWidget(), s->BottoneRicomincia);
                QVERIFY(!s->BottoneAvanti->isEnabled());
            }
        }
        QCOMPARE(visti, quanti);
    }

    // Guided: the right set that reaches the count needs one more "avanti"; the size
    // is chosen first, then the exercise ends before any new set.
    void fineGuidata() {
        estrai(*amb, {{0, 18}, {4, 21}, {1, 21}, {9, 21}});
        QPointer<SchedaEsercizio> f = mostraGuidata("Form44", 1);
        auto* s = static_cast<SchedaOrdina*>(f.data());
        scegli(s, {9, 4, 1});
        QVERIFY(!f->scaricato());
        const int prima = amb->caso.estratti;
        s->BottoneAvanti->click();
        QVERIFY(f->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormBarre4"));
        QCOMPARE(amb->caso.estratti, prima);
        QCOMPARE(s->quantiNumeri(), 3);
    }

    // Sets are different numbers from 0 to 20, each as likely. Before the dialog border
    // is shown: with the window shown, every click repaints it, fifteen times slower.
    void frequenze() {
        SchedaOrdina* s = mostra("Form43", {});
        QMap<QString, int> visti;
        for (int i = 0; i < 2000; ++i) {
            const QList<int> l = insieme(s);
            for (int n : l) ++visti[QString::number(n)];
            scegli(s, ordinato(l, true));
            s->BottoneAvanti->click();
        }
        QCOMPARE(errati(s), QString("0"));
        QStringList numeri;
        for (int n = 0; n <= 20; ++n) numeri << QString::number(n);
        controllaFrequenze(visti, uniforme(numeri), "numbers of the sets");
    }

    // The only screens with a dialog border: a title without the close box and with
    // an empty caption, the keyboard theirs, and back to the borderless page after
    // "&Esci". The one window changes its border; it is not replaced.
    // Form43 and Form44 meet a window manager as every screen does: the same frameless
    // window, filling the screen, with no frame for it to draw boxes on; the child sees
    // the screen alone, and it answers the keyboard.
    void comeOgniSchermo_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("Form43") << "Form43"
                                << "Command5";
        QTest::newRow("Form44") << "Form44"
                                << "Command10";
    }
    void comeOgniSchermo() {
        QFETCH(QString, schermo);
        QFETCH(QString, pulsante);
        QWidget* finestra = schermi::finestra();
        struct Visto {
            Qt::WindowFlags bandiere;
            QMargins cornice;
            QRect dove;
            QString titolo;
            Qt::WindowStates stato;
        };
        auto vedi = [finestra] {
            QWindow* w = finestra->windowHandle();
            return Visto{w->flags(), w->frameMargins(), w->frameGeometry(), w->title(),
                         w->windowStates()};
        };
        Schermo* pagina = schermi::mostra("FormMenuEsercizi4");
        QVERIFY(finestra->windowHandle());
        const Visto comeLaPagina = vedi();
        QVERIFY(comeLaPagina.bandiere & Qt::FramelessWindowHint);
        QCOMPARE(comeLaPagina.dove, finestra->screen()->availableGeometry());
        QPushButton* apri = pagina->controllo<QPushButton>(pulsante);
        QVERIFY(apri && apri->isEnabled());
        QTest::mouseClick(apri, Qt::LeftButton);
        QPointer<SchedaOrdina> s = scheda();
        QVERIFY(s);
        QCOMPARE(s->objectName(), schermo);
        QCOMPARE(s->window(), finestra);
        QVERIFY(s->isVisible());
        QCOMPARE(s->geometry(), finestra->rect());
        const Visto visto = vedi();
        QCOMPARE(visto.bandiere, comeLaPagina.bandiere);
        QCOMPARE(visto.cornice, QMargins());
        QCOMPARE(visto.dove, comeLaPagina.dove);
        QCOMPARE(visto.titolo, comeLaPagina.titolo);
        QCOMPARE(visto.stato, comeLaPagina.stato);
        QVERIFY(visto.stato & Qt::WindowMaximized);
        QVERIFY(QTest::qWaitForWindowActive(finestra));
        QCOMPARE(QApplication::focusWidget(), s->BottoneRicomincia);
        // A key typed now reaches the screen: Enter presses "&Ricomincia".
        scegli(s, {insieme(s).first()});
        s->BottoneRicomincia->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!s->EtNumero[0]->isVisibleTo(s));

        amb->messaggi.risposte = {true};
        s->mnuEsci->trigger();
        QVERIFY(!s || s->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), QString("FormMenuEsercizi4"));
        QCOMPARE(schermi::corrente()->window(), finestra);
        const Visto dopo = vedi();
        QCOMPARE(dopo.bandiere, comeLaPagina.bandiere);
        QCOMPARE(dopo.dove, comeLaPagina.dove);
        QCOMPARE(dopo.stato, comeLaPagina.stato);
        QVERIFY(QTest::qWaitForWindowActive(finestra));
    }
};

PROVA_MAIN(TestOrdina)
#include "test_ordina_schede.moc"
