// Runs the media generator twice into temporary folders and checks what it wrote:
// every expected file, of the right kind, whole, and the same bytes on both runs.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "Prove.h"

namespace {

// One expected output file: its path relative to the output folder, the pixel size for pictures,
// and, for sounds, the allowed length in seconds; tono marks the sounds that also get the loudness
// and fade checks in file().
struct Atteso {
    QString nome;
    QSize dimensione;   // pictures
    double minimo = 0;  // seconds, sounds
    double massimo = 0;
    bool tono = false;  // synthesised here rather than spoken
};

// Builds the whole expected list, which nomiEsatti() and file_data() share so that both test the
// same set. Pictures leave the sound range at zero and sounds leave the size empty. In all: 7
// tones, 20 voices, 33 cards, 11 symbols, 7 children and 14 interface pictures.
QList<Atteso> MediaAttesi() {
    QList<Atteso> e;
    for (int k = 1; k <= 4; ++k)
        e.append({QStringLiteral("suoni/si%1.wav").arg(k), {}, 0.3, 1.5, true});
    e.append({QStringLiteral("suoni/no.wav"), {}, 0.3, 1.2, true});
    e.append({QStringLiteral("suoni/suonoda.wav"), {}, 0.5, 0.75, true});
    e.append({QStringLiteral("suoni/suonou.wav"), {}, 0.18, 0.35, true});
    for (int n = 1; n <= 20; ++n)
        e.append({QStringLiteral("VOCI/%1.wav").arg(n), {}, 0.3, 3.0, false});
    // Deck letters keep their case, with the third deck an upper-case C, and nomiEsatti() compares
    // names case by case.
    for (const char* mazzo : {"a", "b", "C"})
        for (int n = 0; n <= 10; ++n)
            e.append({QStringLiteral("immagini/carte10/%1%2.jpg").arg(QLatin1String(mazzo)).arg(n),
                      {300, 420}});
    for (int n = 0; n <= 10; ++n)
        e.append({QStringLiteral("immagini/simboli/%1.jpg").arg(n), {300, 420}});
    for (int n = 3; n <= 9; ++n)
        e.append({QStringLiteral("immagini/bimbi/%1.gif").arg(n), {240, 336}});
    for (const char* icona : {"esatto", "errato", "avanti", "indietro", "ricomincia", "conferma",
                              "avvio", "vendraso", "esercitati", "esci", "ascolta", "decorazione"})
        e.append(
            {QStringLiteral("immagini/interfaccia/%1.png").arg(QLatin1String(icona)), {128, 128}});
    e.append({QStringLiteral("immagini/interfaccia/puntatore.png"), {32, 32}});
    e.append({QStringLiteral("immagini/interfaccia/icona.png"), {64, 64}});
    return e;
}

// A file that is absent or cannot be opened gives an empty array, which callers treat the same as
// an empty file.
QByteArray Leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// errore stays empty on success. formato, canali, frequenza and bit come from the fmt chunk, and
// campioni holds the data chunk as signed 16-bit values.
struct Wav {
    QString errore;
    int formato = 0, canali = 0, frequenza = 0, bit = 0;
    std::vector<qint16> campioni;
};

// Walks the RIFF chunks as a player does: the lengths must agree with the file.
Wav LeggiWav(const QByteArray& b) {
    Wav w;
    // Each call site first keeps the bytes inside b: the 12-byte header check, the i + 8 bound of
    // the loop, and the requirement that a fmt chunk be at least 16 bytes long.
    auto u32 = [&](qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); };
    auto u16 = [&](qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") {
        w.errore = QStringLiteral("no RIFF/WAVE header");
        return w;
    }
    // The RIFF size field counts everything after its own 8 bytes, so a 1000-byte file must state
    // 992; a truncated or padded file fails here.
    if (u32(4) != static_cast<quint32>(b.size() - 8)) {
        w.errore =
            QStringLiteral("RIFF length %1 for a file of %2 bytes").arg(u32(4)).arg(b.size());
        return w;
    }
    bool fmt = false;
    // Each chunk is an 8-byte header, a 4-byte id and a 32-bit length, followed by its body; the
    // walk stops once fewer than 8 bytes remain.
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const QByteArray id = b.mid(i, 4);
        const qsizetype lunghezza = u32(i + 4);
        // A length that reaches past the file ends the walk with an error instead of reading
        // beyond the buffer.
        if (i + 8 + lunghezza > b.size()) {
            w.errore = QStringLiteral("chunk %1 runs past the end of the file")
                           .arg(QString::fromLatin1(id));
            return w;
        }
        // The fields sit at fixed offsets in the chunk body: format tag at 0, channels at 2,
        // sample rate at 4 and bits per sample at 14, hence i + 8 plus those.
        if (id == "fmt " && lunghezza >= 16) {
            fmt = true;
            w.formato = u16(i + 8);
            w.canali = u16(i + 10);
            w.frequenza = static_cast<int>(u32(i + 12));
            w.bit = u16(i + 22);
        } else if (id == "data") {
            // A data chunk that comes before fmt is still decoded, but the error makes file()
            // fail.
            if (!fmt) w.errore = QStringLiteral("data chunk before fmt chunk");
            // Samples are read two bytes at a time, and an odd trailing byte is dropped; only the
            // first data chunk is read.
            for (qsizetype k = 0; k + 1 < lunghezza; k += 2)
                w.campioni.push_back(qFromLittleEndian<qint16>(b.constData() + i + 8 + k));
            return w;
        }
        // A body of odd length is followed by one pad byte, so a 5-byte chunk moves i on by 8 + 5
        // + 1 = 14.
        i += 8 + lunghezza + (lunghezza & 1);
    }
    // Reached when the chunks run out without a data chunk, as with a file that holds only the
    // 12-byte header.
    w.errore = QStringLiteral("no data chunk");
    return w;
}

