/*
 * Adds sound to the tens and units exercises. SchedaSuoniScomponi extends the shared decomposing
 * screen with "a&scolta" and plays a ten or a unit each time a press changes a counter.
 * SchedaSuoniComponi draws a number, splits it into tens and units counters and lets the child
 * only hear them before typing it. Every sound goes through restaDopo, and each playback stops as
 * soon as that returns false.
 */
#include "exercises/tens_units/SchedaSuoni.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/CicliAnnidati.h"
#include "platform/Controlli.h"
#include "platform/Servizi.h"
#include "rules/RegoleAbacoSuoni.h"
#include "rules/StatoCondiviso.h"
#include "shared/Palette.h"
#include "shared/Presentazione.h"

namespace {

const QString kAscolta = QStringLiteral("immagini/interfaccia/ascolta.png");

}  // namespace

SchedaSuoniScomponi::SchedaSuoniScomponi(const InfoScheda& info, const DisegnoScomponi& d,
                                         QRectF ascolta)
    : SchedaAbacoSuoni(info, d) {
    Command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("a&scolta"), ascolta, kArial,
                        14.25, kAscolta);
    controlli::ImpostaSfondo(Command1, kGrigio);
    connect(Command1, &QPushButton::clicked, this, &SchedaSuoniScomponi::Command1_Click);
    // Tab goes "&Ricomincia", "a&scolta", "&Conferma".
    setTabOrder(Bot_ricomincia, Command1);
    setTabOrder(Command1, BottoneConferma);
    // "&da" and "&u" are not listed, so after a right answer they stay enabled while these two and
    // "&Conferma" are disabled.
    bloccati_ = {Bot_ricomincia, Command1};
}

// When the counter rises, it changes only if the sound ran to its end; when it falls, it changes
// first and the result of the sound is ignored. A press that leaves the counter as it was plays
// nothing.
void SchedaSuoniScomponi::Premi(termini::Intero& contatore, void (*suono)(), int pulsante) {
    const int dopo = abacosuoni::DopoPressione(contatore, pulsante);
    if (dopo == contatore) return;
    if (dopo > contatore) {
        if (!restaDopo(suono)) return;
        contatore = static_cast<termini::Intero>(dopo);
    } else {
        contatore = static_cast<termini::Intero>(dopo);
        (void)restaDopo(suono);
    }
}

void SchedaSuoniScomponi::Bot_da_MouseDown(int pulsante) {
    Premi(QuanteDecine, &SuonaDecina, pulsante);
}

void SchedaSuoniScomponi::Bot_u_MouseDown(int pulsante) {
    Premi(QuanteUnita, &SuonaUnita, pulsante);
}

void SchedaSuoniScomponi::Command1_Click() {
    // How many of each is fixed now; presses that run in between change the
    // counters, not this playing.
    const int decine = QuanteDecine;
    const int unita = QuanteUnita;
    // Each loop stops at once if restaDopo reports that the screen should not go on.
    for (int i = 0; i < decine; ++i)
        if (!restaDopo(SuonaDecina)) return;
    for (int i = 0; i < unita; ++i) {
        if (!restaDopo(SuonaUnita)) return;
        // What runs here may close the screen: then nothing more is played.
        if (!restaDopo(piattaforma::LasciaScorrereEventi)) return;
    }
}

namespace {
// "&da" and "&u" under the number, then one row of "&Ricomincia", "a&scolta" and
// "&Conferma", with "avanti" under the last.
DisegnoScomponi DisegnoSuoni(QRectF numero, double punti, Scritto scritto) {
    // "a&scolta" fills the row gap between "&Ricomincia", ending at 3495, and "&Conferma",
    // starting at 6120.
    return {.larghezza = 9600,
            .altezza = 7200,
            .numero = numero,
            .puntiNumero = punti,
            .da = {3000, 1800, 1560, 1095},
            .u = {5040, 1800, 1560, 1095},
            .ricomincia = {1080, 3240, 2415, 1095},
            .conferma = {6120, 3240, 2415, 1095},
            .avanti = {6120, 4380, 2415, 1095},
            .scritto = scritto};
}
constexpr QRectF kAscoltaRiga{3600, 3240, 2415, 1095};
}  // namespace

