/*
 * Builds the closing message line by line: a greeting with the name, a line about errors, a timing
 * line only when timing is on, and praise only when there are no errors.
 */
#include "rules/Rapporto.h"

QString TestoRapporto(const QString& nome, termini::Intero errati, termini::Booleano tempoAttivo,
                      termini::Intero secondiImpiegati, termini::Intero secondiConcessi) {
    const QString aCapo = QStringLiteral("\r\n");
    // Using exactly the allowed time still counts as in time, for example 30 s used of 30 allowed.
    const bool inTempo = secondiImpiegati <= secondiConcessi;

    QString t = QStringLiteral("Hai terminato questo esercizio, ") + nome + QLatin1Char('.') +
                aCapo + aCapo;

    // A negative count, which no run produces, says nothing about errors.
    if (errati > 0)
        t += QStringLiteral("Hai commesso qualche errore.") + aCapo;
    else if (errati == 0)
        t += QStringLiteral("Non hai commesso errori.") + aCapo;

    if (tempoAttivo == termini::Vero) {
        if (inTempo)
            t += QStringLiteral("Hai eseguito l'esercizio nel tempo richiesto.") + aCapo;
        else
            t += QStringLiteral(
                     "Hai eseguito l'esercizio più lentamente del previsto. "
                     "Allenati per diventare più veloce.") +
                 aCapo;
    }

    // With timing off the praise is Perfetto, with timing on and in time it is Splendido, and a
    // late run gets no praise. The last line has no CR LF.
    if (errati == 0) {
        if (tempoAttivo == termini::Falso)
            t += QStringLiteral("Hai eseguito ottimamente l'esercizio. Perfetto!");
        else if (tempoAttivo == termini::Vero && inTempo)
            t += QStringLiteral("Hai eseguito ottimamente l'esercizio. Splendido!");
    }
    return t;
}
