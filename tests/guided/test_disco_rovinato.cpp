// A damaged or foreign disk: whatever bytes the files hold, the readers either give
// values or report a disk error, and the pages stay up.
#include <QTest>
#include <memory>
#include <random>

#include "Ambiente.h"
#include "Prove.h"
#include "app/FormAvvio.h"
#include "app/Registro.h"
#include "guided/PaginaProgressi.h"
#include "platform/Schermi.h"
#include "platform/Wav.h"
#include "rules/DiscoAlunno.h"

namespace {

// Bytes that look like a pupil-disk file often enough to get deep into the readers.
QByteArray Rovinato(std::mt19937& g) {
    // The pieces mix the pupil-disk marker, every kind of separator and quote, integers at and
    // just past 32767 and -32768, an over-long integer, a decimal, and non-ASCII and lone high
    // bytes, so joined at random they reach both the field parsing and the text decoding.
    static const char* pezzi[] = {"Tarsolvi", "Tempo non attivato",
                                  ",",        "\r\n",
                                  "\n",       "\r",
                                  "\"",       " ",
                                  "\t",       "-",
                                  "32767",    "32768",
                                  "-32768",   "0",
                                  "7",        "99999999999999999999",
                                  "1.5",      "à",
                                  "\xE0",     "\xFF\xFE",
                                  "\x80",     "\xC3",
                                  "\0",       "abc"};
    // A draw of zero pieces yields an empty file, so an empty read is part of the mix.
    std::uniform_int_distribution<int> quanti(0, 24);
    std::uniform_int_distribution<int> quale(0, int(std::size(pezzi)) - 1);
    QByteArray b;
    for (int i = quanti(g); i > 0; --i) {
        const int k = quale(g);
        // Index 22 is the "\0" piece: built from its char pointer it would stop at the terminator
        // and add nothing, so a single zero byte is appended explicitly.
        b += k == 22 ? QByteArray(1, '\0') : QByteArray(pezzi[k]);
    }
    return b;
}

// Writes v as four little-endian bytes, the byte order of RIFF sizes; for example 16 becomes 10 00
// 00 00.
QByteArray Le32(quint32 v) {
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// A sound file's header: often a sound's chunks, with sizes of any kind, and cut
// anywhere half of the time.
QByteArray WavRovinato(std::mt19937& g) {
    static const char* nomi[] = {"fmt ", "data", "LIST", "fact", "\0\0\0\0"};
    // Sizes run from zero up to the 32-bit maximum, with several just under it, so a size added to
    // a position can pass 32 bits.
    static const quint32 lunghezze[] = {
        0, 1, 3, 16, 0x10, 0x7FFFFFFC, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF0, 0xFFFFFFF8, 0xFFFFFFFF};
    auto tra = [&g](int da, int a) { return std::uniform_int_distribution<int>(da, a)(g); };
    auto lunghezza = [&] {
        // k can go one past the table; that extra value, one draw in twelve with eleven entries,
        // gives a small random size from 0 to 64 instead.
        const int k = tra(0, int(std::size(lunghezze)));
        return k == int(std::size(lunghezze)) ? quint32(tra(0, 64)) : lunghezze[k];
    };
    auto corpo = [&](int quanti) {
        QByteArray c;
        for (int j = quanti; j > 0; --j) c += char(tra(0, 255));
        return c;
    };
    // The RIFF size is random and unrelated to the bytes that follow.
    QByteArray b = "RIFF" + Le32(quint32(tra(0, 1 << 30))) + "WAVE";
    // Three times in four a fmt chunk follows, and three times in four of those it declares the
    // usual 16; its body is always 16 random bytes whatever size it declares.
    if (tra(0, 3) > 0) b += "fmt " + Le32(tra(0, 3) > 0 ? 16 : lunghezza()) + corpo(16);
    for (int i = tra(0, 3); i > 0; --i)
        b += QByteArray(nomi[tra(0, int(std::size(nomi)) - 1)], 4) + Le32(lunghezza()) +
             corpo(tra(0, 40));
    if (tra(0, 3) > 0) b += "data" + Le32(lunghezza()) + corpo(tra(0, 400));
    // Half the time the header is cut at a random point, anywhere from nothing up to the whole
    // header.
    return tra(0, 1) ? b : b.left(tra(0, int(b.size())));
}

}  // namespace

class TestDiscoRovinato : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { RegistraSchermi(); }