Form13::Form13(const InfoScheda& i)
    : SchedaSuoniScomponi(i, DisegnoSuoni({3240, 360, 3120, 1140}, 36, Scritto::InCifre),
                          kAscoltaRiga) {}
Form17::Form17(const InfoScheda& i)
    : SchedaSuoniScomponi(i, DisegnoSuoni({1200, 360, 7200, 1140}, 27.75, Scritto::InLettere),
                          kAscoltaRiga) {}

// Unlike the decomposing sound screen, this one has no tens or units buttons: the counters come
// only from the drawn number.
SchedaSuoniComponi::SchedaSuoniComponi(const InfoScheda& info, const DisegnoSuoniComponi& d)
    : SchedaScritta(info, 9600, 6600,
                    {.tasto = RegolaScritta::Tasto::Rilascio,
                     .confronto = d.confronto,
                     .fuocoAvanti = true}) {
    Command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("a&scolta"),
                        {3840, 240, 1905, 990}, kArial, 14.25, kAscolta);
    controlli::ImpostaSfondo(Command1, kGrigio);
    connect(Command1, &QPushButton::clicked, this, &SchedaSuoniComponi::Command1_Click);
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), d.casella, kArial, d.punti);
    Text1->setText(QStringLiteral("Text1"));
    colloca(BottoneAvanti, {3840, 3840, 1905, 1095});
    // "avanti" is disabled at the start, so the focus begins on "a&scolta".
    setTabOrder(BottoneAvanti, Command1);
    setTabOrder(Command1, Text1);
}

void SchedaSuoniComponi::PreparaScheda() {
    QuanteUnita = 0;
    QuanteDecine = 0;
}

// The counters drive only the sounds; the answer is checked against NumeroCorrente through Attesa.
void SchedaSuoniComponi::NuovaDomanda() {
    Text1->clear();
    QuanteDecine = 0;
    QuanteUnita = 0;
    const int n = abacosuoni::EstraiNumero();
    Stato().NumeroCorrente = static_cast<termini::Intero>(n);
    const abacosuoni::DecineUnita du = abacosuoni::Scomponi(n);
    QuanteDecine = static_cast<termini::Intero>(du.decine);
    QuanteUnita = static_cast<termini::Intero>(du.unita);
}

// No events are let through between unit sounds here, and the focus moves to the box only after
// the whole playback has run.
void SchedaSuoniComponi::Command1_Click() {
    const int decine = QuanteDecine;
    const int unita = QuanteUnita;
    for (int i = 0; i < decine; ++i)
        if (!restaDopo(SuonaDecina)) return;
    for (int i = 0; i < unita; ++i)
        if (!restaDopo(SuonaUnita)) return;
    Text1->setFocus();
}

long long SchedaSuoniComponi::Attesa() const {
    return Stato().NumeroCorrente;
}

// After a right answer only "a&scolta" is disabled; the answer box is left to the base class.
void SchedaSuoniComponi::DopoEsatto() {
    Command1->setEnabled(false);
}

// The next item is drawn before the box and "a&scolta" are enabled again and the focus goes to
// "a&scolta".
void SchedaSuoniComponi::Avanti() {
    BottoneAvanti->setEnabled(false);
    ProssimaDomanda();
    Text1->setEnabled(true);
    Command1->setEnabled(true);
    Command1->setFocus();
}

// Form23 takes the answer in figures in a tall box, Form27 in words in a wide one.
Form23::Form23(const InfoScheda& i)
    : SchedaSuoniComponi(i, {.casella = {3405, 1560, 2775, 1815},
                             .punti = 72,
                             .confronto = RegolaScritta::Confronto::ValoreIniziale}) {}
Form27::Form27(const InfoScheda& i)
    : SchedaSuoniComponi(i, {.casella = {1125, 1800, 7335, 780},
                             .punti = 27.75,
                             .confronto = RegolaScritta::Confronto::Parola}) {}
