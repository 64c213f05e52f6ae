/*
 * Builds the screens that show a sum or a difference on one line and take its result in a box. The
 * constructor places the item label, shrinks its font so that the widest item fits up to its "=",
 * creates the answer box and moves the "avanti" button. NuovaDomanda then draws an operation from
 * the levels held in livelli_. It stores the operation's current number in the shared state and
 * its result as RispostaAttesa, and writes the line. Each Form differs only in its geometry, sums
 * or differences, and in the rules it draws from.
 */
#include "exercises/add_sub/SchedaRigaRisultato.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "rules/RegoleAddSub.h"
#include "rules/StatoCondiviso.h"
#include "shared/Palette.h"

using addsub::Livelli;
using addsub::Solo;
using addsub::Valori;

namespace {

// The sums: the box stands right after the line, which reaches it.
constexpr GeometriaRisultato kSomme{.punti = 48,
                                    .etichetta = {420, 840, 4380, 1140},
                                    .casella = {4800, 840, 2175, 1215},
                                    .avanti = {4935, 2400, 1905, 1095},
                                    .larghezza = 7560,
                                    .altezza = 5400};
// The differences: the box covers the end of the underscores.
constexpr GeometriaRisultato kDifferenze{.punti = 36,
                                         .etichetta = {240, 840, 4740, 1140},
                                         .casella = {4080, 840, 1935, 960},
                                         .avanti = {4095, 2160, 1905, 1095},
                                         .larghezza = 6600,
                                         .altezza = 5100};

}  // namespace

// Hands out the differences geometry that otherwise stays inside this file; the reference stays
// valid because kDifferenze has static storage.
const GeometriaRisultato& GeometriaDifferenze() {
    return kDifferenze;
}

SchedaRigaRisultato::SchedaRigaRisultato(const InfoScheda& info, const GeometriaRisultato& g,
                                         Livelli livelli)
    : SchedaScritta(info, g.larghezza, g.altezza, {}), livelli_(livelli) {
    // The label starts at g.punti; the next steps may lower that size before any item is shown.
    EtichettaNumero = etichetta(QStringLiteral("EtichettaNumero"), QStringLiteral("Label3"),
                                g.etichetta, kArial, g.punti, true, Allinea::Sinistra);
    // The widest item, two numbers of two digits, shows whole up to its "=".
    const QString largo =
        RigaRisultato(10, QStringLiteral("+"), 10).section(QLatin1Char('='), 0, 0);
    // The size is recomputed from the text of 10 + 10 up to its "=" (with the "=" put back), at
    // the label's width, so shorter items fit at the same size.
    impostaCarattere(EtichettaNumero, kArial,
                     controlli::PuntiCheEntrano(kArial, true, largo + QLatin1Char('='), g.punti,
                                                g.etichetta.width()),
                     true);
    // The answer box keeps the design size g.punti, not the size worked out for the label.
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), g.casella, kArial, g.punti);
    colloca(BottoneAvanti, g.avanti);
}

void SchedaRigaRisultato::NuovaDomanda() {
    // Each call draws afresh from the same livelli_; Solo gives one rule, and the mixed levels
    // give a list with its count in quante.
    const addsub::Operazione op = addsub::Estrai(livelli_);
    Stato().NumeroCorrente = static_cast<termini::Intero>(op.numeroCorrente());
    // The box is cleared before the new line is written, so no answer from the previous item is
    // left next to it.
    Text1->clear();
    EtichettaNumero->setText(RigaRisultato(op.primo, op.segno(), op.secondo));
    // The expected answer is the operation's result, narrowed to termini::Intero like
    // NumeroCorrente above.
    RispostaAttesa = static_cast<termini::Intero>(op.risultato);
    // Focus is asked for only while the box accepts input.
    if (Text1->isEnabled()) Text1->setFocus();
}

// Trova la somma, levels 1 to 4; the mixed level lists its rules in the order of the
// level drawn.
Form50::Form50(const InfoScheda& i) : SchedaRigaRisultato(i, kSomme, Solo(Valori::DieciPiuUnita)) {}
Form51::Form51(const InfoScheda& i)
    : SchedaRigaRisultato(i, kSomme, Solo(Valori::SommaDaUnaCifra)) {}
Form52::Form52(const InfoScheda& i)
    : SchedaRigaRisultato(i, kSomme, Solo(Valori::SommaDaDueCifre)) {}
// Three rules, one per single level; the level drawn picks which of them builds the item.
Form53::Form53(const InfoScheda& i)
    : SchedaRigaRisultato(
          i, kSomme,
          {.quante = 3,
           .regole = {Valori::SommaDaDueCifre, Valori::SommaDaUnaCifra, Valori::DieciPiuUnita}}) {}

// Trova il resto, levels 1 to 3.
Form60::Form60(const InfoScheda& i)
    : SchedaRigaRisultato(i, kDifferenze, Solo(Valori::MinuendoMenoDieci)) {}
Form61::Form61(const InfoScheda& i)
    : SchedaRigaRisultato(i, kDifferenze, Solo(Valori::RestoDaUnoADieci)) {}
// The mixed level for differences: two rules, the same two that Form60 and Form61 use alone.
Form62::Form62(const InfoScheda& i)
    : SchedaRigaRisultato(
          i, kDifferenze,
          {.quante = 2, .regole = {Valori::MinuendoMenoDieci, Valori::RestoDaUnoADieci}}) {}
