#include "exercises/ten/Form08.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/Controlli.h"
#include "platform/Servizi.h"
#include "rules/Termini.h"
#include "shared/Palette.h"

// Judged on the press of Enter by the leading number of the whole text, so a held
// Enter repeats the answer; a right answer leaves "avanti" without the focus.
Form08::Form08(const InfoScheda& info)
    : SchedaScritta(info, 7200, 5400,
                    {.tasto = RegolaScritta::Tasto::Pressione,
                     .confronto = RegolaScritta::Confronto::ValoreIniziale,
                     .fuocoAvanti = false}) {
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), {2100, 240, 3015, 2160}, kArial, 72);
    colloca(BottoneAvanti, {4080, 2580, 1905, 1095});
    Command1 =
        pulsante(QStringLiteral("Command1"), QStringLiteral("&Riascolta"), {840, 2580, 2400, 1095},
                 kArial, 14.25, QStringLiteral("immagini/interfaccia/ascolta.png"));
    controlli::ImpostaSfondo(Command1, kGrigio);
    Command1->setCursor(controlli::CursorePersonale());
    connect(Command1, &QPushButton::clicked, this, &Form08::Command1_Click);
}

void Form08::NuovaDomanda() {
    Text1->setEnabled(true);
    Text1->clear();
    RispostaAttesa = static_cast<termini::Intero>(piattaforma::U(20) + 1);
    Parla();
    if (Text1->isEnabled()) Text1->setFocus();
}

void Form08::Command1_Click() {
    Parla();
    if (Text1->isEnabled()) Text1->setFocus();
}

// Played without waiting; a missing recording is simply not heard.
void Form08::Parla() const {
    piattaforma::Suona(piattaforma::PercorsoProgramma(
        QStringLiteral("VOCI/") + termini::CifreNumero(RispostaAttesa) + QStringLiteral(".wav")));
}
