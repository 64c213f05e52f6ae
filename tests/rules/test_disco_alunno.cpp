/*
 * Exercises the reading and writing of a student's floppy files: the comma-and-line field reader,
 * text decoding, the student, settings and results files, file look-ups, path building, the result
 * record format and appending records. Before each data row init gives a fresh
 * finti::AmbienteServizi, whose temporary folder stands for the disk and whose helpers write and
 * read files on it; cleanup drops it. Cases that need an absent or broken disk redirect
 * piattaforma::servizi().cartellaDisco before calling the code under test. Two local helpers set
 * up conditions a plain run cannot reach: LimiteDimensione makes writes stop short like a full
 * disk, and comeUtenteComune runs a call in a child process without root so that file modes take
 * effect.
 */
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "Finti.h"
#include "Prove.h"
#include "platform/Servizi.h"
#include "rules/DiscoAlunno.h"

using namespace disco;
using termini::Intero;

namespace {

// Lowers the file-size limit for one scope, so a write is cut short the way a full
// floppy cuts it.
class LimiteDimensione {
  public:
    // The soft limit applies to this process and its writes from here on. SIGXFSZ is ignored first
    // so that going past the limit makes the write return an error instead of killing the test
    // run.
    explicit LimiteDimensione(rlim_t byte) {
        vecchioSegnale_ = std::signal(SIGXFSZ, SIG_IGN);
        // The whole old limit is kept for the destructor; only the soft value is lowered, and the
        // hard limit is copied over unchanged.
        getrlimit(RLIMIT_FSIZE, &vecchio_);
        rlimit nuovo = vecchio_;
        nuovo.rlim_cur = byte;
        // When lowering is refused, attivo() reports false so the caller can skip the case rather
        // than test an unlimited write.
        attivo_ = setrlimit(RLIMIT_FSIZE, &nuovo) == 0;
    }
    // Restores the saved limit and then the saved SIGXFSZ handler, so code run after the scope
    // writes without the cap.
    ~LimiteDimensione() {
        setrlimit(RLIMIT_FSIZE, &vecchio_);
        std::signal(SIGXFSZ, vecchioSegnale_);
    }
    bool attivo() const { return attivo_; }

  private:
    rlimit vecchio_{};
    void (*vecchioSegnale_)(int) = nullptr;
    bool attivo_ = false;
};

// Permissions do not stop root, and the test command runs as root: the call is made in
// a child process, which as root first becomes "nobody", and the disk folder, with all
// it holds, is handed to that user, so its modes alone decide. Returns what the call
// returned; nothing when the test is skipped or failed here.
std::optional<QByteArray> comeUtenteComune(const QString& disco,
                                           const std::function<QByteArray()>& chiamata) {
    // When not root, the child keeps the current ids and modes already apply; only the root branch
    // changes owners and identity.
    uid_t uid = geteuid();
    gid_t gid = getegid();
    const bool root = uid == 0;
    if (root) {
        // Without a "nobody" account there is nobody to drop to, so the case is skipped rather
        // than run as root, where a mode of 0 would not stop anything.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) {
            QTest::qSkip("no user \"nobody\" to give up root for", __FILE__, __LINE__);
            return std::nullopt;
        }
        uid = nobody->pw_uid;
        gid = nobody->pw_gid;
        // The list starts with the disk folder itself and then every entry below it, hidden ones
        // included, so nothing stays owned by root.
        QStringList percorsi{disco};
        QDirIterator it(disco,
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) percorsi.append(it.next());
        for (const QString& p : percorsi)
            if (::lchown(QFile::encodeName(p).constData(), uid, gid) != 0) {
                QTest::qFail(qPrintable(p + ": lchown: " + strerror(errno)), __FILE__, __LINE__);
                return std::nullopt;
            }
    }

