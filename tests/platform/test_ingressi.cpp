// The ways a child's keys, clicks and drags reach a screen, driven as a user would.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "Supporto.h"
#include "frame/ControlliCondivisi.h"
#include "platform/CicliAnnidati.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/FiltroTasti.h"
#include "platform/Riquadro.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "platform/Trascina.h"

using finti::Ambiente;

namespace {

// An instruction box, an answer box, a row of buttons, pictures, two controls to drag and two
// slots; every handler writes down what it saw.
class SchermoIngressi : public Schermo {
  public:
    SchermoIngressi() : Schermo(QStringLiteral("Ingressi")) {
        consegna = casella("Text1", {120, 120, 3000, 500}, "Arial", 14);
        consegna->setText("Componi il numero");
        CasellaConsegna(consegna);
        risposta = casella("Text2", {120, 720, 3000, 500}, "Arial", 14);
        for (int i = 0; i < 3; ++i)
            pulsanti << pulsante(QStringLiteral("Command1(%1)").arg(i),
                                 QStringLiteral("&%1").arg(i), {120.0 + 1200 * i, 1440, 1080, 600},
                                 "Arial", 14);
        collegaIndici(pulsanti, &QPushButton::clicked, [this](int i) { premuti << i; });
        abaco = pulsante("Command2", "&da", {4000, 1440, 1080, 600}, "Arial", 14);
        new FiltroPressione(abaco, [this](int b) { pressioni << b; });
        connect(abaco, &QPushButton::clicked, this, [this] { pressioni << -1; });

        trascina = new Trascinamento(this);
        for (int i = 0; i < 2; ++i) {
            pezzi << immagine(QStringLiteral("Image1(%1)").arg(i),
                              {120.0 + 1200 * i, 2400, 900, 900});
            caselle << immagine(QStringLiteral("Image2(%1)").arg(i),
                                {120.0 + 1200 * i, 4200, 900, 900});
            controlli::ImpostaSfondo(pezzi[i], 0x00FFFF);
            controlli::ImpostaSfondo(caselle[i], 0xFF0000);
            trascina->aggiungiPezzo(pezzi[i]);
            trascina->aggiungiBersaglio(caselle[i], [this, i](QWidget* pezzo) {
                rilasci << QStringLiteral("%1>%2").arg(pezzo->objectName()).arg(i);
                if (chiudiAlRilascio) {
                    scarica();
                    // Still here until the handler returns.
                    rilasci << objectName();
                }
            });
        }
    }

    void Form_KeyPress(int& codice) override {
        anteprima << codice;
        if (codice == 'x') codice = 0;
        if (codice == 'a') codice = 'b';
    }

    QLineEdit* consegna;
    QLineEdit* risposta;
    QList<QPushButton*> pulsanti;
    QPushButton* abaco;
    QList<QWidget*> pezzi;
    QList<QWidget*> caselle;
    Trascinamento* trascina;
    QList<int> anteprima;
    QList<int> premuti;
    QList<int> pressioni;
    QStringList rilasci;
    bool chiudiAlRilascio = false;
};

QPoint Centro(QWidget* w) {
    return w->rect().center();
}

// Where a point of `da` lies, seen from `in`.
QPoint Su(QWidget* in, QWidget* da) {
    return in->mapFromGlobal(da->mapToGlobal(Centro(da)));
}

}  // namespace

class TestIngressi : public supporto::ProvaSchermi {
    Q_OBJECT
    QPointer<SchermoIngressi> s;

    void registra() override {
        schermi::registra("Ingressi", [] { return new SchermoIngressi; });
        schermi::registra("Altro", [] { return new Schermo(QStringLiteral("Altro")); });
    }
    void prepara() override { s = static_cast<SchermoIngressi*>(schermi::mostra("Ingressi")); }

  private slots:
    // The preview sees the keys typed over the instruction box, which itself takes
    // none; elsewhere it may discard or change a key before the focused box.
    void anteprimaDeiTasti() {
        s->impostaAnteprimaTasti(true);
        s->consegna->setFocus();
        QTest::keyClicks(s->consegna, "5<");
        QTest::keyClick(s->consegna, Qt::Key_Return);
        QTest::keyClick(s->consegna, Qt::Key_Backspace);
        QCOMPARE(s->anteprima, (QList<int>{'5', '<', 13, 8}));
        QCOMPARE(s->consegna->text(), QString("Componi il numero"));

        s->anteprima.clear();
        s->risposta->setFocus();
        QTest::keyClicks(s->risposta, "7xa");
        QCOMPARE(s->anteprima, (QList<int>{'7', 'x', 'a'}));
        QCOMPARE(s->risposta->text(), QString("7b"));

        // Keys that type nothing are not characters; without the preview nothing is seen.
        s->anteprima.clear();
        QTest::keyClick(s->risposta, Qt::Key_Left);
        s->impostaAnteprimaTasti(false);
        QTest::keyClicks(s->risposta, "9");
        QVERIFY(s->anteprima.isEmpty());
        QCOMPARE(s->risposta->text(), QString("79b"));
    }

