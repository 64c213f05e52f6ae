#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

#include "rules/Termini.h"

// The pupil disk: its paths, the field reader its three files share, and the readers
// and writer of those files. Every read error and every disk that cannot be reached
// is an ErroreDisco; nothing unreadable is ever taken as 0.
namespace disco {

class ErroreDisco : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A whole file read into memory and taken field by field. Fields end at a comma or a
// line break (CR LF, LF or a lone CR), which the read consumes. Blanks and tabs before
// a field are skipped; a quoted field runs to its closing quote on the same line and
// whatever follows it up to the separator is dropped; an unquoted field loses its
// trailing blanks. The bytes are UTF-8 when they are valid UTF-8, else Windows-1252.
class LettoreCampi {
  public:
    explicit LettoreCampi(const QString& percorso);  // ErroreDisco when it cannot be read

    QString campoTesto();
    termini::Intero campoNumero();  // an optional sign and digits, within 16 bits
    QString riga();                 // everything up to the line break
    bool fine() const { return pos_ >= testo_.size(); }

  private:
    qsizetype aCapoIn(qsizetype i) const;  // length of a line break at i, 0 if none
    void consumaFinoAlSeparatore();
    QString leggiCampo();

    QString percorso_;
    QString testo_;
    qsizetype pos_ = 0;
};

// -1 when the path names an existing normal file, not a folder and not hidden; 0 when
// it does not. ErroreDisco when the disk itself cannot be reached.
termini::Booleano EsisteFile(const QString& percorso);

// A bare mount point is an empty folder on the machine's own disk: the pupil disk is in
// the drive only while its pupil file is there. ErroreDisco when it is not.
void ControllaPresenzaDisco();

// Page 4, row 5 gives "45.zev".
QString ChiaveEsercizio(int pagina, int riga);
QString PercorsoAlunno();
QString PercorsoImpostazioni(const QString& chiave);
QString PercorsoRisultati(const QString& chiave);

struct DatiAlunno {
    QString marcatore;
    QString nome;
};
// Both fields, or ErroreDisco: the caller keeps the name first and judges the marker after.
DatiAlunno LeggiAlunno(const QString& percorso);
bool MarcatoreGiusto(const QString& marcatore);

struct Impostazioni {
    termini::Booleano tempoAttivo = termini::Falso;
    termini::Intero secondiConcessi = 0;  // meaningful only when timing is on
    termini::Intero eserciziRichiesti = 0;
    termini::Intero soglia = 0;  // read only with CampiImpostazioni::Tutti
};
// Launching a row needs only the time and the required count.
enum class CampiImpostazioni { TempoERichiesti, Tutti };
Impostazioni LeggiImpostazioni(const QString& percorso, CampiImpostazioni campi);

struct Risultato {
    termini::Intero esatti = 0;
    termini::Intero errati = 0;
    termini::Intero secondi = 0;
};
// The last record of a results file; nothing for an empty file.
std::optional<Risultato> LeggiUltimoRisultato(const QString& percorso);

// The four lines of one record, each ended by CR LF; the date as UTF-8.
QByteArray RecordRisultato(termini::Intero esatti, termini::Intero errati, termini::Intero secondi,
                           const QString& data);
// Appends the record in one write, synced, or leaves the file as it was (and creates
// none). Never throws; on failure returns false with the reason in *errore.
bool AggiungiRecord(const QString& percorso, const QByteArray& record, QString* errore);

}  // namespace disco