    // The child sends its answer through this pipe; O_CLOEXEC keeps both ends from leaking into
    // any program started later.
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) {
        QTest::qFail(qPrintable(QStringLiteral("pipe: ") + strerror(errno)), __FILE__, __LINE__);
        return std::nullopt;
    }
    // The only other thread, QtTest's watchdog, waits meanwhile: the child inherits no
    // lock held.
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        // The first byte: '=' before the answer, '?' before why it cannot be asked here.
        QByteArray dati;
        // The order matters: supplementary groups and the group id can only be dropped while the
        // process is still root, so setuid comes last.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            dati = QByteArray("?cannot become nobody here: ") + strerror(errno);
        else if (::access(QFile::encodeName(disco).constData(), X_OK) != 0)
            dati = "?the temporary folder is out of nobody's reach";
        else
            dati = '=' + chiamata();
        // write may accept only part of the buffer, so the loop resumes from the byte count
        // already sent and exits with status 1 on error, which the parent treats as a failure.
        for (qsizetype fatto = 0; fatto < dati.size();) {
            const ssize_t n = ::write(tubo[1], dati.constData() + fatto,
                                      static_cast<size_t>(dati.size() - fatto));
            if (n <= 0) ::_exit(1);
            fatto += n;
        }
        ::_exit(0);  // no exit handlers, no leak check: those are the parent's
    }
    ::close(tubo[1]);
    QByteArray dati;
    if (figlio > 0) {
        char blocco[512];
        // A return of 0 is end of file; a read interrupted by a signal is retried, and any other
        // error stops reading with what has arrived.
        for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) != 0;)
            if (n > 0)
                dati.append(blocco, n);
            else if (errno != EINTR)
                break;
    }
    ::close(tubo[0]);
    int stato = -1;
    if (figlio > 0)
        while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
        }
    // The child always sends at least its marker byte, so empty data, a fork error, a signal or a
    // non-zero exit all mean the call never answered.
    if (figlio < 0 || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0 || dati.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("the child process failed (fork %1, status %2)")
                                    .arg(figlio)
                                    .arg(stato)),
                     __FILE__, __LINE__);
        return std::nullopt;
    }
    if (dati.startsWith('?')) {
        // The text after '?' becomes the skip reason, for example when setuid is refused inside a
        // container.
        QTest::qSkip(dati.constData() + 1, __FILE__, __LINE__);
        return std::nullopt;
    }
    // Drops the leading '=' so the caller gets exactly the bytes its call returned.
    return dati.mid(1);
}

// One complete result record: 8 right, 2 wrong, 95 seconds and a date, each on its own CRLF line.
// Non-negative numbers carry a leading space and every number a trailing space, as RecordRisultato
// writes them.
const QByteArray kRecord8 = " 8 \r\n 2 \r\n 95 \r\n17/12/2026\r\n";

}  // namespace

class TestDiscoAlunno : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls init and cleanup around every data row, so each row starts on an empty disk
    // folder.
    void init() { amb_ = std::make_unique<finti::AmbienteServizi>(); }
    void cleanup() { amb_.reset(); }

    void campi_data();
    void campi();
    void fileIlleggibile();
    void decodifica_data();
    void decodifica();
    void alunno_data();
    void alunno();
    void impostazioni_data();
    void impostazioni();
    void risultati_data();
    void risultati();
    void esisteFile_data();
    void esisteFile();
    void percorsi();
    void record_data();
    void record();
    void aggiunta();
    void aggiuntaFallita_data();
    void aggiuntaFallita();
    void scritturaTroncata_data();
    void scritturaTroncata();

  private:
    // Joins with '/' as written; the relative part is not checked or normalised, so ".." or
    // absolute parts pass through.
    QString suDisco(const QString& relativo) const {
        return amb_->disco.path() + QLatin1Char('/') + relativo;
    }
    std::unique_ptr<finti::AmbienteServizi> amb_;
};