    void filtroDeiCaratteri() {
        new FiltroCarattere(s->risposta, [](int& c) {
            if (c >= 'a' && c <= 'z') c -= 32;
            if (c == '!') c = 0;
        });
        s->risposta->setFocus();
        QTest::keyClicks(s->risposta, "ventI! 2");
        QCOMPARE(s->risposta->text(), QString("VENTI 2"));
        // The instruction box keeps its text whatever is typed or pasted over it.
        s->consegna->setFocus();
        QTest::keyClicks(s->consegna, "abc");
        QTest::keyClick(s->consegna, Qt::Key_Delete);
        QTest::keyClick(s->consegna, Qt::Key_Backspace);
        QInputMethodEvent composto;
        composto.setCommitString("ù");
        QCoreApplication::sendEvent(s->consegna, &composto);
        QCOMPARE(s->consegna->text(), QString("Componi il numero"));
    }

    // Left adds, any other button removes; a disabled button, its access key, Space
    // and a plain click never reach the handler.
    void pulsantiAllaPressione() {
        QTest::mousePress(s->abaco, Qt::LeftButton);
        QTest::mouseRelease(s->abaco, Qt::LeftButton);
        QTest::mousePress(s->abaco, Qt::RightButton);
        QTest::mousePress(s->abaco, Qt::MiddleButton);
        QTest::mouseDClick(s->abaco, Qt::LeftButton);
        // The left press is also a click, which the button reports on its own (-1).
        s->pressioni.removeAll(-1);
        QCOMPARE(s->pressioni.mid(0, 3), (QList<int>{1, 2, 4}));
        QVERIFY(s->pressioni.mid(3).contains(1));
        QVERIFY(!s->pressioni.mid(3).contains(2));

        s->pressioni.clear();
        // Access keys work in the active window only.
        QApplication::setActiveWindow(s->window());
        s->abaco->setFocus();
        QTest::keyClick(s->abaco, Qt::Key_Space);
        QTest::keyClick(s, Qt::Key_D, Qt::AltModifier);
        // Both reached the button as clicks.
        QCOMPARE(s->pressioni, (QList<int>{-1, -1}));
        s->abaco->setEnabled(false);
        QTest::mousePress(s->abaco, Qt::LeftButton);
        QTest::mousePress(s->abaco, Qt::RightButton);
        // The click (Space, the access key) reaches only what is connected to clicks.
        QVERIFY(!s->pressioni.contains(1));
        QVERIFY(!s->pressioni.contains(2));
    }

