/*
 * Reads and writes the pupil disk's text files. LettoreCampi loads a whole file, decodes it once
 * and hands out fields through a single position, so each reader must call campoTesto, campoNumero
 * and riga in the order the file is laid out. EsisteFile checks the disk folder before any lookup,
 * and ControllaPresenzaDisco builds on it. AggiungiRecord uses POSIX calls so that a failed append
 * can be undone.
 */
#include "rules/DiscoAlunno.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/Servizi.h"

namespace disco {

namespace {

// What Windows-1252 puts in 0x80-0x9F; its five holes keep their Latin-1 code.
constexpr char16_t kCp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Disks come from Windows editors of any age: UTF-8 when the bytes allow it.
QString decodifica(const QByteArray& byte) {
    // The whole buffer is tried as UTF-8 first; one invalid sequence anywhere sends every byte
    // through the fallback below.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString testo = utf8(byte);
    if (!utf8.hasError()) return testo;

    testo.clear();
    testo.reserve(byte.size());
    for (char c : byte) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes outside 0x80–0x9F keep their own value as the code point, as in Latin-1.
        testo.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252[b - 0x80]) : QChar(b));
    }
    return testo;
}

bool vuoto(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString ragione(const char* cosa, int e) {
    return QString::fromLatin1(cosa) + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(e));
}

[[noreturn]] void lancia(const QString& percorso, const char* cosa) {
    // The message is the path in the file-system encoding, followed by the reason.
    throw ErroreDisco(QFile::encodeName(percorso).toStdString() + ": " + cosa);
}

// Rounds half to even, as the time field is read; ErroreDisco beyond 16 bits.
termini::Intero SecondiDelCampo(const QString& campo, const QString& percorso) {
    const double v = termini::ValoreIniziale(campo);
    double r = std::floor(v);
    const double resto = v - r;
    // Rounds half to even: 2.5 gives 2, 3.5 gives 4, and 2.6 gives 3.
    if (resto > 0.5 || (resto == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    // The range test is negated so that NaN also throws.
    if (!(r >= -32768.0 && r <= 32767.0)) lancia(percorso, "time allowance out of range");
    return static_cast<termini::Intero>(r);
}

}  // namespace

LettoreCampi::LettoreCampi(const QString& percorso) : percorso_(percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) lancia(percorso, "cannot open");
    const QByteArray byte = f.readAll();
    // A read error after a successful open still throws instead of leaving a partial text.
    if (f.error() != QFileDevice::NoError) lancia(percorso, "cannot read");
    testo_ = decodifica(byte);
}

qsizetype LettoreCampi::aCapoIn(qsizetype i) const {
    if (i >= testo_.size()) return 0;
    if (testo_[i] == QLatin1Char('\n')) return 1;
    if (testo_[i] != QLatin1Char('\r')) return 0;
    // CR LF counts as one break two characters long, so it never yields an extra empty line.
    return i + 1 < testo_.size() && testo_[i + 1] == QLatin1Char('\n') ? 2 : 1;
}

void LettoreCampi::consumaFinoAlSeparatore() {
    // Stops just past the first comma or line break; at the end of the text pos_ is simply left at
    // the end.
    while (pos_ < testo_.size()) {
        if (testo_[pos_] == QLatin1Char(',')) {
            ++pos_;
            return;
        }
        if (const qsizetype n = aCapoIn(pos_)) {
            pos_ += n;
            return;
        }
        ++pos_;
    }
}

QString LettoreCampi::leggiCampo() {
    if (fine()) lancia(percorso_, "read past the end");
    while (pos_ < testo_.size() && vuoto(testo_[pos_])) ++pos_;
    // The end is tested again after skipping blanks, so a trailing run of blanks at the end of the
    // file also counts as reading past the end.
    if (fine()) lancia(percorso_, "read past the end");

    if (testo_[pos_] == QLatin1Char('"')) {
        const qsizetype inizio = pos_ + 1;
        qsizetype i = inizio;
        while (i < testo_.size() && testo_[i] != QLatin1Char('"') && !aCapoIn(i)) ++i;
        // Quotes cannot be escaped: the field ends at the next quote, and meeting a line break
        // first throws.
        if (i >= testo_.size() || testo_[i] != QLatin1Char('"'))
            lancia(percorso_, "unterminated quoted field");
        const QString campo = testo_.mid(inizio, i - inizio);
        // Whatever lies between the closing quote and the separator is skipped, so "Ann" x, yields
        // Ann.
        pos_ = i + 1;
        consumaFinoAlSeparatore();
        return campo;
    }

    const qsizetype inizio = pos_;
    while (pos_ < testo_.size() && testo_[pos_] != QLatin1Char(',') && !aCapoIn(pos_)) ++pos_;
    qsizetype finale = pos_;
    // A teacher's editor may leave a blank at the end of a line.
    while (finale > inizio && vuoto(testo_[finale - 1])) --finale;
    // An empty field, as between two commas in a row, yields an empty string rather than an error.
    const QString campo = testo_.mid(inizio, finale - inizio);
    consumaFinoAlSeparatore();
    return campo;
}