// Each letter of "letture" is one read: t a text field, n a number field, r a line.
// "!" in "attesi" is the read that must fail; nothing is read after it.
void TestDiscoAlunno::campi_data() {
    // For error rows "fineDopo" is never checked, since the test returns at the first "!".
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("letture");
    QTest::addColumn<QStringList>("attesi");
    QTest::addColumn<bool>("fineDopo");

    QTest::newRow("un campo per riga") << QByteArray("Tarsolvi\r\nMario Rossi\r\n") << "tt"
                                       << QStringList{"Tarsolvi", "Mario Rossi"} << true;
    QTest::newRow("campi separati da virgola") << QByteArray("Tarsolvi,Mario Rossi\r\n") << "tt"
                                               << QStringList{"Tarsolvi", "Mario Rossi"} << true;
    QTest::newRow("virgole e righe mescolate")
        << QByteArray("a,b\r\nc\r\nd,e") << "ttttt" << QStringList{"a", "b", "c", "d", "e"} << true;
    // Inside quotes commas and trailing spaces are kept; the spaces after the closing quote are
    // skipped up to the comma.
    QTest::newRow("tra virgolette, con virgola e spazi")
        << QByteArray("\"Rossi, Mario \"  ,x\r\n") << "tt" << QStringList{"Rossi, Mario ", "x"}
        << true;
    // Text between a closing quote and the next separator is dropped, so "a" b c gives just "a".
    QTest::newRow("dopo le virgolette si salta al separatore")
        << QByteArray("\"a\" b c,d\r\n") << "tt" << QStringList{"a", "d"} << true;
    // A quote must close on the same line; the line break before def does not continue the field.
    QTest::newRow("virgolette non chiuse sulla riga")
        << QByteArray("\"abc\r\ndef\"\r\n") << "t" << QStringList{"!"} << false;
    QTest::newRow("senza virgolette finisce alla virgola")
        << QByteArray("Tarsolvi\r\nRossi, Mario\r\n") << "ttt"
        << QStringList{"Tarsolvi", "Rossi", "Mario"} << true;
    QTest::newRow("spazi e tab davanti saltati")
        << QByteArray("  \tTarsolvi\r\n   Mario,\t x\r\n") << "ttt"
        << QStringList{"Tarsolvi", "Mario", "x"} << true;
    // Trailing spaces and tabs are trimmed, but the double space inside the name stays.
    QTest::newRow("spazi in coda tolti, spazi interni tenuti")
        << QByteArray("Maria  Luisa \t\r\nb ,c") << "ttt" << QStringList{"Maria  Luisa", "b", "c"}
        << true;
    // An empty line is an empty field, not a skipped one; the next two rows show the same for LF
    // and for a lone CR.
    QTest::newRow("riga vuota tra i campi")
        << QByteArray("a\r\n\r\nb\r\n") << "ttt" << QStringList{"a", "", "b"} << true;
    QTest::newRow("a capo LF") << QByteArray("a\nb\n\nc") << "tttt"
                               << QStringList{"a", "b", "", "c"} << true;
    QTest::newRow("a capo CR da solo")
        << QByteArray("a\rb\r\rc") << "tttt" << QStringList{"a", "b", "", "c"} << true;
    QTest::newRow("numeri con spazi dopo")
        << QByteArray(" 8 \r\n 2 ,95  \r\n") << "nnn" << QStringList{"8", "2", "95"} << true;
    // A sign, leading zeros and quotes are all accepted, and -0 reads as 0; both ends of the
    // 16-bit range are accepted.
    QTest::newRow("numeri: segni, zeri, limiti")
        << QByteArray("-32768,+32767,-0,007,\"12\"") << "nnnnn"
        << QStringList{"-32768", "32767", "0", "7", "12"} << true;
    // After a number, 'r' takes the rest of the next line as it stands, so a date with slashes is
    // never split at a separator.
    QTest::newRow("numero e poi la riga della data")
        << QByteArray(" 8 \r\n17/12/2026\r\n 9 \n18/12/2026") << "nrnr"
        << QStringList{"8", "17/12/2026", "9", "18/12/2026"} << true;
    // A raw line keeps its commas, quotes and surrounding spaces; the empty line comes back empty.
    QTest::newRow("righe intere, virgole comprese") << QByteArray("12 , \"3\"\r\n\r\n x ") << "rrr"
                                                    << QStringList{"12 , \"3\"", "", " x "} << true;
    // fine() is false because "b" is still unread after the first field.
    QTest::newRow("non finito dopo il primo campo")
        << QByteArray("a\r\nb") << "t" << QStringList{"a"} << false;

    // errors
    QTest::newRow("campo dopo la fine")
        << QByteArray("a\r\n") << "tt" << QStringList{"a", "!"} << true;
    QTest::newRow("campo da file vuoto") << QByteArray() << "t" << QStringList{"!"} << true;
    QTest::newRow("riga da file vuoto") << QByteArray() << "r" << QStringList{"!"} << true;
    QTest::newRow("riga dopo la fine") << QByteArray("x") << "tr" << QStringList{"x", "!"} << true;
    // Only blanks remain after "a," so fine() is false, yet reading a field from them throws.
    QTest::newRow("solo spazi rimasti")
        << QByteArray("a,   ") << "tt" << QStringList{"a", "!"} << false;
    QTest::newRow("numero oltre 32767") << QByteArray("32768") << "n" << QStringList{"!"} << false;
    QTest::newRow("numero sotto -32768")
        << QByteArray("-32769") << "n" << QStringList{"!"} << false;
    QTest::newRow("numero lunghissimo")
        << QByteArray("99999999999999999999") << "n" << QStringList{"!"} << false;
    QTest::newRow("numero con decimali") << QByteArray("90.5") << "n" << QStringList{"!"} << false;
    QTest::newRow("lettere per numero") << QByteArray("abc") << "n" << QStringList{"!"} << false;
    // A number must fill its whole field: a trailing word, decimals or letters make the read throw
    // rather than return a prefix.
    QTest::newRow("numero seguito da parola")
        << QByteArray("8 x") << "n" << QStringList{"!"} << false;
    QTest::newRow("campo numerico vuoto") << QByteArray(",5") << "n" << QStringList{"!"} << false;
    QTest::newRow("solo il segno") << QByteArray("-") << "n" << QStringList{"!"} << false;
}

void TestDiscoAlunno::campi() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, letture);
    QFETCH(QStringList, attesi);
    QFETCH(bool, fineDopo);
    // Guards the table itself: each letter of letture needs its own expected value.
    QCOMPARE(letture.size(), attesi.size());

    amb_->scriviSulDisco("f.zev", contenuto);
    LettoreCampi f(suDisco("f.zev"));
    for (qsizetype i = 0; i < letture.size(); ++i) {
        const QChar tipo = letture[i];
        auto leggi = [&]() -> QString {
            if (tipo == 't') return f.campoTesto();
            // The number goes through QString::number, so "007" compares as "7" and "-0" as "0".
            if (tipo == 'n') return QString::number(f.campoNumero());
            return f.riga();
        };
        // The failing read ends the row, so nothing after it and no fine() check is needed.
        if (attesi[i] == "!") {
            QVERIFY_THROWS_EXCEPTION(ErroreDisco, leggi());
            return;
        }
        QCOMPARE(leggi(), attesi[i]);
    }
    QCOMPARE(f.fine(), fineDopo);
}

