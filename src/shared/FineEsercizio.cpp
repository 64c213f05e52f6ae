/*
 * Closes a guided exercise from the shared state: it shows the report, then appends a result
 * record to the pupil disk. A failed write is told to the user without stopping the program.
 * SecondiTrascorsi turns two clock readings into a 16-bit count of seconds.
 */
#include "shared/FineEsercizio.h"

#include <cmath>

#include "platform/CicliAnnidati.h"
#include "platform/Servizi.h"
#include "rules/DiscoAlunno.h"
#include "rules/Rapporto.h"
#include "rules/StatoCondiviso.h"

termini::Intero SecondiTrascorsi(double inizio, double fine) {
    // Example across midnight: inizio 86390, fine 5 gives -86385, plus 86400 gives 15.
    double secondi = std::floor(fine - inizio);
    if (secondi < 0) secondi += 86400;
    // A gap of more than a day backwards is still negative after the day is added, and counts as
    // 0.
    if (secondi < 0) secondi = 0;
    return termini::Satura16(static_cast<long long>(std::min(secondi, 32767.0)));
}

void FineEsercizio() {
    const auto& s = Stato();
    piattaforma::Messaggio(TestoRapporto(s.NomeAlunno, s.QuantiErrati, s.TempoAttivo,
                                         s.SecondiImpiegati, s.SecondiConcessi));
    const QByteArray record = disco::RecordRisultato(
        s.QuantiEsatti, s.QuantiErrati, s.SecondiImpiegati, piattaforma::DataOdierna());
    QString errore;
    bool salvato = false;
    // An ErroreDisco from either call skips the write; `salvato` stays false and the failure
    // message follows.
    try {
        disco::ControllaPresenzaDisco();
        salvato =
            disco::AggiungiRecord(disco::PercorsoRisultati(s.ChiaveEsercizio), record, &errore);
    } catch (const disco::ErroreDisco& e) {
        errore = QString::fromLocal8Bit(e.what());
    }
    if (!salvato)
        piattaforma::Messaggio(
            QStringLiteral("Non è stato possibile salvare il risultato sul dischetto.\r\n"
                           "Controlla che il dischetto sia inserito e non protetto dalla "
                           "scrittura."),
            piattaforma::Icona::Critico);
}