    void lettori() {
        finti::Ambiente amb;
        // A fixed seed writes the same 3000 files on every run, so a failure reproduces.
        std::mt19937 g(20261217);
        const QString percorso = amb.disco.path() + "/f.zev";
        int letti = 0;
        int errori = 0;
        for (int i = 0; i < 3000; ++i) {
            // Each file is read by all three readers; every call must either return or throw
            // ErroreDisco, and any other exception escapes the loop and fails the test.
            amb.scriviSulDisco("f.zev", Rovinato(g));
            for (int lettore = 0; lettore < 3; ++lettore) {
                try {
                    if (lettore == 0) disco::LeggiAlunno(percorso);
                    if (lettore == 1)
                        disco::LeggiImpostazioni(percorso, disco::CampiImpostazioni::Tutti);
                    if (lettore == 2) disco::LeggiUltimoRisultato(percorso);
                    // 3000 files times three readers give 9000 outcomes, split between letti and
                    // errori.
                    ++letti;
                } catch (const disco::ErroreDisco&) {
                    ++errori;
                }
            }
        }
        // Both outcomes happen, so the bytes really reach past the first field.
        QVERIFY(letti > 100);
        QVERIFY(errori > 100);
    }

    // A damaged sound file: its length, or -1, and always an answer.
    void intestazioniWav() {
        finti::Ambiente amb;
        std::mt19937 g(31337);
        const QString percorso = amb.disco.path() + "/s.wav";
        int lunghezze = 0;
        int illeggibili = 0;
        for (int i = 0; i < 1000; ++i) {
            amb.scriviSulDisco("s.wav", WavRovinato(g));
            // DurataWav answers with a length in milliseconds or -1 for an unreadable header.
            const int ms = piattaforma::DurataWav(percorso);
            QVERIFY(ms >= -1);
            // The conditional picks which counter to increment by reference.
            ++(ms >= 0 ? lunghezze : illeggibili);
        }
        // Both outcomes must each occur more than 50 times in 1000 headers, so the generator
        // reaches both the length path and the refusal.
        QVERIFY(lunghezze > 50);
        QVERIFY(illeggibili > 50);
    }

    void controlloDelDischetto() {
        std::mt19937 g(7);
        for (int i = 0; i < 300; ++i) {
            // A fresh Ambiente each round starts with a clean disk and an empty message log.
            finti::Ambiente amb;
            amb.scriviSulDisco("Impostazionizev/alunno.zev", Rovinato(g));
            auto* menu = qobject_cast<FormMenu*>(schermi::mostra("FormMenu"));
            menu->Command9_Click();
            // The request for the disk, then one answer: refused, or the greeting.
            QCOMPARE(amb.messaggi.mostrati.size(), 2);
        }
    }

    void paginaDisegnataDaFileRovinati() {
        std::mt19937 g(4242);
        for (int i = 0; i < 150; ++i) {
            finti::Ambiente amb;
            for (int riga = 0; riga < 3; ++riga) {
                amb.scriviSulDisco(QStringLiteral("Impostazionizev/impostazioni5%1.zev").arg(riga),
                                   Rovinato(g));
                amb.scriviSulDisco(QStringLiteral("eseguito5%1.zev").arg(riga), Rovinato(g));
            }
            // Six damaged files, a settings file and a results file for each of three rows: at
            // most one message, and the page is still the only open screen.
            schermi::mostra("FormBarre5");
            QVERIFY(amb.messaggi.mostrati.size() <= 1);
            QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre5"});
        }
    }
};

PROVA_MAIN(TestDiscoRovinato)
#include "test_disco_rovinato.moc"