void TestDiscoAlunno::fileIlleggibile() {
    // A missing file and a folder with a file's name both throw when the reader is built, before
    // any field is asked for.
    QVERIFY_THROWS_EXCEPTION(ErroreDisco, LettoreCampi(suDisco("manca.zev")));
    QDir(amb_->disco.path()).mkdir("cartella.zev");
    QVERIFY_THROWS_EXCEPTION(ErroreDisco, LettoreCampi(suDisco("cartella.zev")));
}

void TestDiscoAlunno::decodifica_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("nome");

    // The name's bytes are valid UTF-8; the next row adds a byte order mark, which must be dropped
    // or the marker would not match "Tarsolvi".
    QTest::newRow("UTF-8") << QByteArray("Tarsolvi\r\nNiccol\xC3\xB2\r\n")
                           << QStringLiteral("Niccolò");
    QTest::newRow("UTF-8 con BOM")
        << QByteArray("\xEF\xBB\xBFTarsolvi\r\nNiccol\xC3\xB2\r\n") << QStringLiteral("Niccolò");
    // A lone 0xF2 is not valid UTF-8, so the same name is expected through Windows-1252.
    QTest::newRow("Windows-1252") << QByteArray("Tarsolvi\r\nNiccol\xF2\r\n")
                                  << QStringLiteral("Niccolò");
    // Bytes 0x80 to 0x9F follow Windows-1252 where it defines them, and the expected text keeps
    // 0x81, which it leaves undefined, as U+0081.
    QTest::newRow("Windows-1252, 0x80-0x9F")
        << QByteArray(
               "Tarsolvi\r\nD\x92"
               "Amico \x80\x8A\x9F\x81\r\n")
        << QStringLiteral("D\u2019Amico \u20AC\u0160\u0178\u0081");
}

void TestDiscoAlunno::decodifica() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, nome);
    amb_->scriviSulDisco("Impostazionizev/alunno.zev", contenuto);
    const DatiAlunno d = LeggiAlunno(PercorsoAlunno());
    QCOMPARE(d.marcatore, QStringLiteral("Tarsolvi"));
    QCOMPARE(d.nome, nome);
}

void TestDiscoAlunno::alunno_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QString>("marcatore");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("giusto");

    QTest::newRow("due righe") << QByteArray("Tarsolvi\r\nLuca\r\n") << "Tarsolvi"
                               << "Luca" << true;
    QTest::newRow("una riga con virgola") << QByteArray("Tarsolvi,Luca") << "Tarsolvi"
                                          << "Luca" << true;
    QTest::newRow("marcatore tra virgolette")
        << QByteArray("\"Tarsolvi\"\r\n\"Anna Maria\"\r\n") << "Tarsolvi"
        << "Anna Maria" << true;
    // Only the marker and name are read, so junk and an unclosed quote on later lines never cause
    // an error.
    QTest::newRow("nulla dopo il nome si legge")
        << QByteArray("Tarsolvi\r\nLuca\r\n???\r\n\"") << "Tarsolvi"
        << "Luca" << true;
    // MarcatoreGiusto compares the whole marker exactly: a different case, an extra word or a
    // trailing space kept by quotes all fail.
    QTest::newRow("marcatore minuscolo") << QByteArray("tarsolvi\r\nLuca\r\n") << "tarsolvi"
                                         << "Luca" << false;
    QTest::newRow("marcatore con altra parola")
        << QByteArray("Tarsolvi Rossi\r\nLuca\r\n") << "Tarsolvi Rossi"
        << "Luca" << false;
    QTest::newRow("marcatore con spazio tra virgolette")
        << QByteArray("\"Tarsolvi \"\r\nLuca\r\n") << "Tarsolvi "
        << "Luca" << false;
}

void TestDiscoAlunno::alunno() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QString, marcatore);
    QFETCH(QString, nome);
    QFETCH(bool, giusto);
    amb_->scriviSulDisco("Impostazionizev/alunno.zev", contenuto);
    const DatiAlunno d = LeggiAlunno(PercorsoAlunno());
    QCOMPARE(d.marcatore, marcatore);
    QCOMPARE(d.nome, nome);
    QCOMPARE(MarcatoreGiusto(d.marcatore), giusto);
}

