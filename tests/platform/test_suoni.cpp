// The sound module, loaded as the program loads it, playing to a PulseAudio server of
// the test's own (a null sink, support/ServerSuoni), which tells what it was asked to
// play; and the WAV reader the module plays from.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMultiMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "Prove.h"
#include "ServerSuoni.h"
#include "platform/Reali.h"
#include "platform/Wav.h"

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

// A tone of that length, 16-bit mono at 22050 Hz, written in the folder; its path, or
// empty when it cannot be written.
QString Seno(const QString& cartella, const QString& nome, int ms) {
    const int campioni = 22050 * ms / 1000;
    QByteArray dati;
    for (int i = 0; i < campioni; ++i)
        dati += le16(quint16(qint16(std::lround(8000 * std::sin(2 * M_PI * 440 * i / 22050.0)))));
    QFile f(QDir(cartella).filePath(nome));
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write("RIFF" + le32(quint32(36 + dati.size())) + "WAVE" + "fmt " + le32(16) + le16(1) +
            le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16) + "data" +
            le32(quint32(dati.size())) + dati);
    return f.error() == QFile::NoError ? f.fileName() : QString();
}

// The variables that choose the sound server, put back as they were.
class VariabiliSuoni {
  public:
    VariabiliSuoni() {
        for (const char* n : kNomi)
            prima_.push_back(qEnvironmentVariableIsSet(n) ? std::optional(qgetenv(n))
                                                          : std::nullopt);
    }
    ~VariabiliSuoni() {
        for (size_t i = 0; i < std::size(kNomi); ++i)
            if (prima_[i])
                qputenv(kNomi[i], *prima_[i]);
            else
                qunsetenv(kNomi[i]);
    }
    VariabiliSuoni(const VariabiliSuoni&) = delete;
    VariabiliSuoni& operator=(const VariabiliSuoni&) = delete;

  private:
    static constexpr const char* kNomi[] = {"PULSE_SERVER", "PULSE_CLIENTCONFIG",
                                            "XDG_RUNTIME_DIR"};
    std::vector<std::optional<QByteArray>> prima_;
};

// What the server plays now, one entry a stream, as pactl lists it.
QStringList Flussi(const ServerSuoni& s) {
    return s.pactl({"list", "sink-inputs"}).split("Sink Input #", Qt::SkipEmptyParts);
}

// The server's numbers of those streams.
QSet<uint> Numeri(const QStringList& flussi) {
    QSet<uint> n;
    for (const QString& f : flussi) n.insert(f.section('\n', 0, 0).trimmed().toUInt());
    return n;
}

// The same, by the file each plays: the server's number of its stream.
QMultiMap<QString, QString> FlussiPerSuono(const ServerSuoni& s) {
    static const QRegularExpression nome(QStringLiteral("media.name = \"([^\"]*)\""));
    QMultiMap<QString, QString> m;
    for (const QString& f : Flussi(s))
        m.insert(nome.match(f).captured(1), f.section('\n', 0, 0).trimmed());
    return m;
}

}  // namespace

class TestSuoni : public QObject {
    Q_OBJECT
    std::unique_ptr<ServerSuoni> server_;
    std::unique_ptr<VariabiliSuoni> variabili_;
    QTemporaryDir cartella_;

    // The test's server, started at the first test that plays there; this process's
    // modules play there.
    bool serverPronto() {
        if (!server_) {
            variabili_ = std::make_unique<VariabiliSuoni>();
            server_ = std::make_unique<ServerSuoni>();
            if (server_->attivo()) server_->usaInQuestoProcesso();
        }
        return server_->attivo();
    }
    QString perche() const { return server_ ? server_->errore() : QString(); }
    QString suono(const char* nome, int ms) { return Seno(cartella_.path(), nome, ms); }

  private slots:
    void cleanupTestCase() {
        server_.reset();
        variabili_.reset();
    }

    // The server takes the program's sounds as the program's own, not as alerts: a
    // desktop's alert volume or mute leaves them alone.
    void ilSuonoNonEUnAvviso() {
        QVERIFY2(serverPronto(), qPrintable(perche()));
        const QString lungo = suono("lungo.wav", 2500);
        piattaforma::ModuloSuoni m;
        m.prepara();
        QVERIFY(m.caricato());
        m.suona(lungo);
        QStringList flussi;
        QTRY_VERIFY_WITH_TIMEOUT(!(flussi = Flussi(*server_)).isEmpty(), 1500);
        QCOMPARE(flussi.size(), 1);
        QVERIFY2(flussi[0].contains("application.name = \"Brenvalto\""), qPrintable(flussi[0]));
        QVERIFY2(!flussi[0].contains("media.role"), qPrintable(flussi[0]));
    }

    // Two copies of the program play the same sound; once one has ended, the other's
    // next play of it still starts.
    void dueCopieDelProgramma() {
        QVERIFY2(serverPronto(), qPrintable(perche()));
        const QString breve = suono("breve.wav", 100);
        auto prima = std::make_unique<piattaforma::ModuloSuoni>();
        piattaforma::ModuloSuoni seconda;
        prima->prepara();
        seconda.prepara();
        prima->suona(breve);
        QTRY_COMPARE_WITH_TIMEOUT(prima->avviati(), 1LL, 1000);
        seconda.suona(breve);
        QTRY_COMPARE_WITH_TIMEOUT(seconda.avviati(), 1LL, 1000);
        prima.reset();
        const QSet<uint> aperti = server_->flussiAperti();
        seconda.suona(breve);
        QTRY_COMPARE_WITH_TIMEOUT(seconda.avviati(), 2LL, 1000);
        QVERIFY2(!server_->attendiFlussi(aperti, 1000).isEmpty(), "the server played nothing");
    }

