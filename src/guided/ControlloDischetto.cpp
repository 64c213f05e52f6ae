/*
 * Runs the pupil-disk check: a prompt, a look for the pupil file, a read, a test of its marker,
 * then a greeting and progress page 0. Guided mode is switched on only after every check has
 * passed. A missing file or a wrong marker stops with its message, and any std::exception on the
 * way gives a third message.
 */
#include "guided/ControlloDischetto.h"

#include "platform/CicliAnnidati.h"
#include "platform/Schermo.h"
#include "platform/Servizi.h"
#include "rules/DiscoAlunno.h"
#include "rules/StatoCondiviso.h"
#include "shared/NomiSchermi.h"

using piattaforma::Icona;
using piattaforma::Messaggio;

void VerificaDischetto(Schermo* menu) {
    try {
        Messaggio(QStringLiteral("Inserisci il tuo floppy."), Icona::Informazione);
        const QString percorso = disco::PercorsoAlunno();
        if (disco::EsisteFile(percorso) == termini::Falso) {
            Messaggio(QStringLiteral("Non è il dischetto esatto!"), Icona::Critico);
            return;
        }
        const disco::DatiAlunno alunno = disco::LeggiAlunno(percorso);
        // The name is kept even from a foreign disk: it was read before the marker is judged.
        Stato().NomeAlunno = alunno.nome;
        if (!disco::MarcatoreGiusto(alunno.marcatore)) {
            Messaggio(QStringLiteral("Non è il dischetto esatto!"), Icona::Critico);
            return;
        }
        Messaggio(QStringLiteral("Ciao ") + Stato().NomeAlunno +
                  QStringLiteral(". Ti mostro l'elenco dei tuoi esercizi."));
        Stato().GuidaAttiva = termini::Vero;
        menu->vaiA(nomi::Progressi(0));
    } catch (const std::exception&) {
        Messaggio(QStringLiteral("Non hai inserito il dischetto esatto!"), Icona::Critico);
    }
}
