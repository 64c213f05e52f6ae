#include <QtTest/qtestspontaneevent.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Ambiente.h"
#include "Prove.h"
#include "Supporto.h"
#include "platform/CicliAnnidati.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/FinestraX11.h"
#include "platform/Reali.h"
#include "platform/Riquadro.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "rules/Termini.h"

using finti::Ambiente;

namespace {

// A screen that counts its starts and can leave inside its own handler.
class SchermoProva : public Schermo {
  public:
    explicit SchermoProva(const QString& nome) : Schermo(nome) {
        etichetta("Label1", "x", {960, 720, 1920, 1440}, "Arial", 18);
    }
    void Form_Load() override { ++caricamenti; }
    void Form_Activate() override { ++attivazioni; }
    void richiestaChiusura() override { ++chiusure; }

    // Leaves for another screen, then goes on: a box, then its own controls.
    void esceEContinua(const QString& verso) {
        vaiA(verso);
        piattaforma::Messaggio("dopo l'uscita");
        if (scaricato()) return;
        controllo<QLabel>("Label1")->setText("ancora qui");
    }
    int caricamenti = 0;
    int attivazioni = 0;
    int chiusure = 0;
};

// A screen with a button, an answer box and a menu, each access key counted.
class SchermoConBox : public SchermoProva {
  public:
    SchermoConBox() : SchermoProva(QStringLiteral("C")) {
        Command1 = pulsante("Command1", "&Conta", {960, 2880, 1920, 720}, "Arial", 14);
        connect(Command1, &QPushButton::clicked, this, [this] { ++clic; });
        Text1 = casella("Text1", {960, 4320, 1920, 720}, "Arial", 14);
        connect(voceMenu("mnuEsci", "&Esci"), &QAction::triggered, this, [this] { ++esci; });
    }
    QPushButton* Command1;
    QLineEdit* Text1;
    int clic = 0;
    int esci = 0;
};

// A client message as a window manager sends it to a window: sent, so marked as such.
bool daX11(uint32_t finestra, uint32_t tipo, uint32_t dato) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE | 0x80;
    m.format = 32;
    m.window = finestra;
    m.type = tipo;
    m.data.data32[0] = dato;
    qintptr esito = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &m,
                                                                   &esito);
}

}  // namespace

class TestPiattaforma : public supporto::ProvaSchermi {
    Q_OBJECT
    void registra() override {
        for (const char* n : {"A", "B"})
            schermi::registra(n, [n] { return new SchermoProva(QString::fromLatin1(n)); });
        schermi::registra("C", [] { return new SchermoConBox; });
    }

  private slots:
    void ogniVoltaUnoSchermoNuovo() {
        auto* a = static_cast<SchermoProva*>(schermi::mostra("A"));
        QCOMPARE(a->caricamenti, 1);
        QCOMPARE(a->attivazioni, 1);
        QVERIFY(a->isVisible());
        QCOMPARE(a->window(), schermi::finestra());
        QVERIFY(schermi::finestra()->windowFlags().testFlag(Qt::FramelessWindowHint));
        QPointer<SchermoProva> primo = a;
        a->vaiA("B");
        static_cast<SchermoProva*>(schermi::corrente())->vaiA("A");
        QCoreApplication::processEvents();
        QVERIFY(primo.isNull());  // unloaded screens are freed...
        auto* dinuovo = static_cast<SchermoProva*>(schermi::corrente());
        QCOMPARE(dinuovo->objectName(), QString("A"));  // ...and shown again from scratch
        QCOMPARE(dinuovo->caricamenti, 1);
        // Asking Qt to activate the window again does not start the screen again.
        QApplication::setActiveWindow(schermi::finestra());
        QCoreApplication::processEvents();
        QCOMPARE(dinuovo->attivazioni, 1);
    }

    void versoUnoSchermoCheNonCeSiResta() {
        Schermo* a = schermi::mostra("A");
        QVERIFY(!a->vaiA("Nessuno"));
        QCOMPARE(schermi::aperti(), QList<Schermo*>{a});
    }