void TestDiscoAlunno::impostazioni_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<bool>("conSoglia");
    QTest::addColumn<bool>("errore");
    QTest::addColumn<Intero>("tempoAttivo");
    QTest::addColumn<Intero>("secondi");
    QTest::addColumn<Intero>("richiesti");
    QTest::addColumn<Intero>("soglia");

    // tempoAttivo is compared against the project's own true and false values, not against C++
    // bool.
    const Intero on = termini::Vero, off = termini::Falso;
    auto riga = [](const char* nome, const char* contenuto, bool conSoglia, Intero tempo,
                   Intero secondi, Intero richiesti, Intero soglia) {
        QTest::newRow(nome) << QByteArray(contenuto) << conSoglia << false << tempo << secondi
                            << richiesti << soglia;
    };
    // Error rows fill the value columns with zeros, since those are never fetched.
    auto sbagliata = [](const char* nome, const char* contenuto, bool conSoglia) {
        QTest::newRow(nome) << QByteArray(contenuto) << conSoglia << true << Intero(0) << Intero(0)
                            << Intero(0) << Intero(0);
    };

    riga("tempo non attivato", "Tempo non attivato\r\n10\r\n60\r\n", true, off, 0, 10, 60);
    riga("tempo non attivato, una riga", "Tempo non attivato,10,60\r\n", true, off, 0, 10, 60);
    riga("tra virgolette", "\"Tempo non attivato\", 10 , 60", true, off, 0, 10, 60);
    // Only the exact phrase turns the timer off; in lower case the field is read as a time, and
    // with no leading number that time is 0.
    riga("minuscolo: tempo di 0 secondi", "tempo non attivato\r\n10\r\n60\r\n", true, on, 0, 10,
         60);
    riga("90 secondi", "90\r\n10\r\n60\r\n", true, on, 90, 10, 60);
    riga("90 secondi, una riga", "90,10,60", true, on, 90, 10, 60);
    // The time field reads a leading number and ignores the word after it, unlike the strict
    // number fields below.
    riga("90 con parola", "90 secondi\r\n5\r\n50\r\n", true, on, 90, 5, 50);
    // Halves round to the even neighbour: 90.5 gives 90, 91.5 gives 92 and -2.5 gives -2, while
    // 90.6 rounds up to 91.
    riga("90.5 al pari", "90.5\r\n10\r\n60\r\n", true, on, 90, 10, 60);
    riga("91.5 al pari", "91.5\r\n10\r\n60\r\n", true, on, 92, 10, 60);
    riga("90.6", "90.6\r\n10\r\n60\r\n", true, on, 91, 10, 60);
    riga("-2.5 al pari", "-2.5\r\n10\r\n60\r\n", true, on, -2, 10, 60);
    // With TempoERichiesti only two fields are read, so a missing or non-numeric third line goes
    // unnoticed and the threshold stays 0.
    riga("avvio: due campi soli", "Tempo non attivato\r\n5\r\n", false, off, 0, 5, 0);
    riga("avvio: il terzo non si legge", "45\r\n5\r\nsessanta\r\n", false, on, 45, 5, 0);

    sbagliata("tempo oltre 16 bit", "40000\r\n10\r\n60\r\n", true);
    // Rounding happens before the range check: 32767.5 rounds to the even 32768, one past the
    // largest value.
    sbagliata("tempo arrotondato oltre 16 bit", "32767.5\r\n10\r\n60\r\n", true);
    sbagliata("manca la soglia", "Tempo non attivato\r\n5\r\n", true);
    sbagliata("soglia non numerica", "45\r\n5\r\nsessanta\r\n", true);
    // The required count is a strict number field: decimals or a value past 32767 make the read
    // fail.
    sbagliata("richiesti con decimali", "45\r\n10.5\r\n60\r\n", false);
    sbagliata("richiesti oltre 32767", "45\r\n32768\r\n60\r\n", false);
    sbagliata("solo il tempo", "Tempo non attivato\r\n", false);
}

void TestDiscoAlunno::impostazioni() {
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, conSoglia);
    QFETCH(bool, errore);
    // The flag picks whether the threshold is read too; the other choice stops after the time and
    // the required count.
    const auto campi = conSoglia ? CampiImpostazioni::Tutti : CampiImpostazioni::TempoERichiesti;

    amb_->scriviSulDisco("Impostazionizev/impostazioni45.zev", contenuto);
    // ChiaveEsercizio(4, 5) is "45.zev", so the path ends in "impostazioni45.zev", the file
    // written just above.
    const QString percorso = PercorsoImpostazioni(ChiaveEsercizio(4, 5));
    if (errore) {
        QVERIFY_THROWS_EXCEPTION(ErroreDisco, LeggiImpostazioni(percorso, campi));
        return;
    }
    QFETCH(Intero, tempoAttivo);
    QFETCH(Intero, secondi);
    QFETCH(Intero, richiesti);
    QFETCH(Intero, soglia);
    const Impostazioni imp = LeggiImpostazioni(percorso, campi);
    QCOMPARE(imp.tempoAttivo, tempoAttivo);
    // Seconds are checked only with the timer on, and the threshold only when it was read.
    if (tempoAttivo == termini::Vero) QCOMPARE(imp.secondiConcessi, secondi);
    QCOMPARE(imp.eserciziRichiesti, richiesti);
    if (conSoglia) QCOMPARE(imp.soglia, soglia);
}

