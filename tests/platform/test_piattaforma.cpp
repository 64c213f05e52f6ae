#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "Ambiente.h"
#include "Prove.h"
#include "platform/CicliAnnidati.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/FinestraX11.h"
#include "platform/Reali.h"
#include "platform/Riquadro.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "platform/Wav.h"
#include "rules/Termini.h"

using finti::Ambiente;

namespace {

QByteArray le32(quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}
QByteArray le16(quint16 v) {
    return QByteArray(1, char(v & 0xFF)) + char(v >> 8);
}
// Sound data that tells its bytes apart.
QByteArray Campioni(int n) {
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i) b[i] = char(i * 7 + i / 256);
    return b;
}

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

    // No screen offers to minimise the window; one a window manager minimised comes
    // back at once, or the child would be left without the program.
    void nonRestaMinimizzata() {
        schermi::mostra("A");
        QWidget* f = schermi::finestra();
        f->setWindowState(f->windowState() | Qt::WindowMinimized);
        QCoreApplication::processEvents();
        QVERIFY(!f->windowState().testFlag(Qt::WindowMinimized));
        QVERIFY(f->windowState().testFlag(Qt::WindowMaximized));
        QVERIFY(f->isVisible());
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

    // A sound that cannot be heard never makes the program wait, from the first sound
    // to the end: no file, no sound server, or one that takes the connection and never
    // answers. The module that plays the sounds is found beside the program and loads.
    void suonoCheNonSiSente_data() {
        QTest::addColumn<QString>("server");  // a socket in the test's folder; empty: none set
        QTest::addColumn<bool>("muto");       // it listens and never answers
        QTest::addColumn<bool>("file");
        QTest::newRow("server that never answers") << "muto" << true << true;
        QTest::newRow("no server") << "nessuno" << false << true;
        QTest::newRow("missing file") << "" << false << false;
    }
    void suonoCheNonSiSente() {
        QFETCH(QString, server);
        QFETCH(bool, muto);
        QFETCH(bool, file);
        QTemporaryDir d;
        // One second: any wait for it would show.
        const QString percorso = d.path() + (file ? "/s.wav" : "/manca.wav");
        QFile f(d.path() + "/s.wav");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("RIFF" + le32(36 + 44100) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) +
                le32(22050) + le32(44100) + le16(2) + le16(16) + "data" + le32(44100) +
                QByteArray(44100, 0));
        f.close();
        const QByteArray presa = QFile::encodeName(d.path() + "/" + server);
        const int ascolta = muto ? ::socket(AF_UNIX, SOCK_STREAM, 0) : -1;
        if (muto) {
            sockaddr_un indirizzo{};
            indirizzo.sun_family = AF_UNIX;
            QVERIFY(presa.size() < qsizetype(sizeof indirizzo.sun_path));
            std::memcpy(indirizzo.sun_path, presa.constData(), size_t(presa.size()));
            QVERIFY(::bind(ascolta, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) ==
                    0);
            QVERIFY(::listen(ascolta, 4) == 0);
        }
        const QByteArray prima = qgetenv("PULSE_SERVER");
        if (!server.isEmpty()) qputenv("PULSE_SERVER", "unix:" + presa);
        QElapsedTimer t;
        t.start();
        bool caricato = false;
        {
            piattaforma::ModuloSuoni suoni;
            suoni.prepara();
            caricato = suoni.caricato();
            suoni.suonaFinoAllaFine(percorso);
            suoni.suona(percorso);
            QCoreApplication::processEvents();
            suoni.suonaFinoAllaFine(percorso);
        }
        const qint64 ms = t.elapsed();
        if (!server.isEmpty()) qputenv("PULSE_SERVER", prima);
        if (ascolta >= 0) ::close(ascolta);
        QVERIFY(caricato);
        QVERIFY2(ms < 1000, qPrintable(QString("%1 ms").arg(ms)));
    }

    // A sound as the server takes it: its format and its whole frames, or none when it
    // cannot be played as it stands.
    void leggiWav_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("canali");  // 0: none
        QTest::addColumn<int>("frequenza");
        QTest::addColumn<int>("bit");
        QTest::addColumn<bool>("reale");
        QTest::addColumn<int>("byte");
        auto fmt = [](quint16 tipo, quint16 canali, quint32 hz, quint16 bit, quint16 blocco) {
            return "fmt " + le32(16) + le16(tipo) + le16(canali) + le32(hz) + le32(hz * blocco) +
                   le16(blocco) + le16(bit);
        };
        const QByteArray guid = QByteArray::fromHex("000000001000800000aa00389b71");
        auto esteso = [](quint16 sotto, const QByteArray& coda) {
            return "fmt " + le32(40) + le16(0xFFFE) + le16(2) + le32(48000) + le32(48000 * 6) +
                   le16(6) + le16(24) + le16(22) + le16(24) + le32(3) + le16(sotto) + coda;
        };
        auto dati = [](quint32 n) { return "data" + le32(n) + Campioni(int(n)); };
        auto wav = [](const QByteArray& corpo) {
            return "RIFF" + le32(4 + corpo.size()) + "WAVE" + corpo;
        };
        QTest::newRow("16-bit mono")
            << wav(fmt(1, 1, 22050, 16, 2) + dati(1000)) << 1 << 22050 << 16 << false << 1000;
        QTest::newRow("8-bit stereo")
            << wav(fmt(1, 2, 8000, 8, 2) + dati(1000)) << 2 << 8000 << 8 << false << 1000;
        QTest::newRow("24-bit stereo")
            << wav(fmt(1, 2, 48000, 24, 6) + dati(600)) << 2 << 48000 << 24 << false << 600;
        QTest::newRow("32-bit float")
            << wav(fmt(3, 1, 44100, 32, 4) + dati(1000)) << 1 << 44100 << 32 << true << 1000;
        QTest::newRow("extensible 24-bit")
            << wav(esteso(1, guid) + dati(600)) << 2 << 48000 << 24 << false << 600;
        QTest::newRow("after other chunks, last frame cut")
            << wav(fmt(1, 2, 22050, 16, 4) + "LIST" + le32(3) + "abc" + '\0' + dati(1003)) << 2
            << 22050 << 16 << false << 1000;
        QTest::newRow("data longer than the file")
            << wav(fmt(1, 1, 22050, 16, 2) + "data" + le32(0xFFFFFFF0) + Campioni(1000)) << 1
            << 22050 << 16 << false << 1000;
        QTest::newRow("compressed")
            << wav(fmt(2, 1, 22050, 4, 256) + dati(1024)) << 0 << 0 << 0 << false << 0;
        QTest::newRow("64-bit float")
            << wav(fmt(3, 1, 44100, 64, 8) + dati(1000)) << 0 << 0 << 0 << false << 0;
        QTest::newRow("block not a frame")
            << wav(fmt(1, 2, 22050, 16, 2) + dati(1000)) << 0 << 0 << 0 << false << 0;
        QTest::newRow("no channels")
            << wav(fmt(1, 0, 22050, 16, 0) + dati(1000)) << 0 << 0 << 0 << false << 0;
        QTest::newRow("no whole frame")
            << wav(fmt(1, 1, 22050, 16, 2) + dati(1)) << 0 << 0 << 0 << false << 0;
        QTest::newRow("data before the format")
            << wav(dati(1000) + fmt(1, 1, 22050, 16, 2)) << 0 << 0 << 0 << false << 0;
        QTest::newRow("extensible, another sub-format")
            << wav(esteso(1, QByteArray(14, 'x')) + dati(600)) << 0 << 0 << 0 << false << 0;
    }
    void leggiWav() {
        QFETCH(QByteArray, file);
        QFETCH(int, canali);
        QFETCH(int, frequenza);
        QFETCH(int, bit);
        QFETCH(bool, reale);
        QFETCH(int, byte);
        QTemporaryDir d;
        QFile f(d.path() + "/t.wav");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        const auto s = piattaforma::LeggiWav(f.fileName());
        QCOMPARE(s.has_value(), canali > 0);
        if (!s) return;
        QCOMPARE(s->canali, canali);
        QCOMPARE(s->frequenza, frequenza);
        QCOMPARE(s->bit, bit);
        QCOMPARE(s->virgolaMobile, reale);
        QCOMPARE(s->campioni, Campioni(byte));
    }

    // The header's chunk sizes are read as they stand: whatever they say, the walk
    // answers at once, with the length or with -1.
    void durataWav_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("ms");
        // 22050 Hz, mono, 16 bit: 44100 bytes a second; half a second of data.
        const QByteArray fmt =
            "fmt " + le32(16) + le16(1) + le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16);
        const QByteArray dati = "data" + le32(22050) + QByteArray(22050, 0);
        auto wav = [](const QByteArray& corpo) -> QByteArray {
            return "RIFF" + le32(4 + corpo.size()) + "WAVE" + corpo;
        };
        auto pezzo = [](quint32 lunghezza) -> QByteArray {
            return "LIST" + le32(lunghezza) + QByteArray(16, 'x');
        };
        QTest::newRow("plain") << wav(fmt + dati) << 500;
        QTest::newRow("0x10") << wav(fmt + pezzo(0x10) + dati) << 500;
        QTest::newRow("odd size, padded")
            << wav(fmt + "LIST" + le32(3) + "abc" + '\0' + dati) << 500;
        QTest::newRow("0x7FFFFFFC") << wav(fmt + pezzo(0x7FFFFFFC) + dati) << -1;
        QTest::newRow("0xFFFFFFF0") << wav(fmt + pezzo(0xFFFFFFF0) + dati) << -1;
        QTest::newRow("0xFFFFFFF8") << wav(fmt + pezzo(0xFFFFFFF8) + dati) << -1;
        QTest::newRow("one past the end")
            << wav(fmt + "LIST" + le32(17) + QByteArray(16, 'x')) << -1;
        QTest::newRow("data longer than the file")
            << wav(fmt + "data" + le32(0xFFFFFFF0) + QByteArray(22050, 0)) << 500;
        QTest::newRow("cut chunk header") << wav(fmt + "da") << -1;
        QTest::newRow("cut fmt") << wav("fmt " + le32(16) + QByteArray(6, 1)) << -1;
        QTest::newRow("no fmt") << wav(dati) << -1;
        QTest::newRow("cut RIFF") << QByteArray("RIFF\x10\0") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void durataWav() {
        QFETCH(QByteArray, file);
        QFETCH(int, ms);
        QTemporaryDir d;
        const QString percorso = d.path() + "/t.wav";
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        // On a thread of its own, so a walk that never ends fails here instead of
        // freezing the test.
        auto risposta = std::make_shared<std::promise<int>>();
        std::future<int> futura = risposta->get_future();
        std::thread([risposta, percorso] {
            risposta->set_value(piattaforma::DurataWav(percorso));
        }).detach();
        QVERIFY2(futura.wait_for(std::chrono::seconds(5)) == std::future_status::ready,
                 "the header walk does not end");
        QCOMPARE(futura.get(), ms);
        QCOMPARE(piattaforma::DurataWav(d.path() + "/manca.wav"), -1);
    }
};

PROVA_MAIN(TestPiattaforma)
#include "test_piattaforma.moc"