// Largest absolute sample in [da, a), with a clamped to the sample count, so an empty or
// out-of-range span gives 0. The int cast lets -32768 become 32768 without overflowing qint16.
int Picco(const std::vector<qint16>& c, size_t da, size_t a) {
    int p = 0;
    for (size_t i = da; i < std::min(a, c.size()); ++i)
        p = std::max(p, std::abs(static_cast<int>(c[i])));
    return p;
}

// Separate patches of strong colour, the size of an object: a card's corner numeral
// is smaller, its frame larger.
int OggettiColorati(const QImage& sorgente) {
    // Converting first lets every pixel be read as an RGB triple, whatever the source format.
    const QImage img = sorgente.convertToFormat(QImage::Format_RGB32);
    const int w = img.width();
    const int h = img.height();
    std::vector<char> colorato(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            const int alto = std::max({qRed(c), qGreen(c), qBlue(c)});
            const int basso = std::min({qRed(c), qGreen(c), qBlue(c)});
            // A pixel counts as coloured when its strongest and weakest channels differ by more
            // than 100: (229, 57, 53) gives 176 and counts, while white, greys and pale creams
            // stay below.
            colorato[static_cast<size_t>(y * w + x)] = alto - basso > 100;
        }
    // Patches smaller than 1/125 of the picture are ignored; on a 300 by 420 card that threshold
    // is 1008 pixels.
    const int areaMinima = w * h / 125;
    int oggetti = 0;
    std::vector<int> pila;
    for (int inizio = 0; inizio < w * h; ++inizio) {
        if (!colorato[static_cast<size_t>(inizio)]) continue;
        // Flags are cleared when a pixel is pushed, so each coloured pixel is visited once and the
        // stack never holds a duplicate.
        colorato[static_cast<size_t>(inizio)] = 0;
        pila.assign(1, inizio);
        int area = 0;
        // The bounding box grows with every pixel popped, which tells object-sized patches apart
        // from ones that span the picture.
        QRect riquadro(inizio % w, inizio / w, 1, 1);
        while (!pila.empty()) {
            const int i = pila.back();
            pila.pop_back();
            ++area;
            const int x = i % w;
            const int y = i / w;
            riquadro |= QRect(x, y, 1, 1);
            // Only the four side neighbours are followed, so patches that touch at a corner alone
            // count as separate.
            const int vicini[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& v : vicini) {
                if (v[0] < 0 || v[1] < 0 || v[0] >= w || v[1] >= h) continue;
                const auto j = static_cast<size_t>(v[1] * w + v[0]);
                if (colorato[j]) {
                    colorato[j] = 0;
                    pila.push_back(static_cast<int>(j));
                }
            }
        }
        // A patch counts when it is large enough and its box is under a third of both width and
        // height. On a card that means under 100 by 140, which leaves out a border running round
        // the whole picture.
        if (area >= areaMinima && riquadro.width() < w / 3 && riquadro.height() < h / 3) ++oggetti;
    }
    return oggetti;
}

}  // namespace

