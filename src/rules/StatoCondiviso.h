#pragma once

#include <QString>
#include <array>

#include "rules/Termini.h"

// What crosses screens: one program-wide set of values, on the one GUI thread.
struct StatoCondiviso {
    termini::Intero QuantiEsatti = 0;
    termini::Intero QuantiErrati = 0;
    termini::Intero NumeroCorrente = 0;
    QString NomeAlunno;
    termini::Intero EserciziRichiesti = 0;
    std::array<termini::Intero, 11> Soglia{};
    QString ChiaveEsercizio;
    double TempoInizio = 0;
    double TempoFine = 0;
    termini::Intero SecondiImpiegati = 0;
    termini::Intero SecondiConcessi = 0;
    termini::Booleano TempoAttivo = termini::Falso;
    std::array<QString, 31> TabellaLettere{};
    termini::Booleano GuidaAttiva = termini::Falso;
};

StatoCondiviso& Stato();
// Back to the values at start; tests begin from here.
void AzzeraStato();
