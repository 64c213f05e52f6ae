// The sound module, loaded as the program loads it, and the WAV reader it plays from.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "Prove.h"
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

}  // namespace

class TestSuoni : public QObject {
    Q_OBJECT

  private slots:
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

PROVA_MAIN(TestSuoni)
#include "test_suoni.moc"