class TestMedia : public QObject {
    Q_OBJECT

  private:
    // Path of the generator binary, expected next to the test binary; set in initTestCase() and
    // used again by errori().
    QString generatore_;
    // One output folder per generator run, kept for the whole test so that every slot reads the
    // same files; primo_ is the one checked in detail.
    QTemporaryDir primo_;
    QTemporaryDir secondo_;

    QString primo(const QString& nome) const { return primo_.filePath(nome); }

  private slots:
    // Runs once before the other slots, and Qt Test skips them if it fails.
    void initTestCase() {
        generatore_ = QCoreApplication::applicationDirPath() + QStringLiteral("/genera_media");
        QVERIFY2(QFileInfo(generatore_).isExecutable(), qPrintable(generatore_ + " not built"));
        QVERIFY(primo_.isValid() && secondo_.isValid());
        // Both runs at once: same bytes must not depend on timing either.
        QProcess a, b;
        // Both processes start before either is waited on, so they run side by side.
        a.start(generatore_, {primo_.path()});
        b.start(generatore_, {secondo_.path()});
        for (QProcess* p : {&a, &b}) {
            // Each gets up to 120 seconds. A timeout or a non-zero exit fails the setup, and the
            // generator's error output is printed.
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     p->readAllStandardError().constData());
        }
    }

    // Exactly the expected names, letter case included, and no temporary leftovers.
    void nomiEsatti() {
        QSet<QString> attesi;
        for (const Atteso& a : MediaAttesi()) attesi.insert(a.nome);
        QSet<QString> trovati;
        // QDir::Hidden also brings in dot-files, so a hidden temporary leftover shows up as
        // unexpected.
        QDirIterator it(primo_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) trovati.insert(QDir(primo_.path()).relativeFilePath(it.next()));
        // The sets are compared in both directions: files that are absent and files that should
        // not be there, each listed in its failure message.
        const QSet<QString> mancanti = attesi - trovati;
        const QSet<QString> estranei = trovati - attesi;
        QVERIFY2(mancanti.isEmpty(),
                 qPrintable("missing: " + QStringList(mancanti.values()).join(' ')));
        QVERIFY2(estranei.isEmpty(),
                 qPrintable("unexpected: " + QStringList(estranei.values()).join(' ')));
    }

    void file_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("dimensione");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("massimo");
        QTest::addColumn<bool>("tono");
        // One row per expected file, named by its path, so that a failure names the file.
        for (const Atteso& a : MediaAttesi())
            QTest::newRow(qPrintable(a.nome))
                << a.nome << a.dimensione << a.minimo << a.massimo << a.tono;
    }

    void file() {
        QFETCH(QString, nome);
        QFETCH(QSize, dimensione);
        QFETCH(double, minimo);
        QFETCH(double, massimo);
        QFETCH(bool, tono);
        const QByteArray dati = Leggi(primo(nome));
        QVERIFY2(!dati.isEmpty(), "missing or empty");
        // The bytes must equal the second run's copy, so the output cannot depend on timing or
        // anything else that differs between the two concurrent runs.
        QVERIFY2(dati == Leggi(secondo_.filePath(nome)), "a second run wrote other bytes");

        if (nome.endsWith(QLatin1String(".wav"))) {
            const Wav w = LeggiWav(dati);
            QVERIFY2(w.errore.isEmpty(), qPrintable(w.errore));
            // Format 1 is uncompressed PCM. With one channel, 16 bits and 22050 Hz, the sample
            // count gives the length directly.
            QCOMPARE(w.formato, 1);
            QCOMPARE(w.canali, 1);
            QCOMPARE(w.bit, 16);
            QCOMPARE(w.frequenza, 22050);
            // For example, 6615 samples at 22050 Hz give 0.3 s, the shortest length allowed for
            // most sounds.
            const double secondi = static_cast<double>(w.campioni.size()) / w.frequenza;
            QVERIFY2(secondi >= minimo && secondi <= massimo, qPrintable(QString::number(secondi)));
            const int picco = Picco(w.campioni, 0, w.campioni.size());
            // The peak must exceed a tenth of full scale, which is 3276 after integer division.
            QVERIFY2(picco > 32767 / 10, "nearly silent");
            if (tono) {
                // Tones must stay below nine tenths of full scale, which is 29490.
                QVERIFY2(picco < 32767 * 9 / 10, "too loud, or clipped");
                // Starting or stopping at full swing would click.
                const size_t inizio = 11;                     // 0.5 ms
                const size_t fine = w.campioni.size() - 551;  // the last 25 ms
                // Both edges must stay under a tenth of the tone's own peak, so a tone peaking at
                // 20000 may reach at most 1999 there.
                QVERIFY2(Picco(w.campioni, 0, inizio) < picco / 10, "loud at its start");
                QVERIFY2(Picco(w.campioni, fine, w.campioni.size()) < picco / 10,
                         "loud at its end");
            }
            return;
        }

        // The format is chosen by extension, and any name not ending in .jpg or .png is taken as
        // GIF.
        const QByteArray formato = nome.endsWith(QLatin1String(".jpg"))   ? "jpeg"
                                   : nome.endsWith(QLatin1String(".png")) ? "png"
                                                                          : "gif";
        const QByteArray magia = formato == "jpeg"  ? QByteArray("\xFF\xD8\xFF")
                                 : formato == "png" ? QByteArray("\x89PNG\r\n\x1A\n")
                                                    : QByteArray("GIF89a");
        // The file must open with the signature bytes of the format its extension implies.
        QVERIFY2(dati.startsWith(magia), "wrong magic bytes");
        QImageReader lettore(primo(nome));
        // The format name the reader reports must match the one expected from the extension.
        QCOMPARE(lettore.format(), formato);
        const QImage immagine = lettore.read();
        QVERIFY2(!immagine.isNull(), qPrintable(lettore.errorString()));
        // The decoded size must match exactly, for example 300 by 420 for cards.
        QCOMPARE(immagine.size(), dimensione);
        if (formato != "jpeg") {
            // Figures and icons stand on whatever background the screen has.
            QVERIFY(immagine.hasAlphaChannel());
            QCOMPARE(qAlpha(immagine.pixel(0, 0)), 0);
        }
    }

    // A card or a symbol shows as many separate objects as its value.
    void quantita_data() {
        // Rows cover the values 0 to 10 for all three decks and the symbol, 44 in all; value 0
        // expects no object at all.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("valore");
        for (int n = 0; n <= 10; ++n) {
            for (const char* mazzo : {"a", "b", "C"}) {
                const QString nome =
                    QStringLiteral("immagini/carte10/%1%2.jpg").arg(QLatin1String(mazzo)).arg(n);
                QTest::newRow(qPrintable(nome)) << nome << n;
            }
            const QString simbolo = QStringLiteral("immagini/simboli/%1.jpg").arg(n);
            QTest::newRow(qPrintable(simbolo)) << simbolo << n;
        }
    }

    void quantita() {
        QFETCH(QString, nome);
        QFETCH(int, valore);
        // The picture is loaded from the decoded file, so JPEG artefacts are part of what
        // OggettiColorati() has to cope with.
        const QImage immagine(primo(nome));
        QVERIFY(!immagine.isNull());
        // The number of coloured patches must equal the value, so a card of 7 must show 7 separate
        // objects.
        QCOMPARE(OggettiColorati(immagine), valore);
    }

    // Files that must not be copies of one another.
    void diversi_data() {
        QTest::addColumn<QStringList>("nomi");
        QTest::newRow("success jingles")
            << QStringList{"suoni/si1.wav", "suoni/si2.wav", "suoni/si3.wav", "suoni/si4.wav"};
        QTest::newRow("ten and unit")
            << QStringList{"suoni/suonoda.wav", "suoni/suonou.wav", "suoni/no.wav"};
        QTest::newRow("decks") << QStringList{"immagini/carte10/a0.jpg", "immagini/carte10/b0.jpg",
                                              "immagini/carte10/C0.jpg"};
        QStringList bimbi;
        for (int n = 3; n <= 9; ++n) bimbi << QStringLiteral("immagini/bimbi/%1.gif").arg(n);
        QTest::newRow("children") << bimbi;
        QTest::newRow("arrows") << QStringList{"immagini/interfaccia/avanti.png",
                                               "immagini/interfaccia/indietro.png"};
    }

    void diversi() {
        QFETCH(QStringList, nomi);
        // Whole contents are compared, so only exact byte copies are caught; files that are nearly
        // identical pass.
        QSet<QByteArray> visti;
        for (const QString& nome : nomi) {
            const QByteArray dati = Leggi(primo(nome));
            QVERIFY2(!dati.isEmpty(), qPrintable(nome));
            QVERIFY2(!visti.contains(dati), qPrintable(nome + " repeats another file"));
            visti.insert(dati);
        }
    }

    // QCursor takes (2, 2) as the hot spot: the arrow's tip must be there.
    void puntaDelPuntatore() {
        // Converting to ARGB32 lets qAlpha() read the real alpha of every pixel.
        const QImage p = QImage(primo("immagini/interfaccia/puntatore.png"))
                             .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!p.isNull());
        QVERIFY2(qAlpha(p.pixel(2, 2)) >= 128, "tip not at (2, 2)");
        // Columns 0 and 1 and rows 0 and 1, each 32 pixels long, must be fully transparent, so no
        // part of the arrow lies above or to the left of its tip.
        for (int i = 0; i < 32; ++i)
            for (int j = 0; j < 2; ++j) {
                QCOMPARE(qAlpha(p.pixel(i, j)), 0);
                QCOMPARE(qAlpha(p.pixel(j, i)), 0);
            }
    }

    void errori_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<bool>("senzaEspeak");
        QTest::addColumn<QString>("messaggio");
        // Each row gives the arguments, whether espeak-ng is hidden, and a substring that the
        // error output must contain.
        QTest::newRow("no folder") << QStringList{} << false << "usage";
        QTest::newRow("espeak-ng missing") << QStringList{"@cartella"} << true << "espeak-ng";
        QTest::newRow("folder is a file") << QStringList{"@file"} << false << "cannot";
    }

    void errori() {
        QFETCH(QStringList, argomenti);
        QFETCH(bool, senzaEspeak);
        QFETCH(QString, messaggio);
        QTemporaryDir lavoro;
        QVERIFY(lavoro.isValid());
        QFile file(lavoro.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // @cartella becomes a subfolder that does not exist yet, so the test can later check that
        // nothing was created there; @file becomes an existing regular file, given where a folder
        // is expected.
        argomenti.replaceInStrings("@cartella", lavoro.filePath("uscita"));
        argomenti.replaceInStrings("@file", lavoro.filePath("file"));

        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        if (senzaEspeak) {
            QVERIFY(QDir(lavoro.path()).mkdir("vuota"));
            // PATH is set to an empty folder only, so the generator cannot find espeak-ng by
            // searching.
            ambiente.insert("PATH", lavoro.filePath("vuota"));
        }
        p.setProcessEnvironment(ambiente);
        p.start(generatore_, argomenti);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // Each case must end normally, with a non-zero exit code and the problem named on standard
        // error.
        QVERIFY(p.exitCode() != 0);
        const QString errore = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(errore.contains(messaggio), qPrintable(errore));
        // Without espeak-ng the generator must stop before it creates the output folder.
        if (senzaEspeak)
            QVERIFY2(!QFileInfo::exists(lavoro.filePath("uscita")), "wrote media anyway");
    }
};

PROVA_MAIN(TestMedia)
#include "test_media.moc"