    void chiusoNelSuoGestoreNonVieneDistruttoMentreGira() {
        auto* a = static_cast<SchermoProva*>(schermi::mostra("A"));
        QPointer<SchermoProva> guardia = a;
        bool vivoNelBox = false;
        // A modal box runs a nested loop: deferred deletions must wait for its end.
        amb->messaggi.mentreAperto = [&](const finti::Messaggio&) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            vivoNelBox = !guardia.isNull();
        };
        a->esceEContinua("B");
        QVERIFY(vivoNelBox);
        QVERIFY(!guardia.isNull());
        QCOMPARE(schermi::corrente()->objectName(), QString("B"));
        QCoreApplication::processEvents();
        QVERIFY(guardia.isNull());
    }

    // Events let through from inside a handler may close its screen: the handler
    // finds out, and the screen outlives it.
    void eventiLasciatiScorrereDentroUnGestore() {
        auto* a = static_cast<SchermoProva*>(schermi::mostra("A"));
        QPointer<SchermoProva> guardia = a;
        QMetaObject::invokeMethod(
            a, [a] { a->vaiA("B"); }, Qt::QueuedConnection);
        piattaforma::LasciaScorrereEventi();
        QVERIFY(!guardia.isNull());
        QVERIFY(a->scaricato());
        QCOMPARE(finti::NomiAperti(), QStringList{"B"});
        QCoreApplication::processEvents();
        QVERIFY(guardia.isNull());
    }

    // A close request that comes while a handler waits (a sound to its end, a box) is
    // answered by the screen on top as soon as the wait is over: once, however many came.
    void chiusuraDuranteUnAttesa_data() {
        QTest::addColumn<bool>("suono");
        QTest::newRow("suono atteso") << true;
        QTest::newRow("box") << false;
    }
    void chiusuraDuranteUnAttesa() {
        QFETCH(bool, suono);
        auto* a = static_cast<SchermoProva*>(schermi::mostra("A"));
        QWindow* w = schermi::finestra()->windowHandle();
        QVERIFY(w);
        int durante = -1;
        auto chiedi = [&] {
            w->close();
            w->close();
            // What the nested loop of the wait runs.
            QCoreApplication::processEvents();
            durante = a->chiusure;
        };
        amb->suoni.mentreSuona = [&](const QString&) { chiedi(); };
        amb->messaggi.mentreAperto = [&](const finti::Messaggio&) { chiedi(); };
        if (suono)
            piattaforma::SuonaFinoAllaFine("suoni/suonoda.wav");
        else
            piattaforma::Messaggio("Inserisci il tuo floppy.");
        QCOMPARE(durante, 0);
        QCoreApplication::processEvents();
        QCOMPARE(a->chiusure, 1);
        QCoreApplication::processEvents();
        QCOMPARE(a->chiusure, 1);
        // The next request is answered again.
        w->close();
        QCoreApplication::processEvents();
        QCOMPARE(a->chiusure, 2);
    }

    // Under X11 the request is a client message, which Qt drops unseen while a box is
    // up: the platform takes it off the queue first, and only that message.
    void chiusuraDaX11() {
        auto* a = static_cast<SchermoProva*>(schermi::mostra("A"));
        constexpr uint32_t kProtocolli = 701, kElimina = 702;
        x11::ImpostaAtomiChiusura(kProtocolli, kElimina);
        const auto id = static_cast<uint32_t>(schermi::finestra()->winId());
        QVERIFY(!daX11(id, kProtocolli, kElimina + 1));  // another protocol: a ping
        QVERIFY(!daX11(id + 1, kProtocolli, kElimina));  // another window: the box
        QVERIFY(!daX11(id, kProtocolli + 1, kElimina));
        QCoreApplication::processEvents();
        QCOMPARE(a->chiusure, 0);
        bool presa = false;
        amb->messaggi.mentreAperto = [&](const finti::Messaggio&) {
            presa = daX11(id, kProtocolli, kElimina);
            QCoreApplication::processEvents();
        };
        piattaforma::Messaggio("Inserisci il tuo floppy.");
        QVERIFY(presa);
        QCOMPARE(a->chiusure, 0);
        QCoreApplication::processEvents();
        QCOMPARE(a->chiusure, 1);
    }

    // The box is drawn inside the program's one window, over the screen, which takes no
    // click, access key or menu meanwhile; Tab goes round the box's own buttons. A close
    // request waits for the answer, and the focus goes back where it was.
    void boxNellaFinestra() {
        auto* c = static_cast<SchermoConBox*>(schermi::mostra("C"));
        QWidget* f = schermi::finestra();
        QVERIFY(QTest::qWaitForWindowActive(f));
        c->Text1->setFocus();
        piattaforma::MessaggiNellaFinestra veri;
        piattaforma::servizi().messaggi = &veri;
        QStringList visto;
        auto tasto = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        QTimer::singleShot(0, this, [&] {
            piattaforma::RiquadroMessaggio* box = piattaforma::MessaggioAperto();
            if (!box) {
                visto << "no box";
                return;
            }
            if (box->window() != f) visto << "a window of its own";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w != f) visto << "another window: " + w->objectName();
            if (!box->isVisible() ||
                !f->rect().contains(QRect(box->mapTo(f, QPoint()), box->size())))
                visto << "not whole in the window";
            supporto::clicNellaFinestra(c->Command1, supporto::intervalloDoppioClic() + 1);
            tasto(Qt::Key_C, Qt::AltModifier);
            tasto(Qt::Key_E, Qt::AltModifier);
            for (int i = 0; i < 3; ++i) {
                tasto(Qt::Key_Tab);
                if (!box->isAncestorOf(QApplication::focusWidget())) visto << "Tab left the box";
            }
            if (c->clic || c->esci) visto << "the screen acted";
            f->windowHandle()->close();
            QCoreApplication::processEvents();
            if (c->chiusure) visto << "the close request answered under the box";
            tasto(Qt::Key_N);
        });
        const bool si =
            piattaforma::Messaggio(QStringLiteral("Vuoi tornare al menù?"),
                                   piattaforma::Icona::Domanda, piattaforma::Pulsanti::SiNo);
        piattaforma::servizi().messaggi = &amb->messaggi;
        QVERIFY2(visto.isEmpty(), qPrintable(visto.join(", ")));
        QVERIFY(!si);
        QVERIFY(!piattaforma::MessaggioAperto());
        QCOMPARE(QApplication::focusWidget(), c->Text1);
        QCoreApplication::processEvents();
        QCOMPARE(c->chiusure, 1);
        // The screen takes its clicks again.
        supporto::clicNellaFinestra(c->Command1, supporto::intervalloDoppioClic() + 1);
        QCOMPARE(c->clic, 1);
    }

    // The keys of a box, as a desktop's boxes take them: the box stays up until the last
    // key, which answers it.
    void tastiDelBox_data() {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<bool>("siNo");
        QTest::addColumn<bool>("si");
        QTest::newRow("Escape") << "Esc" << true << false;
        QTest::newRow("Enter on the first") << "Return" << true << true;
        QTest::newRow("keypad Enter") << "Enter" << true << true;
        QTest::newRow("Space on the first") << "Space" << true << true;
        QTest::newRow("S") << "S" << true << true;
        QTest::newRow("Alt+S") << "Alt+S" << true << true;
        QTest::newRow("capital S") << "Shift+S" << true << true;
        QTest::newRow("N") << "N" << true << false;
        QTest::newRow("Alt+N") << "Alt+N" << true << false;
        QTest::newRow("Ctrl+S is no answer") << "Ctrl+S, X, Esc" << true << false;
        QTest::newRow("Tab to No") << "Tab, Return" << true << false;
        QTest::newRow("Tab round to Sì") << "Tab, Tab, Space" << true << true;
        QTest::newRow("Shift+Tab to No") << "Shift+Tab, Return" << true << false;
        QTest::newRow("OK: Escape") << "Esc" << false << false;
        QTest::newRow("OK: S and N are no answer") << "S, N, Return" << false << false;
    }
    void tastiDelBox() {
        QFETCH(QString, tasti);
        QFETCH(bool, siNo);
        QFETCH(bool, si);
        schermi::mostra("A");
        QVERIFY(QTest::qWaitForWindowActive(schermi::finestra()));
        const QKeySequence sequenza(tasti);
        QString esito = QStringLiteral("no box");
        QTimer::singleShot(0, this, [&] {
            QPointer<piattaforma::RiquadroMessaggio> box = piattaforma::MessaggioAperto();
            if (!box) return;
            esito.clear();
            for (int i = 0; i < sequenza.count(); ++i) {
                if (box->risposto()) {
                    esito = QStringLiteral("answered before the last key");
                    return;
                }
                QTest::keyClick(QApplication::focusWidget(), sequenza[i].key(),
                                sequenza[i].keyboardModifiers());
            }
            if (!box->risposto()) {
                esito = QStringLiteral("not answered");
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        piattaforma::MessaggiNellaFinestra veri;
        const bool risposta =
            veri.mostra(QStringLiteral("Vuoi uscire dal programma?"), piattaforma::Icona::Domanda,
                        siNo ? piattaforma::Pulsanti::SiNo : piattaforma::Pulsanti::Ok);
        QVERIFY2(esito.isEmpty(), qPrintable(esito));
        QCOMPARE(risposta, si);
    }

    // No screen offers to minimise or restore the window; one a window manager
    // minimised, or restored to a smaller size (a taskbar's toggle of maximise), comes
    // back at once, filling the screen, or the child would be left without the program.
    void nonRestaMinimizzata_data() {
        QTest::addColumn<int>("stato");
        QTest::addColumn<QMargins>("margini");  // how much smaller it is left
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << QMargins();
        QTest::newRow("restored") << int(Qt::WindowNoState) << QMargins(100, 50, 100, 50);
    }
    void nonRestaMinimizzata() {
        QFETCH(int, stato);
        QFETCH(QMargins, margini);
        schermi::mostra("A");
        QWidget* f = schermi::finestra();
        // What the window system still had to tell is told first.
        QCoreApplication::processEvents();
        const QRect tutta = f->screen()->availableGeometry();
        f->setWindowState(Qt::WindowStates(stato));
        f->setGeometry(tutta.marginsRemoved(margini));
        // As the window system tells the change it made.
        QWindowStateChangeEvent detto(Qt::WindowMaximized);
        QSpontaneKeyEvent::setSpontaneous(&detto);
        QCoreApplication::instance()->notify(f, &detto);
        QCoreApplication::processEvents();
        QVERIFY(!f->windowState().testFlag(Qt::WindowMinimized));
        QVERIFY(f->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(f->isVisible());
        QCOMPARE(f->geometry(), tutta);
    }

    // Wherever there is an X display the program runs through it, unless the user chose
    // Qt's platform.
    void preferisciX11_data() {
        QTest::addColumn<QByteArray>("scelta");  // QT_QPA_PLATFORM; empty: unset
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("attesa");
        QTest::newRow("Wayland desktop with XWayland")
            << QByteArray() << QByteArray(":0") << QByteArray("xcb");
        QTest::newRow("chosen by the user")
            << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland");
        QTest::newRow("no X display") << QByteArray() << QByteArray() << QByteArray();
    }
    void preferisciX11() {
        QFETCH(QByteArray, scelta);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, attesa);
        const QByteArray primaScelta = qgetenv("QT_QPA_PLATFORM");
        const QByteArray primoDisplay = qgetenv("DISPLAY");
        const bool cera = qEnvironmentVariableIsSet("DISPLAY");
        auto imposta = [](const char* nome, const QByteArray& valore) {
            if (valore.isEmpty())
                qunsetenv(nome);
            else
                qputenv(nome, valore);
        };
        imposta("QT_QPA_PLATFORM", scelta);
        imposta("DISPLAY", display);
        x11::PreferisciX11();
        const QByteArray vista = qgetenv("QT_QPA_PLATFORM");
        imposta("QT_QPA_PLATFORM", primaScelta);
        if (cera)
            qputenv("DISPLAY", primoDisplay);
        else
            qunsetenv("DISPLAY");
        QCOMPARE(vista, attesa);
    }

    void fineDelProgramma() {
        schermi::mostra("A");
        schermi::terminaProgramma();
        QVERIFY(amb->terminato);
        QVERIFY(schermi::aperti().isEmpty());
        QVERIFY(!schermi::mostra("B"));
    }

    void telaInTwipsScalataAlloSchermo() {
        Schermo* a = schermi::mostra("A");
        a->resize(1920, 1080);  // 9600 x 7200 twips fill the height: 0.15 px a twip
        QLabel* l = a->controllo<QLabel>("Label1");
        QCOMPARE(l->geometry(), QRect(240 + 144, 108, 288, 216));
        QCOMPARE(l->font().pixelSize(), 54);  // 18 points, 360 twips
        a->resize(960, 720);
        QCOMPARE(l->geometry(), QRect(96, 72, 192, 144));
        QCOMPARE(l->font().pixelSize(), 36);
    }

    // A control freed while its screen lives leaves the layout: later passes must not
    // touch it.
    void controlloLiberatoEsceDallaDisposizione() {
        Schermo* a = schermi::mostra("A");
        QLabel* l = a->etichetta("Label9", "via", {960, 2880, 1920, 1440}, "Arial", 18);
        QLabel* resta = a->controllo<QLabel>("Label1");
        delete l;
        a->resize(1280, 960);
        QCOMPARE(resta->geometry(), QRect(128, 96, 256, 192));
        QVERIFY(a->twips(l).isNull());
    }

    void colori() {
        QCOMPARE(controlli::ColoreVB(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(controlli::ColoreVB(0xFF8040), QColor(0x40, 0x80, 0xFF));
        QCOMPARE(controlli::ComeVB(QColor(0x40, 0x80, 0xFF)), 0xFF8040u);
        QPushButton b;
        controlli::ImpostaSfondo(&b, 0x0000FF);
        b.setEnabled(false);
        QCOMPARE(b.palette().color(QPalette::Disabled, QPalette::Button), QColor(255, 0, 0));
        QCOMPARE(controlli::Sfondo(&b), 0x0000FFu);
    }

    void immagineMancanteLasciaIlControlloVuoto() {
        QLabel l;
        controlli::CaricaImmagine(&l, "/non/esiste.jpg");
        QVERIFY(l.pixmap().isNull());
        controlli::CaricaImmagine(&l, "");
        QVERIFY(l.pixmap().isNull());
    }

    // Loaded together, on several threads, each control shows what it would show loaded
    // alone: its own picture at its own size, a file whose name lies read by its
    // content, nothing for a missing file or an empty path.
    void immaginiInsiemeComeUnaAllaVolta() {
        QTemporaryDir cartella;
        auto scrivi = [&](const QString& nome, QColor colore, const char* formato) {
            QImage i(60, 40, QImage::Format_RGB32);
            i.fill(colore);
            const QString percorso = cartella.filePath(nome);
            return i.save(percorso, formato) ? percorso : QString();
        };
        const QString verde = scrivi("verde.png", Qt::green, "PNG");
        const QString rosso = scrivi("rosso.jpg", Qt::red, "PNG");  // a PNG named .jpg
        const QString blu = scrivi("blu.jpg", Qt::blue, "JPG");
        QVERIFY(!verde.isEmpty() && !rosso.isEmpty() && !blu.isEmpty());
        const QString mancante = cartella.filePath("mancante.png");
        struct Caso {
            QString percorso;
            QSize lato;
            QColor colore;  // invalid: no picture
        };
        const QList<Caso> casi = {{verde, {30, 20}, Qt::green}, {verde, {30, 20}, Qt::green},
                                  {verde, {90, 50}, Qt::green}, {rosso, {31, 17}, Qt::red},
                                  {blu, {45, 35}, Qt::blue},    {mancante, {20, 20}, {}},
                                  {QString(), {20, 20}, {}}};
        std::vector<std::unique_ptr<QLabel>> insieme, sole;
        QList<std::pair<QLabel*, QString>> elenco;
        for (const Caso& c : casi) {
            for (auto* l : {&insieme, &sole}) {
                l->push_back(std::make_unique<QLabel>());
                l->back()->resize(c.lato);
            }
            elenco.append({insieme.back().get(), c.percorso});
            controlli::CaricaImmagine(sole.back().get(), c.percorso);
        }
        controlli::CaricaImmagini(elenco);
        for (qsizetype i = 0; i < casi.size(); ++i) {
            const Caso& c = casi[i];
            const QLabel& l = *insieme[static_cast<size_t>(i)];
            QCOMPARE(PercorsoImmagine(&l), c.percorso);
            if (!c.colore.isValid()) {
                QVERIFY(l.pixmap().isNull());
                continue;
            }
            const QImage visto = l.pixmap().toImage();
            QCOMPARE(visto.size(), c.lato);
            const QColor centro = visto.pixelColor(c.lato.width() / 2, c.lato.height() / 2);
            QVERIFY2(std::abs(centro.red() - c.colore.red()) < 16 &&
                         std::abs(centro.green() - c.colore.green()) < 16 &&
                         std::abs(centro.blue() - c.colore.blue()) < 16,
                     qPrintable(c.percorso));
            QCOMPARE(visto, sole[static_cast<size_t>(i)]->pixmap().toImage());
        }
    }

    // Each picture of a screen is read from its file once, even when the screen's
    // pictures do not all fit in the cache together, or when those already kept are
    // pushed out of it by the others.
    void immaginiDiUnoSchermoLetteUnaVolta_data() {
        QTest::addColumn<int>("lato");
        QTest::addColumn<int>("giaViste");
        QTest::addColumn<int>("nuove");
        QTest::newRow("more than the cache holds") << 400 << 0 << 12;
        QTest::newRow("those kept pushed out") << 300 << 3 << 8;
    }
    void immaginiDiUnoSchermoLetteUnaVolta() {
        QFETCH(int, lato);
        QFETCH(int, giaViste);
        QFETCH(int, nuove);
        QTemporaryDir cartella;
        const int quante = giaViste + nuove;
        auto colore = [&](int i) { return QColor::fromHsv(i * 300 / quante, 255, 255); };
        std::vector<std::unique_ptr<QLabel>> etichette;
        QList<std::pair<QLabel*, QString>> elenco;
        for (int i = 0; i < quante; ++i) {
            // Larger than the interface's small pictures, which are kept apart.
            QImage img(200, 200, QImage::Format_RGB32);
            img.fill(colore(i));
            const QString percorso = cartella.filePath(QStringLiteral("%1.png").arg(i));
            QVERIFY(img.save(percorso, "PNG"));
            etichette.push_back(std::make_unique<QLabel>());
            etichette.back()->resize(lato, lato);
            elenco.append({etichette.back().get(), percorso});
        }
        for (int i = 0; i < giaViste; ++i) {
            QLabel vista;
            vista.resize(lato, lato);
            controlli::CaricaImmagine(&vista, elenco[i].second);
        }
        const int prima = controlli::ImmaginiLette();
        controlli::CaricaImmagini(elenco);
        QCOMPARE(controlli::ImmaginiLette() - prima, nuove);
        for (int i = 0; i < quante; ++i) {
            const QImage visto = etichette[static_cast<size_t>(i)]->pixmap().toImage();
            QCOMPARE(visto.size(), QSize(lato, lato));
            QCOMPARE(visto.pixel(lato / 2, lato / 2), colore(i).rgb());
        }
    }

    // Pictures are kept by file and size: every control shows its own picture at its
    // own size, the same as one read afresh, smaller than the file or larger; two pictures
    // of one name in two folders stay two pictures.
    void immaginePiccolaATantiLati() {
        QTemporaryDir cartella;
        QVERIFY(QDir(cartella.path()).mkpath("altra"));
        // Four coloured quarters: a picture flipped, cut or stretched wrongly shows.
        auto scrivi = [&](const QString& nome, QColor a, QColor b) {
            QImage i(64, 48, QImage::Format_ARGB32);
            i.fill(Qt::transparent);
            QPainter p(&i);
            p.fillRect(0, 0, 32, 24, a);
            p.fillRect(32, 0, 32, 24, b);
            p.fillRect(0, 24, 32, 24, b);
            p.fillRect(32, 24, 32, 24, QColor(255, 255, 255, 128));
            p.end();
            const QString percorso = cartella.filePath(nome);
            return i.save(percorso, "PNG") ? percorso : QString();
        };
        const QString uno = scrivi("faccia.png", Qt::red, Qt::blue);
        const QString omonima = scrivi("altra/faccia.png", Qt::green, Qt::yellow);
        const QString copia = scrivi("copia.png", Qt::red, Qt::blue);
        QVERIFY(!uno.isEmpty() && !omonima.isEmpty() && !copia.isEmpty());
        auto mostra = [](const QString& percorso, QSize lato) {
            QLabel l;
            l.resize(lato);
            controlli::CaricaImmagine(&l, percorso);
            return l.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        auto quarto = [](const QImage& i, int x, int y) {
            return i.pixelColor(i.width() * (2 * x + 1) / 4, i.height() * (2 * y + 1) / 4);
        };
        const QList<QSize> lati = {{40, 30}, {141, 124}, {64, 48}, {24, 18}, {17, 90}};
        for (const QSize& lato : lati) {
            const QImage vista = mostra(uno, lato);
            QCOMPARE(vista.size(), lato);
            QCOMPARE(quarto(vista, 0, 0), QColor(Qt::red));
            QCOMPARE(quarto(vista, 1, 0), QColor(Qt::blue));
            QCOMPARE(quarto(vista, 0, 1), QColor(Qt::blue));
            QCOMPARE(quarto(vista, 1, 1).alpha(), 128);
            const QImage altra = mostra(omonima, lato);
            QCOMPARE(quarto(altra, 0, 0), QColor(Qt::green));
            QCOMPARE(quarto(altra, 1, 0), QColor(Qt::yellow));
        }
        // Each size read from a file seen for the first time, against the one read before.
        for (qsizetype i = lati.size() - 1; i >= 0; --i) {
            const QString nuova = cartella.filePath(QStringLiteral("nuova%1.png").arg(i));
            QVERIFY(QFile::copy(copia, nuova));
            QCOMPARE(mostra(nuova, lati[i]), mostra(uno, lati[i]));
        }
    }

    // A picture got ready ahead, whether or not the threads are done with it, shows as
    // one read afresh; a missing file or a large one got ready changes nothing.
    void immagineGiaPreparata() {
        QTemporaryDir cartella;
        QImage i(64, 48, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        QPainter p(&i);
        p.fillRect(0, 0, 32, 48, Qt::red);
        p.fillRect(32, 0, 32, 24, QColor(0, 0, 255, 128));
        p.end();
        const QString pronta = cartella.filePath("pronta.png");
        const QString nuova = cartella.filePath("nuova.png");
        const QString grande = cartella.filePath("grande.jpg");
        QVERIFY(i.save(pronta, "PNG") && i.save(nuova, "PNG"));
        QVERIFY(i.scaled(300, 420).save(grande, "JPG"));
        controlli::PreparaImmagini({pronta, cartella.filePath("manca.png"), grande, pronta});
        auto mostra = [](const QString& percorso, QSize lato) {
            QLabel l;
            l.resize(lato);
            controlli::CaricaImmagine(&l, percorso);
            return l.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        for (const QSize& lato : {QSize(141, 124), QSize(64, 48), QSize(20, 90)})
            QCOMPARE(mostra(pronta, lato), mostra(nuova, lato));
        QCOMPARE(mostra(grande, {150, 210}).size(), QSize(150, 210));
        QVERIFY(mostra(cartella.filePath("manca.png"), {10, 10}).isNull());
    }

    void percorsi() {
        piattaforma::servizi().cartellaProgramma = "/opt/b";
        QCOMPARE(piattaforma::PercorsoProgramma("\\immagini\\carte10\\C7.jpg"),
                 QString("/opt/b/immagini/carte10/C7.jpg"));
        QCOMPARE(piattaforma::PercorsoProgramma("VOCI/12.wav"), QString("/opt/b/VOCI/12.wav"));
        piattaforma::servizi().cartellaDisco = "/media/floppy/";
        QCOMPARE(piattaforma::PercorsoDisco("Impostazionizev\\alunno.zev"),
                 QString("/media/floppy/Impostazionizev/alunno.zev"));
    }

    void numeri_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("valore");
        QTest::newRow("intero") << "90" << 90.0;
        QTest::newRow("spazi dentro") << " 1 2\t3" << 123.0;
        QTest::newRow("segno e decimali") << "-12.5 secondi" << -12.5;
        QTest::newRow("un solo punto") << "1.2.3" << 1.2;
        QTest::newRow("parole") << "Tempo non attivato" << 0.0;
        QTest::newRow("vuoto") << "" << 0.0;
        QTest::newRow("troppo grande")
            << QString(400, '9') << std::numeric_limits<double>::infinity();
    }
    void numeri() {
        QFETCH(QString, testo);
        QFETCH(double, valore);
        QCOMPARE(termini::ValoreIniziale(testo), valore);
    }

    void sediciBit() {
        QCOMPARE(int(termini::Satura16(32768)), 32767);
        QCOMPARE(int(termini::Satura16(-40000)), -32768);
        QCOMPARE(termini::TestoNumero(7), QString(" 7"));
        QCOMPARE(termini::TestoNumero(-3), QString("-3"));
        QCOMPARE(termini::CifreNumero(7), QString("7"));
    }

    void generatoreUniforme() {
        piattaforma::CasoUniforme c;
        c.semina(36000.25);
        QList<double> prima;
        for (int i = 0; i < 1000; ++i) {
            const double r = c.prossimo();
            QVERIFY(r >= 0.0 && r < 1.0);
            prima << r;
        }
        c.semina(36000.25);
        for (int i = 0; i < 1000; ++i) QCOMPARE(c.prossimo(), prima[i]);
        int bassi = 0;
        for (double r : prima) bassi += r < 0.5;
        QVERIFY(bassi > 400 && bassi < 600);
    }
};

PROVA_MAIN(TestPiattaforma)
#include "test_piattaforma.moc"