QString LettoreCampi::campoTesto() {
    return leggiCampo();
}

termini::Intero LettoreCampi::campoNumero() {
    const QString campo = leggiCampo();
    qsizetype i = 0;
    bool negativo = false;
    // Leading blanks were already skipped by leggiCampo; a blank inside, as in 1 2, is not a digit
    // and throws.
    if (i < campo.size() && (campo[i] == QLatin1Char('+') || campo[i] == QLatin1Char('-'))) {
        negativo = campo[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= campo.size()) lancia(percorso_, "not a number");
    long valore = 0;
    for (; i < campo.size(); ++i) {
        const QChar c = campo[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) lancia(percorso_, "not a number");
        valore = valore * 10 + (c.unicode() - u'0');
        // The cap inside the loop keeps valore small. 32768 is allowed here so that -32768 can be
        // read, and it is refused below when the sign is positive.
        if (valore > 32768) lancia(percorso_, "number out of range");
    }
    if (negativo) valore = -valore;
    if (valore > 32767) lancia(percorso_, "number out of range");
    return static_cast<termini::Intero>(valore);
}

QString LettoreCampi::riga() {
    // Returns the rest of the current line without its break and consumes the break; an empty line
    // gives an empty string.
    if (fine()) lancia(percorso_, "read past the end");
    const qsizetype inizio = pos_;
    while (pos_ < testo_.size() && !aCapoIn(pos_)) ++pos_;
    const QString r = testo_.mid(inizio, pos_ - inizio);
    pos_ += aCapoIn(pos_);
    return r;
}

termini::Booleano EsisteFile(const QString& percorso) {
    // An empty drive or an unreadable disk is an error, never "no such file".
    const QString cartella = piattaforma::servizi().cartellaDisco;
    const QByteArray nomeCartella = QFile::encodeName(cartella);
    // The drive must be a folder that can be read and searched; otherwise a missing file could not
    // be told apart from a missing disk.
    struct stat st {};
    if (cartella.isEmpty() || ::stat(nomeCartella.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        ::access(nomeCartella.constData(), R_OK | X_OK) != 0)
        lancia(cartella, "pupil disk not reachable");

    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0) {
        // Only these two errors mean the file is absent; any other failed lookup throws.
        if (errno == ENOENT || errno == ENOTDIR) return termini::Falso;
        lancia(percorso, "cannot look up");
    }
    const bool nascosto = QFileInfo(percorso).fileName().startsWith(QLatin1Char('.'));
    // stat follows symbolic links, so a link to a regular file counts as a file; a folder, or a
    // name starting with a dot, gives Falso.
    return S_ISREG(st.st_mode) && !nascosto ? termini::Vero : termini::Falso;
}

void ControllaPresenzaDisco() {
    const QString alunno = PercorsoAlunno();
    // The pupil file stands for the whole disk, so its absence is reported as no disk in the
    // drive.
    if (EsisteFile(alunno) == termini::Falso) lancia(alunno, "pupil disk not in the drive");
}

QString ChiaveEsercizio(int pagina, int riga) {
    return QString::number(pagina) + QString::number(riga) + QStringLiteral(".zev");
}

QString PercorsoAlunno() {
    return piattaforma::PercorsoDisco(QStringLiteral("Impostazionizev\\alunno") +
                                      QStringLiteral(".zev"));
}

QString PercorsoImpostazioni(const QString& chiave) {
    return piattaforma::PercorsoDisco(QStringLiteral("Impostazionizev\\impostazioni") + chiave);
}

QString PercorsoRisultati(const QString& chiave) {
    return piattaforma::PercorsoDisco(QStringLiteral("eseguito") + chiave);
}

DatiAlunno LeggiAlunno(const QString& percorso) {
    LettoreCampi f(percorso);
    DatiAlunno d;
    d.marcatore = f.campoTesto();
    d.nome = f.campoTesto();
    return d;
}

bool MarcatoreGiusto(const QString& marcatore) {
    return marcatore == QStringLiteral("Tarsolvi");
}

Impostazioni LeggiImpostazioni(const QString& percorso, CampiImpostazioni campi) {
    LettoreCampi f(percorso);
    Impostazioni imp;
    const QString tempo = f.campoTesto();
    // The first field is either this exact text or a number of seconds; any other text goes
    // through SecondiDelCampo.
    if (tempo == QStringLiteral("Tempo non attivato")) {
        imp.tempoAttivo = termini::Falso;
    } else {
        imp.tempoAttivo = termini::Vero;
        imp.secondiConcessi = SecondiDelCampo(tempo, percorso);
    }
    imp.eserciziRichiesti = f.campoNumero();
    // Without Tutti, soglia stays 0.
    if (campi == CampiImpostazioni::Tutti) imp.soglia = f.campoNumero();
    return imp;
}

std::optional<Risultato> LeggiUltimoRisultato(const QString& percorso) {
    LettoreCampi f(percorso);
    std::optional<Risultato> ultimo;
    // Each record is three numbers, one per line, followed by a date line; a file that ends inside
    // a record throws from campoNumero.
    while (!f.fine()) {
        Risultato r;
        r.esatti = f.campoNumero();
        r.errati = f.campoNumero();
        r.secondi = f.campoNumero();
        f.riga();  // the date is never read
        ultimo = r;
    }
    return ultimo;
}

QByteArray RecordRisultato(termini::Intero esatti, termini::Intero errati, termini::Intero secondi,
                           const QString& data) {
    QByteArray r;
    // Each number is followed by a blank before CR LF, and the unquoted-field reader trims that
    // blank off.
    for (const termini::Intero n : {esatti, errati, secondi})
        r += termini::TestoNumero(n).toLatin1() + " \r\n";
    r += data.toUtf8() + "\r\n";
    return r;
}

bool AggiungiRecord(const QString& percorso, const QByteArray& record, QString* errore) {
    auto fallisce = [errore](const QString& r) {
        if (errore) *errore = r;
        return false;
    };
    const QByteArray nome = QFile::encodeName(percorso);

    // Knowing whether the file is new lets a failed first record leave no empty file,
    // which would read as "no record".
    bool creato = false;
    int fd = ::open(nome.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // The file is created exclusively, so creato is true only for a file this call made. If
        // another process creates the file in between, EEXIST reopens it without setting creato,
        // so a later failure never deletes that file.
        fd = ::open(nome.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        creato = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = ::open(nome.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0) return fallisce(ragione("open", errno));

    // Undoes a partial record; nothing of a failed append must stay behind.
    auto annulla = [&](off_t dimensione) {
        // A file this call created is removed outright; an existing file is cut back to its size
        // before the write and then synced.
        if (creato) {
            ::close(fd);
            ::unlink(nome.constData());
            return;
        }
        if (::ftruncate(fd, dimensione) == 0) ::fsync(fd);
        ::close(fd);
    };

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // errno is saved before close and unlink, because those calls may change it.
        const int e = errno;
        ::close(fd);
        if (creato) ::unlink(nome.constData());
        return fallisce(ragione("fstat", e));
    }
    const off_t prima = st.st_size;

    ssize_t scritti;
    // A write interrupted by a signal is retried; a partial write is not resumed but undone.
    do {
        scritti = ::write(fd, record.constData(), static_cast<size_t>(record.size()));
    } while (scritti < 0 && errno == EINTR);
    if (scritti != static_cast<ssize_t>(record.size())) {
        const QString r = scritti < 0 ? ragione("write", errno)
                                      : QStringLiteral("write: short write (%1 of %2 bytes)")
                                            .arg(scritti)
                                            .arg(record.size());
        annulla(prima);
        return fallisce(r);
    }
    // Data that cannot be synced counts as a failure and is undone as well.
    if (::fsync(fd) != 0) {
        const int e = errno;
        annulla(prima);
        return fallisce(ragione("fsync", e));
    }
    // At this point the record is already synced, so a failed close is reported but not undone.
    if (::close(fd) != 0) return fallisce(ragione("close", errno));
    return true;
}

}  // namespace disco