    // An access key clicks at once, as the mouse does, and its button shows for a
    // moment that it was pressed; a disabled button's key does nothing.
    void tastiDiAccessoSubito() {
        // Access keys work in the active window only.
        QApplication::setActiveWindow(s->window());
        QTest::keyClick(s, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(s->premuti, QList<int>{1});
        QVERIFY(s->pulsanti[1]->isDown());
        QTRY_VERIFY(!s->pulsanti[1]->isDown());
        s->pulsanti[2]->setEnabled(false);
        QTest::keyClick(s, Qt::Key_2, Qt::AltModifier);
        QTest::keyClick(s, Qt::Key_0, Qt::AltModifier);
        QCOMPARE(s->premuti, (QList<int>{1, 0}));
    }

    void gestoriConIndice() {
        QTest::mouseClick(s->pulsanti[2], Qt::LeftButton);
        s->pulsanti[0]->click();
        QCOMPARE(s->premuti, (QList<int>{2, 0}));
    }

    void figureCliccabiliSoloAttive() {
        auto* f = static_cast<Figura*>(s->caselle[0]);
        int clic = 0;
        connect(f, &Figura::clic, this, [&clic] { ++clic; });
        QTest::mouseClick(f, Qt::LeftButton);
        QTest::mouseClick(f, Qt::RightButton);
        f->setEnabled(false);
        QTest::mouseClick(f, Qt::LeftButton);
        QCOMPARE(clic, 1);

        const QString carta = piattaforma::PercorsoProgramma("immagini/carte10/a7.jpg");
        controlli::CaricaImmagine(f, carta);
        CopiaImmagine(static_cast<QLabel*>(s->caselle[1]), f);
        QCOMPARE(PercorsoImmagine(static_cast<QLabel*>(s->caselle[1])), carta);
        // A missing file leaves the control empty, and still says what it was given.
        const QString mancante = piattaforma::PercorsoProgramma("immagini/carte10/z9.jpg");
        controlli::CaricaImmagine(f, mancante);
        QCOMPARE(PercorsoImmagine(f), mancante);
        QVERIFY(f->pixmap().isNull());
    }

    // A drag by press, moves and release: the snapshot follows the pointer and the
    // enabled slot under it takes the drop; a disabled control or slot does nothing.
    void trascinaERilascia() {
        QWidget* pezzo = s->pezzi[0];
        QTest::mousePress(pezzo, Qt::LeftButton, {}, Centro(pezzo));
        QVERIFY(s->trascina->inCorso());
        QPointer<QLabel> istantanea = s->trascina->immagine();
        QVERIFY(istantanea && istantanea->isVisible());
        // Moves reach the pressed control even far outside it.
        QTest::mouseMove(pezzo, Su(pezzo, s->caselle[0]));
        QVERIFY(istantanea->geometry().contains(
            s->mapFromGlobal(s->caselle[0]->mapToGlobal(Centro(s->caselle[0])))));
        QTest::mouseRelease(pezzo, Qt::LeftButton, {}, Su(pezzo, s->caselle[0]));
        QVERIFY(!s->trascina->inCorso());
        QVERIFY(!istantanea);
        QCOMPARE(s->rilasci, QStringList{"Image1(0)>0"});

        // Released over another dragged control or over nothing: no drop.
        QTest::mousePress(pezzo, Qt::LeftButton, {}, Centro(pezzo));
        QTest::mouseRelease(pezzo, Qt::LeftButton, {}, Su(pezzo, s->pezzi[1]));
        QTest::mousePress(pezzo, Qt::LeftButton, {}, Centro(pezzo));
        QTest::mouseRelease(pezzo, Qt::LeftButton, {}, Su(pezzo, s->pulsanti[0]));
        s->caselle[1]->setEnabled(false);
        QTest::mousePress(s->pezzi[1], Qt::LeftButton, {}, Centro(s->pezzi[1]));
        QTest::mouseRelease(s->pezzi[1], Qt::LeftButton, {}, Su(s->pezzi[1], s->caselle[1]));
        s->pezzi[1]->setEnabled(false);
        QTest::mousePress(s->pezzi[1], Qt::LeftButton, {}, Centro(s->pezzi[1]));
        QVERIFY(!s->trascina->inCorso());
        QCOMPARE(s->rilasci, QStringList{"Image1(0)>0"});
    }

    // A box opened while a piece is held ends the drag with no drop, and the first
    // click on the box is the box's; with no drag too.
    void boxDuranteIlTrascinamento_data() {
        QTest::addColumn<bool>("trascinando");
        QTest::newRow("during a drag") << true;
        QTest::newRow("no drag") << false;
    }
    void boxDuranteIlTrascinamento() {
        QFETCH(bool, trascinando);
        QWidget* pezzo = s->pezzi[0];
        if (trascinando) QTest::mousePress(pezzo, Qt::LeftButton, {}, Centro(pezzo));
        QCOMPARE(s->trascina->inCorso(), trascinando);
        // A window of its own, as the box is.
        QPushButton si(QStringLiteral("Sì"));
        si.show();
        int clic = 0;
        connect(&si, &QPushButton::clicked, this, [&clic] { ++clic; });
        bool trascinaNelBox = true;
        amb->messaggi.mentreAperto = [&](const finti::Messaggio&) {
            trascinaNelBox = s->trascina->inCorso() || s->trascina->immagine();
            QTest::mouseClick(&si, Qt::LeftButton);
        };
        piattaforma::Messaggio(QStringLiteral("Vuoi tornare al menù?"));
        QVERIFY(!trascinaNelBox);
        QCOMPARE(clic, 1);
        // The release of the old drag drops nothing.
        QTest::mouseRelease(pezzo, Qt::LeftButton, {}, Su(pezzo, s->caselle[0]));
        QVERIFY(s->rilasci.isEmpty());
        QVERIFY(pezzo->isVisible());
    }

    // The real box: behind it, the screen lets the drag go, and one click on "Sì" answers.
    // The mouse as the window system gives it: the button still held when the box comes.
    void boxVeroDuranteIlTrascinamento() {
        piattaforma::MessaggiNellaFinestra vero;
        supporto::mouseNellaFinestra(supporto::puntoNellaFinestra(s->pezzi[0]),
                                     QEvent::MouseButtonPress,
                                     supporto::intervalloDoppioClic() + 1);
        QVERIFY(s->trascina->inCorso());
        QString esito = QStringLiteral("no box");
        QTimer::singleShot(0, this, [&] {
            piattaforma::RiquadroMessaggio* box = piattaforma::MessaggioAperto();
            if (!box) return;
            esito = s->trascina->inCorso() ? QStringLiteral("drag still on") : QString();
            // The button let go over a slot, then "Sì" clicked.
            const auto casella = supporto::puntoNellaFinestra(s->caselle[0]);
            supporto::mouseNellaFinestra(casella, QEvent::MouseMove);
            supporto::mouseNellaFinestra(casella, QEvent::MouseButtonRelease);
            if (auto* si = box->findChild<QPushButton*>(QStringLiteral("si")))
                supporto::clicNellaFinestra(si, supporto::intervalloDoppioClic() + 1);
            if (!box->risposto()) {
                esito += QStringLiteral(" one click did not answer");
                QTest::keyClick(box, Qt::Key_Escape);
            }
            if (!s->rilasci.isEmpty()) esito += QStringLiteral(" the release made a drop");
        });
        // The box itself, not through the service, which lets the drag go itself.
        const bool risposta = vero.mostra(QStringLiteral("Vuoi tornare al menù?"),
                                          piattaforma::Icona::Domanda, piattaforma::Pulsanti::SiNo);
        QVERIFY2(esito.isEmpty(), qPrintable(esito));
        QVERIFY(risposta);
    }

    // A box that a click opens under the pointer is not answered by the second press of
    // the double click: the child meant the button.
    void doppioClicSottoUnBox() {
        piattaforma::MessaggiNellaFinestra vero;
        QPushButton* b = s->pulsanti[0];
        bool risposta = true;
        connect(b, &QPushButton::clicked, this, [&] {
            risposta = vero.mostra(QStringLiteral("Vuoi uscire dal programma?"),
                                   piattaforma::Icona::Domanda, piattaforma::Pulsanti::SiNo);
        });
        QString esito = QStringLiteral("no box");
        QTimer::singleShot(0, this, [&] {
            piattaforma::RiquadroMessaggio* box = piattaforma::MessaggioAperto();
            if (!box) return;
            QPushButton* si = box->findChild<QPushButton*>(QStringLiteral("si"));
            esito = QStringLiteral("no Sì");
            if (si) {
                // The box placed with its "Sì" under the pointer.
                box->move(box->pos() + b->mapToGlobal(Centro(b)) - si->mapToGlobal(Centro(si)));
                supporto::clicNellaFinestra(supporto::puntoNellaFinestra(si),
                                            supporto::intervalloDoppioClic() / 2);
                esito = box->risposto() ? QStringLiteral("the second press answered the box")
                                        : QString();
            }
            if (!box->risposto()) QTest::keyClick(box, Qt::Key_Escape);
        });
        supporto::clicNellaFinestra(b, supporto::intervalloDoppioClic() + 1);
        QVERIFY2(esito.isEmpty(), qPrintable(esito));
        QVERIFY(!risposta);
    }

    // The drop handler may close its own screen: it runs to its end, and the screen
    // is freed only afterwards.
    void chiusoNelRilascio() {
        schermi::mostra("Altro");
        s->chiudiAlRilascio = true;
        QWidget* pezzo = s->pezzi[1];
        QTest::mousePress(pezzo, Qt::LeftButton, {}, Centro(pezzo));
        QTest::mouseRelease(pezzo, Qt::LeftButton, {}, Su(pezzo, s->caselle[0]));
        QCOMPARE(s->rilasci, (QStringList{"Image1(1)>0", "Ingressi"}));
        QVERIFY(s->scaricato());
        QTRY_VERIFY(!s);
    }
};

PROVA_MAIN(TestIngressi)
#include "test_ingressi.moc"
