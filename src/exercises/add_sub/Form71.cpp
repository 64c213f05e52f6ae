/*
 * Shows a subtraction m - s with no result; the child presses Possibile or Impossibile.
 * NuovaDomanda draws the terms. A right answer locks both buttons, marks the pressed one red and
 * enables BottoneAvanti. Avanti then restores them and asks for the next question.
 */
#include "exercises/add_sub/Form71.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Controlli.h"
#include "platform/Servizi.h"
#include "shared/Palette.h"

// Labels 0 to 3 get minuend, sign, subtrahend and '=' once a question is drawn; the design texts
// show only until then.
Form71::Form71(const InfoScheda& info) : SchedaEsercizio(info, 8700, 6600) {
    const std::array<QString, 4> design{QStringLiteral("Label3"), QStringLiteral("+"),
                                        QStringLiteral("Label3"), QStringLiteral("=")};
    const std::array<double, 4> sinistra{2160, 3300, 4140, 5340};
    for (size_t i = 0; i < EtichettaNumero.size(); ++i)
        EtichettaNumero[i] =
            etichetta(QStringLiteral("EtichettaNumero(%1)").arg(i), design[i],
                      {sinistra[i], 345, 1140, 1380}, kArial, 36, true, Allinea::Centro);

    // The answer buttons keep the platform's colour until the first "avanti".
    Command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("Possibile"),
                        {1560, 2160, 1935, 975}, kArial, 14.25);
    Command2 = pulsante(QStringLiteral("Command2"), QStringLiteral("Impossibile"),
                        {4680, 2160, 1935, 975}, kArial, 14.25);
    connect(Command1, &QPushButton::clicked, this, &Form71::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form71::Command2_Click);

    colloca(BottoneAvanti, {6120, 3720, 1905, 1095});

    // Somewhere for the focus to rest that shows nothing, not even a text cursor, and
    // keeps nothing typed.
    Text1 = casella(QStringLiteral("Text1"), {600, 600, 1095, 615}, kSansSerif, 8.25);
    Text1->setFrame(false);
    Text1->setReadOnly(true);
    controlli::SoloPerIlFuoco(Text1);

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, BottoneAvanti);
    setTabOrder(BottoneAvanti, Text1);
}

void Form71::NuovaDomanda() {
    // Giving Text1 the screen's own background keeps it invisible.
    controlli::ImpostaSfondo(Text1, sfondo());
    // Both terms are drawn independently, so the minuend may be smaller than the subtrahend, which
    // is what makes a question impossible.
    sottraendo_ = static_cast<termini::Intero>(piattaforma::U(21));
    minuendo_ = static_cast<termini::Intero>(piattaforma::U(21));
    EtichettaNumero[0]->setText(termini::TestoNumero(minuendo_));
    EtichettaNumero[1]->setText(QStringLiteral("-"));
    EtichettaNumero[2]->setText(termini::TestoNumero(sottraendo_));
    EtichettaNumero[3]->setText(QStringLiteral("="));
}

void Form71::Command1_Click() {
    Rispondi(true, Command1);
}

void Form71::Command2_Click() {
    Rispondi(false, Command2);
}

void Form71::Rispondi(bool possibile, QPushButton* premuto) {
    // Possibile is right exactly when m >= s: 12 - 12 is possible (result 0), 7 - 12 is not. A
    // wrong press is only marked, and both buttons stay enabled.
    if (possibile != (minuendo_ >= sottraendo_)) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    BottoneAvanti->setEnabled(true);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    controlli::ImpostaSfondo(premuto, kRosso);
    BottoneAvanti->setFocus();
}

// Undoes what a right answer set: both buttons enabled and grey again, avanti off; focus then
// rests on the blank Text1 rather than on an answer button.
void Form71::Avanti() {
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    controlli::ImpostaSfondo(Command1, kGrigio);
    controlli::ImpostaSfondo(Command2, kGrigio);
    BottoneAvanti->setEnabled(false);
    ProssimaDomanda();
    Text1->setFocus();
}
