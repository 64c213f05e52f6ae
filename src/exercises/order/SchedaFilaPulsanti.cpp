/*
 * Builds the row screens where the child finds the place of a number on a row of blank buttons.
 * The constructor makes the instruction box and the white number label Label4, plus one button per
 * place in regola.posti; each click passes its index to ProvaPosto. The four overrides are the
 * hooks SchedaSerie uses. MostraFila blanks and recolours the row, MostraNumero shows the number
 * to place, PostoEsatto writes the value on the right button, and FineSerie locks the row and
 * frees "avanti".
 */
#include "exercises/order/SchedaFilaPulsanti.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "shared/Palette.h"

namespace {

// Twenty places: button i has its left edge at 480 × i, so button 19 starts at 9120 and ends at
// 9615, inside the 9840-wide screen.
constexpr GeometriaFila kVenti{.sinistra = 0,
                               .passo = 480,
                               .cima = 1920,
                               .pulsante = {495, 720},
                               .punti = 18,
                               .numero = {3960, 360, 1815, 855}};
// Eleven places: button 10 starts at 120 + 840 × 10 = 8520 and ends at 9355.
constexpr GeometriaFila kUndici{.sinistra = 120,
                                .passo = 840,
                                .cima = 2160,
                                .pulsante = {835, 855},
                                .punti = 24,
                                .numero = {4320, 360, 1455, 855}};

}  // namespace

// Returns the Button colour in the same uint32_t form as kRosso and kGrigio, so MostraFila can
// compare them directly.
uint32_t ColorePulsante(const QPushButton* pulsante) {
    return controlli::ComeVB(pulsante->palette().color(QPalette::Button));
}

SchedaFilaPulsanti::SchedaFilaPulsanti(const InfoScheda& info, serie::Regola regola,
                                       const GeometriaFila& g)
    : SchedaSerie(info, 9840, 6600, regola) {
    Text1 = casella(QStringLiteral("Text1"), {360, 360, 2415, 375}, kSansSerif, 8.25);
    // The instruction is shown as left-aligned text in an edit box, not in a label.
    Text1->setAlignment(Qt::AlignLeft);
    Text1->setText(QStringLiteral("Trova il posto del numero"));
    CasellaConsegna(Text1);

    Label4 =
        etichetta(QStringLiteral("Label4"), QString(), g.numero, kArial, 36, true, Allinea::Centro);
    // A white box: it hides what is behind it, and its border moves no text down.
    Label4->setAttribute(Qt::WA_TranslucentBackground, false);
    Label4->setAttribute(Qt::WA_NoSystemBackground, false);
    controlli::ImpostaSfondo(Label4, kBianco);
    // Box and Plain give a thin flat border; with no indent the number is not pushed away from it.
    Label4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label4->setIndent(0);

    // The row is light grey through the canvas it stands on: a palette of its own
    // for each of twenty buttons would cost more than the rest of the screen.
    QPalette grigio = tela()->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        grigio.setColor(gruppo, QPalette::Button, controlli::ColoreVB(kGrigio));
    tela()->setPalette(grigio);
    // Buttons start empty; a number appears on one only when its place is found.
    for (int i = 0; i < regola.posti; ++i) {
        auto* b = pulsante(QStringLiteral("Command1(%1)").arg(i), QString(),
                           {{g.sinistra + g.passo * i, g.cima}, g.pulsante}, kArial, g.punti);
        Command1 << b;
    }
    // Each button's click calls Command1_Click with that button's position in Command1.
    collegaIndici(Command1, &QPushButton::clicked, [this](int i) { Command1_Click(i); });
}

void SchedaFilaPulsanti::Command1_Click(int indice) {
    // All the checking is done by ProvaPosto in SchedaSerie; the row only passes the index on.
    ProvaPosto(indice);
}

void SchedaFilaPulsanti::MostraFila() {
    for (int i = 0; i < Command1.size(); ++i) {
        Command1[i]->setText(QString());
        Command1[i]->setEnabled(true);
        // The red buttons are those serie().rosso marks; all others are grey.
        const uint32_t colore = serie().rosso(i) ? kRosso : kGrigio;
        // The background is set only when it differs, so the buttons that already show the right
        // colour are left alone.
        if (ColorePulsante(Command1[i]) != colore) controlli::ImpostaSfondo(Command1[i], colore);
    }
    // Keys typed from now on go to the instruction, which keeps none.
    Text1->setFocus();
}

void SchedaFilaPulsanti::MostraNumero() {
    Label4->setText(termini::CifreNumero(serie().NumeroDaPiazzare));
}

void SchedaFilaPulsanti::PostoEsatto(int indice) {
    // The text comes from serie().valore, the value of that place, not from the number shown in
    // Label4.
    Command1[indice]->setText(termini::CifreNumero(serie().valore(indice)));
}

void SchedaFilaPulsanti::FineSerie() {
    // Once the series ends, the buttons are disabled so no click counts again, and the focus goes
    // to "avanti".
    BottoneAvanti->setEnabled(true);
    for (QPushButton* b : Command1) b->setEnabled(false);
    BottoneAvanti->setFocus();
}

using serie::Inizio;

// Twenty places counting from 1; each series is eight numbers long.
Form34::Form34(const InfoScheda& info)
    : SchedaFilaPulsanti(
          info, {.posti = 20, .primoValore = 1, .inizio = Inizio::PrimoValore, .lunghezza = 8},
          kVenti) {}

Form35::Form35(const InfoScheda& info)
    : SchedaFilaPulsanti(
          info, {.posti = 11, .primoValore = 10, .inizio = Inizio::PrimoValore, .lunghezza = 4},
          kUndici) {}

// Same row as Form35, but the start is given by Inizio::Finestra instead of a fixed first value.
Form36::Form36(const InfoScheda& info)
    : SchedaFilaPulsanti(
          info, {.posti = 11, .primoValore = 0, .inizio = Inizio::Finestra, .lunghezza = 4},
          kUndici) {}