void TestDiscoAlunno::risultati_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<bool>("errore");
    QTest::addColumn<bool>("record");
    QTest::addColumn<Intero>("esatti");
    QTest::addColumn<Intero>("errati");
    QTest::addColumn<Intero>("secondi");

    // An empty file is valid and simply has no result, not an error.
    QTest::newRow("vuoto: nessun record")
        << QByteArray() << false << false << Intero(0) << Intero(0) << Intero(0);
    QTest::newRow("un record") << kRecord8 << false << true << Intero(8) << Intero(2) << Intero(95);
    // Every record is read in turn and only the last one is returned, here 7, 4 and 61.
    QTest::newRow("tre record: vale l'ultimo")
        << QByteArray(
               " 10 \r\n 0 \r\n 40 \r\n01/12/2026\r\n"
               " 9 \r\n 1 \r\n 50 \r\n02/12/2026\r\n"
               " 7 \r\n 4 \r\n 61 \r\n03/12/2026\r\n")
        << false << true << Intero(7) << Intero(4) << Intero(61);
    QTest::newRow("numeri su una riga con virgole")
        << QByteArray(" 7 , 1 , 30\r\n01/02/2026\r\n 6,0,20\r\n02/02/2026\r\n") << false << true
        << Intero(6) << Intero(0) << Intero(20);
    QTest::newRow("a capo LF") << QByteArray(" 8 \n 2 \n 95 \n17/12/2026\n") << false << true
                               << Intero(8) << Intero(2) << Intero(95);
    QTest::newRow("data senza a capo finale")
        << QByteArray(" 8 \r\n 2 \r\n 95 \r\n17/12/2026") << false << true << Intero(8) << Intero(2)
        << Intero(95);
    // An empty date line still completes a record; only a missing date line is an error.
    QTest::newRow("data vuota") << QByteArray(" 8 \r\n 2 \r\n 95 \r\n\r\n") << false << true
                                << Intero(8) << Intero(2) << Intero(95);
    QTest::newRow("negativi") << QByteArray("-3 \r\n-1 \r\n 0 \r\n1.1.26\r\n") << false << true
                              << Intero(-3) << Intero(-1) << Intero(0);

    // A record cut short after two numbers makes the whole file an error even though the first
    // record was whole.
    QTest::newRow("record tagliato a metà") << QByteArray(kRecord8 + " 8 \r\n 2 \r\n") << true
                                            << false << Intero(0) << Intero(0) << Intero(0);
    QTest::newRow("record senza data") << QByteArray(" 8 \r\n 2 \r\n 95 \r\n") << true << false
                                       << Intero(0) << Intero(0) << Intero(0);
    QTest::newRow("numero oltre 32767") << QByteArray(" 40000 \r\n 2 \r\n 95 \r\n17/12/2026\r\n")
                                        << true << false << Intero(0) << Intero(0) << Intero(0);
    // An extra empty line after a full record is taken as the start of another record that cannot
    // be completed.
    QTest::newRow("riga in più in fondo")
        << QByteArray(kRecord8 + "\r\n") << true << false << Intero(0) << Intero(0) << Intero(0);
}

void TestDiscoAlunno::risultati() {
    QFETCH(QByteArray, contenuto);
    QFETCH(bool, errore);
    QFETCH(bool, record);

    amb_->scriviSulDisco("eseguito03.zev", contenuto);
    // ChiaveEsercizio(0, 3) gives "03.zev", so the path is the "eseguito03.zev" written above.
    const QString percorso = PercorsoRisultati(ChiaveEsercizio(0, 3));
    if (errore) {
        QVERIFY_THROWS_EXCEPTION(ErroreDisco, LeggiUltimoRisultato(percorso));
        return;
    }
    const std::optional<Risultato> r = LeggiUltimoRisultato(percorso);
    QCOMPARE(r.has_value(), record);
    if (!record) return;
    QFETCH(Intero, esatti);
    QFETCH(Intero, errati);
    QFETCH(Intero, secondi);
    QCOMPARE(r->esatti, esatti);
    QCOMPARE(r->errati, errati);
    QCOMPARE(r->secondi, secondi);
}

void TestDiscoAlunno::esisteFile_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("relativo");
    // An existing file is reported as -1 and an absent one as 0; 1 here stands for an expected
    // exception, which the test turns into the text "errore".
    QTest::addColumn<int>("atteso");  // -1, 0, or 1 for ErroreDisco

    QTest::newRow("file") << "file"
                          << "Impostazionizev/alunno.zev" << -1;
    QTest::newRow("file vuoto") << "vuoto"
                                << "eseguito00.zev" << -1;
    QTest::newRow("cartella") << "cartella"
                              << "Impostazionizev" << 0;
    QTest::newRow("file mancante") << "nulla"
                                   << "eseguito45.zev" << 0;
    QTest::newRow("cartella mancante") << "nulla"
                                       << "Impostazionizev/alunno.zev" << 0;
    // A name starting with a dot is written to the disk, yet the look-up still answers 0.
    QTest::newRow("file nascosto") << "file"
                                   << ".alunno.zev" << 0;
    QTest::newRow("disco assente") << "senzaDisco"
                                   << "eseguito45.zev" << 1;
    QTest::newRow("disco che è un file") << "discoFile"
                                         << "eseguito45.zev" << 1;
    QTest::newRow("disco illeggibile") << "discoIlleggibile"
                                       << "eseguito45.zev" << 1;
    // a look-up that fails for another reason than a missing name is no answer either
    QTest::newRow("collegamento circolare") << "ciclo"
                                            << "eseguito45.zev" << 1;
}