    // A server that stops answering for a while and then goes on does not play late
    // what was asked for meanwhile, though it did get the request; what is asked for
    // once it has kept a request waiting too long does not even reach it.
    void serverCheSiFerma() {
        QVERIFY2(serverPronto(), qPrintable(perche()));
        const QString breve = suono("breve.wav", 100);
        const QString lungo = suono("lungo.wav", 3000);
        piattaforma::ModuloSuoni m;
        m.prepara();
        // Connected, and the sound played once, before the server stops.
        m.suona(lungo);
        QTRY_COMPARE_WITH_TIMEOUT(m.avviati(), 1LL, 1000);
        const QSet<uint> aperti = server_->flussiAperti();
        server_->ferma();
        struct Riprende {
            ServerSuoni& s;
            ~Riprende() { s.riprendi(); }
        } riprende{*server_};
        m.suona(lungo);
        QTest::qWait(600);
        m.suona(breve);
        QCoreApplication::processEvents();
        server_->riprendi();
        QVERIFY2(!server_->attendiFlussi(aperti, 1000).isEmpty(), "the server got no request");
        const QSet<uint> tardi = server_->flussiAperti() - aperti;
        QTRY_VERIFY_WITH_TIMEOUT(!Numeri(Flussi(*server_)).intersects(tardi), 1000);
        QCOMPARE(tardi.size(), 1);
        QCOMPARE(m.avviati(), 1LL);
    }

    // A sound played again restarts; different sounds play together; a sound asked for
    // again before it started starts once.
    void ancoraEInsieme() {
        QVERIFY2(serverPronto(), qPrintable(perche()));
        const QString uno = suono("uno.wav", 2500);
        const QString due = suono("due.wav", 2500);
        piattaforma::ModuloSuoni m;
        m.prepara();
        m.suona(uno);
        m.suona(due);
        m.suona(uno);
        QTRY_COMPARE_WITH_TIMEOUT(FlussiPerSuono(*server_).size(), 2, 1000);
        const auto prima = FlussiPerSuono(*server_);
        QCOMPARE(prima.uniqueKeys(), QStringList({"due.wav", "uno.wav"}));
        QCOMPARE(m.avviati(), 2LL);
        m.suona(uno);
        QTRY_COMPARE_WITH_TIMEOUT(m.avviati(), 3LL, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(
            FlussiPerSuono(*server_).value("uno.wav") != prima.value("uno.wav"), 1000);
        const auto dopo = FlussiPerSuono(*server_);
        QCOMPARE(dopo.size(), 2);
        QCOMPARE(dopo.value("due.wav"), prima.value("due.wav"));
    }

    // A sound played out leaves the server, the program still running: a day of
    // exercises does not pile streams up there.
    void suonatoLasciaIlServer() {
        QVERIFY2(serverPronto(), qPrintable(perche()));
        const QString breve = suono("breve.wav", 100);
        piattaforma::ModuloSuoni m;
        m.prepara();
        m.suona(breve);
        QTRY_COMPARE_WITH_TIMEOUT(m.avviati(), 1LL, 1000);
        // The server tells the end once the sound has left its output's buffer, up to two
        // seconds long on a null sink.
        QTRY_VERIFY_WITH_TIMEOUT(Flussi(*server_).isEmpty(), 4000);
    }

    // Played to its end, a sound keeps the caller from its start until its length is over.
    void finoAllaFine() {
        QVERIFY2(serverPronto(), qPrintable(perche()));
        const QString mezzo = suono("mezzo.wav", 400);
        piattaforma::ModuloSuoni m;
        m.prepara();
        // Connected first: without a server there is nothing to wait for.
        m.suona(mezzo);
        QTRY_COMPARE_WITH_TIMEOUT(m.avviati(), 1LL, 1000);
        QElapsedTimer t;
        t.start();
        m.suonaFinoAllaFine(mezzo);
        const qint64 ms = t.elapsed();
        QCOMPARE(m.avviati(), 2LL);
        QVERIFY2(ms >= 400 && ms < 900, qPrintable(QString("%1 ms").arg(ms)));
    }

    // A sound that cannot be heard never makes the program wait, from the first sound
    // to the end: no file, no sound server, or one that takes the connection and never
    // answers; and none counts as started. The module that plays the sounds is found
    // beside the program and loads.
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
        const QString suono = Seno(d.path(), "s.wav", 1000);
        QVERIFY(!suono.isEmpty());
        const QString percorso = file ? suono : d.filePath("manca.wav");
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
        VariabiliSuoni rimesse;
        if (!server.isEmpty()) qputenv("PULSE_SERVER", "unix:" + presa);
        QElapsedTimer t;
        t.start();
        auto suoni = std::make_unique<piattaforma::ModuloSuoni>();
        suoni->prepara();
        const bool caricato = suoni->caricato();
        suoni->suonaFinoAllaFine(percorso);
        suoni->suona(percorso);
        QCoreApplication::processEvents();
        suoni->suonaFinoAllaFine(percorso);
        qint64 ms = t.elapsed();
        // Given the time to start, none has.
        QTest::qWait(600);
        const long long avviati = suoni->avviati();
        t.restart();
        suoni.reset();
        ms += t.elapsed();
        if (ascolta >= 0) ::close(ascolta);
        QVERIFY(caricato);
        QVERIFY2(ms < 1000, qPrintable(QString("%1 ms").arg(ms)));
        QCOMPARE(avviati, 0LL);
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

PROVA_MAIN(TestSuoni)
#include "test_suoni.moc"
