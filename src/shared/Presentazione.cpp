/*
 * Gives each exercise its feedback through the platform services: sounds from the program's sounds
 * folder, a random colour from a weighted table, the information box, upper-casing of a key code
 * and the exit question.
 */
#include "shared/Presentazione.h"

#include <array>

#include "platform/CicliAnnidati.h"
#include "platform/Schermi.h"
#include "platform/Servizi.h"

using piattaforma::PercorsoProgramma;

namespace {

// Repeats are meant: those colours come up more often.
constexpr std::array<uint32_t, 18> kColori = {
    0xC0C0FF, 0x8080FF, 0x0080FF, 0x80C0FF, 0x0080FF, 0xC0FFFF, 0x8080FF, 0x0040C0, 0x80FF80,
    0xC0C0FF, 0xFFFFC0, 0xFFFF00, 0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF,
};

}  // namespace

void SuonoEsatto() {
    // k runs from 1 to 4, picking one of four right-answer sounds at random.
    const int k = piattaforma::U(4) + 1;
    piattaforma::Suona(PercorsoProgramma(QStringLiteral("\\suoni\\si%1.wav").arg(k)));
}

void SuonoErrato() {
    piattaforma::Suona(PercorsoProgramma(QStringLiteral("\\suoni\\no.wav")));
}

// Unlike SuonoEsatto and SuonoErrato, this call waits for the sound to finish.
void SuonaDecina() {
    piattaforma::SuonaFinoAllaFine(PercorsoProgramma(QStringLiteral("\\suoni\\suonoda.wav")));
}

void SuonaUnita() {
    piattaforma::SuonaFinoAllaFine(PercorsoProgramma(QStringLiteral("\\suoni\\suonou.wav")));
}

uint32_t ColoreCasuale() {
    // U(18) gives 0 to 17, exactly the indexes of the table.
    return kColori[piattaforma::U(18)];
}

void MostraInformazioni() {
    piattaforma::Messaggio(QStringLiteral("Realizzato dagli sviluppatori di Brenvalto\r\n"
                                          "------------------------------------------\r\n"
                                          "www.brenvalto.example\r\n"
                                          "mail: info@brenvalto.example"),
                           piattaforma::Icona::Informazione);
}

termini::Intero LetteraMaiuscola(termini::Intero& codice) {
    // Codes 97 to 122 are ASCII lower-case letters, and minus 32 gives their upper case. Any other
    // code is returned unchanged.
    if (codice >= 97 && codice <= 122) codice = static_cast<termini::Intero>(codice - 32);
    return codice;
}

void ChiediUscita() {
    // The program ends only when the answer is Yes; otherwise nothing changes.
    if (piattaforma::Messaggio(QStringLiteral("Vuoi uscire dal programma?"),
                               piattaforma::Icona::Domanda, piattaforma::Pulsanti::SiNo))
        schermi::terminaProgramma();
}