void TestDiscoAlunno::esisteFile() {
    QFETCH(QString, caso);
    QFETCH(QString, relativo);
    QFETCH(int, atteso);

    // A reference, so the assignments below redirect the folder that PercorsoDisco builds on for
    // this row.
    auto& cartellaDisco = piattaforma::servizi().cartellaDisco;
    if (caso == "file") amb_->scriviSulDisco(relativo, "Tarsolvi\r\nLuca\r\n");
    if (caso == "vuoto") amb_->scriviSulDisco(relativo, QByteArray());
    if (caso == "cartella") QDir(amb_->disco.path()).mkpath(relativo);
    if (caso == "senzaDisco") cartellaDisco = suDisco("floppy");
    if (caso == "discoFile") {
        amb_->scriviSulDisco("floppy", "x");
        cartellaDisco = suDisco("floppy");
    }
    if (caso == "discoIlleggibile") {
        QDir(amb_->disco.path()).mkdir("floppy");
        QVERIFY(::chmod(QFile::encodeName(suDisco("floppy")).constData(), 0) == 0);
        cartellaDisco = suDisco("floppy");
    }
    // The link points to itself, so looking it up fails with too many levels of links rather than
    // "not found".
    if (caso == "ciclo") QVERIFY(QFile::link(suDisco(relativo), suDisco(relativo)));

    // Built only after any redirection above, otherwise the look-up would use the temporary folder
    // itself.
    const QString percorso = piattaforma::PercorsoDisco(relativo);
    // The exception is turned into bytes so the answer can come back the same way from the child
    // process.
    auto esiste = [&]() -> QByteArray {
        try {
            return QByteArray::number(EsisteFile(percorso));
        } catch (const ErroreDisco&) {
            return "errore";
        }
    };
    // Only the mode-0 folder needs the call made as nobody, since root would read it regardless.
    const auto risposta = caso == "discoIlleggibile" ? comeUtenteComune(amb_->disco.path(), esiste)
                                                     : std::optional(esiste());
    // An empty answer means comeUtenteComune has already recorded a skip or a failure.
    if (!risposta) return;
    QCOMPARE(*risposta, atteso == 1 ? QByteArray("errore") : QByteArray::number(atteso));
}

void TestDiscoAlunno::percorsi() {
    const QString d = amb_->disco.path();
    // The two numbers are written side by side before ".zev", so 0 and 3 give "03.zev".
    QCOMPARE(ChiaveEsercizio(4, 5), QStringLiteral("45.zev"));
    QCOMPARE(ChiaveEsercizio(0, 3), QStringLiteral("03.zev"));
    QCOMPARE(PercorsoAlunno(), d + "/Impostazionizev/alunno.zev");
    QCOMPARE(PercorsoImpostazioni("45.zev"), d + "/Impostazionizev/impostazioni45.zev");
    QCOMPARE(PercorsoRisultati("70.zev"), d + "/eseguito70.zev");
}

void TestDiscoAlunno::record_data() {
    QTest::addColumn<Intero>("esatti");
    QTest::addColumn<Intero>("errati");
    QTest::addColumn<Intero>("secondi");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QByteArray>("byte");

    QTest::newRow("8, 2, 95") << Intero(8) << Intero(2) << Intero(95) << "17/12/2026"
                              << QByteArray(" 8 \r\n 2 \r\n 95 \r\n17/12/2026\r\n");
    QTest::newRow("zeri") << Intero(0) << Intero(0) << Intero(0) << "1.2.26"
                          << QByteArray(" 0 \r\n 0 \r\n 0 \r\n1.2.26\r\n");
    // A negative number takes the place of the leading space, so -1 is written "-1 ", not " -1 ".
    QTest::newRow("limiti") << Intero(32767) << Intero(-1) << Intero(-32768) << "1/2/26"
                            << QByteArray(" 32767 \r\n-1 \r\n-32768 \r\n1/2/26\r\n");
    // The date is written as UTF-8 bytes, here the two bytes of é.
    QTest::newRow("data in UTF-8")
        << Intero(1) << Intero(0) << Intero(3) << QStringLiteral("17 déc. 2026")
        << QByteArray(
               " 1 \r\n 0 \r\n 3 \r\n17 d\xC3\xA9"
               "c. 2026\r\n");
}

void TestDiscoAlunno::record() {
    QFETCH(Intero, esatti);
    QFETCH(Intero, errati);
    QFETCH(Intero, secondi);
    QFETCH(QString, data);
    QFETCH(QByteArray, byte);
    QCOMPARE(RecordRisultato(esatti, errati, secondi, data), byte);
}

void TestDiscoAlunno::aggiunta() {
    const QString percorso = PercorsoRisultati(ChiaveEsercizio(2, 7));
    const QByteArray primo = RecordRisultato(8, 2, 95, "17/12/2026");
    const QByteArray secondo = RecordRisultato(10, 0, 41, "18/12/2026");
    // A preset message checks that successful appends leave the error text untouched.
    QString errore = "invariato";

    // created when missing, then appended to
    QVERIFY(AggiungiRecord(percorso, primo, &errore));
    QCOMPARE(amb_->leggiDalDisco("eseguito27.zev"), primo);
    QVERIFY(AggiungiRecord(percorso, secondo, &errore));
    QCOMPARE(amb_->leggiDalDisco("eseguito27.zev"), primo + secondo);
    QCOMPARE(errore, QStringLiteral("invariato"));

    // and read back: the second one counts
    const std::optional<Risultato> r = LeggiUltimoRisultato(percorso);
    QVERIFY(r.has_value());
    QCOMPARE(r->esatti, Intero(10));
    QCOMPARE(r->errati, Intero(0));
    QCOMPARE(r->secondi, Intero(41));
}

void TestDiscoAlunno::aggiuntaFallita_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("cartella di sola lettura") << "solaLettura";
    QTest::newRow("cartella che è un file") << "cartellaFile";
    QTest::newRow("disco assente") << "senzaDisco";
    QTest::newRow("il percorso è una cartella") << "cartella";
}

void TestDiscoAlunno::aggiuntaFallita() {
    QFETCH(QString, caso);
    QString percorso = suDisco("eseguito45.zev");
    // Mode 0555 lets the folder be read but not written to; root ignores that, hence the child
    // process below.
    if (caso == "solaLettura") {
        QDir(amb_->disco.path()).mkdir("protetta");
        QVERIFY(::chmod(QFile::encodeName(suDisco("protetta")).constData(), 0555) == 0);
        percorso = suDisco("protetta/eseguito45.zev");
    } else if (caso == "cartellaFile") {
        // A regular file named "protetta" stands where a folder is needed, so nothing can be
        // created beneath it.
        amb_->scriviSulDisco("protetta", "x");
        percorso = suDisco("protetta/eseguito45.zev");
    } else if (caso == "senzaDisco") {
        // The "floppy" folder is never made, and the append is expected not to create it.
        percorso = suDisco("floppy/eseguito45.zev");
    } else {
        // The target name is taken by a folder, which must still be a folder afterwards.
        QDir(amb_->disco.path()).mkdir("eseguito45.zev");
    }

    // Whether it was written, then the reason given.
    auto aggiungi = [&] {
        QString errore;
        const bool scritto = AggiungiRecord(percorso, kRecord8, &errore);
        return QByteArray(scritto ? "1" : "0") + errore.toUtf8();
    };
    const auto risposta = caso == "solaLettura" ? comeUtenteComune(amb_->disco.path(), aggiungi)
                                                : std::optional(aggiungi());
    if (!risposta) return;
    // Each case must return false with a non-empty reason and, apart from the folder case, must
    // leave no file behind.
    QCOMPARE(risposta->left(1), QByteArray("0"));
    QVERIFY(risposta->size() > 1);
    if (caso == "cartella")
        QVERIFY(QFileInfo(percorso).isDir());
    else
        QVERIFY(!QFileInfo::exists(percorso));
}

// A full disk: the write stops part way; the file is left exactly as it was.
void TestDiscoAlunno::scritturaTroncata_data() {
    QTest::addColumn<QByteArray>("prima");
    // The file-size limit is set to the old size plus this many bytes, so 0 allows no new byte at
    // all.
    QTest::addColumn<int>("spazio");  // bytes the disk still takes

    QTest::newRow("file esistente, scrittura corta") << kRecord8 << 5;
    QTest::newRow("file esistente, nessun byte") << kRecord8 << 0;
    QTest::newRow("file nuovo, scrittura corta") << QByteArray() << 5;
}

void TestDiscoAlunno::scritturaTroncata() {
    QFETCH(QByteArray, prima);
    QFETCH(int, spazio);
    const bool esisteva = !prima.isEmpty();
    if (esisteva) amb_->scriviSulDisco("eseguito45.zev", prima);
    const QString percorso = PercorsoRisultati("45.zev");

    bool scritto = true;
    QString errore;
    {
        LimiteDimensione limite(static_cast<rlim_t>(prima.size() + spazio));
        if (!limite.attivo()) QSKIP("cannot lower the file-size limit here");
        scritto = AggiungiRecord(percorso, RecordRisultato(10, 0, 41, "18/12/2026"), &errore);
    }
    QVERIFY(!scritto);
    QVERIFY(!errore.isEmpty());
    // An existing file must read back byte for byte as before, and a file the append created must
    // not remain.
    if (esisteva)
        QCOMPARE(amb_->leggiDalDisco("eseguito45.zev"), prima);
    else
        QVERIFY(!QFileInfo::exists(percorso));
}

PROVA_MAIN_SENZA_FINESTRE(TestDiscoAlunno)
#include "test_disco_alunno.moc"
