/*
 * Builds the addition and subtraction screens that show one operation as a row of five labels
 * (term, sign, term, '=', term), with one term left blank for the child to type in the box Text1.
 * Each screen passes a DatiRigaOperazione. It holds a GeometriaRiga with the label, box and avanti
 * rectangles, the font size and the window size. It also holds the levels an operation is drawn
 * from, the layouts saying which term is blank and whether the addends are exchanged, and whether
 * the box follows the blank. NuovaDomanda draws an operation and a layout, writes the row and sets
 * RispostaAttesa from it.
 */
#include "exercises/add_sub/SchedaRigaOperazione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "rules/RegoleAddSub.h"
#include "rules/StatoCondiviso.h"
#include "shared/Palette.h"

using addsub::Addendi;
using addsub::Disposizioni;
using addsub::Solo;
using addsub::Valori;

namespace {

// Trova un addendo: the box waits right of the row until the first item moves it.
constexpr GeometriaRiga kAddendo{.punti = 27.75,
                                 .etichette = {{{420, 705, 1140, 660},
                                                {1800, 705, 420, 660},
                                                {2400, 705, 1140, 660},
                                                {3600, 705, 780, 540},
                                                {4440, 705, 1140, 660}}},
                                 .casella = {6240, 700, 1140, 690},
                                 .avanti = {5475, 1680, 1905, 1095},
                                 .larghezza = 7800,
                                 .altezza = 4800};
// Addizioni miste: the box starts right of the row (the row ends at 4740 + 1140 = 5880, the box is
// at 6540), and NuovaDomanda moves it over the blank term.
constexpr GeometriaRiga kAddizioniMiste{.punti = 26.25,
                                        .etichette = {{{720, 1185, 1140, 705},
                                                       {1860, 1185, 780, 705},
                                                       {2700, 1185, 1140, 705},
                                                       {3900, 1185, 780, 705},
                                                       {4740, 1185, 1140, 705}}},
                                        .casella = {6540, 1185, 1140, 660},
                                        .avanti = {5775, 2220, 1905, 1095},
                                        .larghezza = 8100,
                                        .altezza = 5400};
// Trova il sottraendo: the box stays over the subtrahend.
constexpr GeometriaRiga kSottraendo{.punti = 36,
                                    .etichette = {{{480, 700, 1140, 1380},
                                                   {1620, 700, 1020, 1140},
                                                   {2460, 700, 1140, 1380},
                                                   {3660, 700, 1140, 1380},
                                                   {4500, 700, 1140, 1380}}},
                                    .casella = {2520, 720, 1260, 870},
                                    .avanti = {5040, 2400, 1905, 1095},
                                    .larghezza = 7200,
                                    .altezza = 5400};
// Trova il minuendo: the box stays over the minuend.
constexpr GeometriaRiga kMinuendo{.punti = 36,
                                  .etichette = {{{480, 700, 1140, 1380},
                                                 {1620, 700, 1140, 1380},
                                                 {2460, 700, 1140, 1380},
                                                 {3660, 700, 1140, 1380},
                                                 {4500, 700, 1140, 1380}}},
                                  .casella = {480, 700, 1260, 870},
                                  .avanti = {5040, 2400, 1905, 1095},
                                  .larghezza = 7200,
                                  .altezza = 5400};
// The second level of Trova il minuendo: labels 2 and 4 change places, so the row
// reads blank - (m - 10) = 10 while its captions are those of the first level.
constexpr GeometriaRiga kMinuendoScambiato{.punti = 36,
                                           .etichette = {{{480, 700, 1140, 1380},
                                                          {1620, 700, 1140, 1380},
                                                          {4560, 720, 1140, 1380},
                                                          {3660, 700, 1140, 1380},
                                                          {2640, 720, 1140, 1380}}},
                                           .casella = {480, 700, 1260, 870},
                                           .avanti = {5040, 2400, 1905, 1095},
                                           .larghezza = 7200,
                                           .altezza = 5400};
// Sottrazioni miste: all five labels are the same size, and the box starts near label 0 until
// NuovaDomanda places it over the blank.
constexpr GeometriaRiga kSottrazioniMiste{.punti = 36,
                                          .etichette = {{{480, 700, 1140, 1380},
                                                         {1620, 700, 1140, 1380},
                                                         {2460, 700, 1140, 1380},
                                                         {3660, 700, 1140, 1380},
                                                         {4500, 700, 1140, 1380}}},
                                          .casella = {360, 720, 1260, 870},
                                          .avanti = {5040, 2400, 1905, 1095},
                                          .larghezza = 7200,
                                          .altezza = 5400};

// Blanks: the missing addend after the known one, or before it with the addends
// exchanged; or the sum.
constexpr Disposizioni kAddendoMancante{.quante = 2,
                                        .schemi = {{{.vuoto = 1, .addendi = Addendi::AlLoroPosto},
                                                    {.vuoto = 0, .addendi = Addendi::Scambiati}}}};
// A single layout: the second addend is blank with the addends in place, so the box always lands
// on label 2.
constexpr Disposizioni kSecondoAddendo{.quante = 1,
                                       .schemi = {{{.vuoto = 1, .addendi = Addendi::AlLoroPosto}}}};
// Three layouts: vuoto 2 blanks the sum and puts the box over label 4, vuoto 1 the second addend
// over label 2, vuoto 0 with exchanged addends over label 0.
constexpr Disposizioni kTermineMisto{.quante = 3,
                                     .schemi = {{{.vuoto = 2, .addendi = Addendi::AlLoroPosto},
                                                 {.vuoto = 1, .addendi = Addendi::AlLoroPosto},
                                                 {.vuoto = 0, .addendi = Addendi::Scambiati}}}};
// The subtrahend, label 2, is always the blank; kSottraendo's fixed box already sits there.
constexpr Disposizioni kSottraendoMancante{
    .quante = 1, .schemi = {{{.vuoto = 1, .addendi = Addendi::AlLoroPosto}}}};
// The minuend, label 0, is always the blank, under the fixed box of kMinuendo and of
// kMinuendoScambiato.
constexpr Disposizioni kMinuendoMancante{
    .quante = 1, .schemi = {{{.vuoto = 0, .addendi = Addendi::AlLoroPosto}}}};
// Any of the three terms of a subtraction can be blank, never with exchanged terms: minuend,
// subtrahend or result, on labels 0, 2 and 4.
constexpr Disposizioni kSottrazioneMista{
    .quante = 3,
    .schemi = {{{.vuoto = 0, .addendi = Addendi::AlLoroPosto},
                {.vuoto = 1, .addendi = Addendi::AlLoroPosto},
                {.vuoto = 2, .addendi = Addendi::AlLoroPosto}}}};

}  // namespace

// geometria must point at an object that outlives the screen; here each is a constexpr table of
// this file. The window size is read from it before any label exists.
SchedaRigaOperazione::SchedaRigaOperazione(const InfoScheda& info, const DatiRigaOperazione& dati)
    : SchedaScritta(info, dati.geometria->larghezza, dati.geometria->altezza, {}), dati_(dati) {
    const GeometriaRiga& g = *dati.geometria;
    static const std::array<QString, 5> kDesign{QStringLiteral("Label3"), QStringLiteral("+"),
                                                QStringLiteral("Label3"), QStringLiteral("="),
                                                QStringLiteral("Label3")};
    // Each label takes its rectangle from the geometry in the same order. Swapping two rectangles,
    // as kMinuendoScambiato does, changes where two labels appear but not what they show.
    for (size_t i = 0; i < riga_.etichette.size(); ++i)
        riga_.etichette[i] = etichetta(QStringLiteral("EtichettaNumero(%1)").arg(i), kDesign[i],
                                       g.etichette[i], kArial, g.punti, true, Allinea::Centro);
    // The box uses the same font size as the labels.
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), g.casella, kArial, g.punti);
    colloca(BottoneAvanti, g.avanti);
}

void SchedaRigaOperazione::NuovaDomanda() {
    // The operation and its layout come from two separate calls to addsub::Estrai, one on the
    // levels and one on the layouts.
    const addsub::Operazione op = addsub::Estrai(dati_.livelli);
    // The drawn operation's current number is put in the shared state before the row is written.
    Stato().NumeroCorrente = static_cast<termini::Intero>(op.numeroCorrente());
    // Clearing the box first means a new question never shows the previous answer.
    Text1->clear();
    const addsub::Riga r = addsub::ScriviRiga(op, addsub::Estrai(dati_.disposizioni));
    riga_.scrivi(r.testi[0], op.segno(), r.testi[1], r.testi[2]);
    // The three terms stand on labels 0, 2 and 4.
    if (dati_.casellaMobile) riga_.collocaCasella(this, Text1, 2 * r.vuoto);
    // The expected answer is taken from the written row, not recomputed from op.
    RispostaAttesa = static_cast<termini::Intero>(r.risposta);
    if (Text1->isEnabled()) Text1->setFocus();
}

// Trova un addendo, levels 1 to 4; Addizioni miste, 1 and 2. The mixed levels list
// their rules in the order of the level drawn.
Form54::Form54(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kAddendo,
                               .livelli = Solo(Valori::DieciPiuUnita),
                               .disposizioni = kAddendoMancante,
                               .casellaMobile = true}) {}
Form55::Form55(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kAddendo,
                               .livelli = Solo(Valori::AddendiDaUnaCifra),
                               .disposizioni = kAddendoMancante,
                               .casellaMobile = true}) {}
// Unlike its neighbours it uses kSecondoAddendo, so the blank never comes before the known addend.
Form56::Form56(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kAddendo,
                               .livelli = Solo(Valori::DuecifrePiuUnaCifra),
                               .disposizioni = kSecondoAddendo,
                               .casellaMobile = true}) {}
// Mixes the single rules of Form56, Form55 and Form54, in that order.
Form57::Form57(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {.geometria = &kAddendo,
              .livelli = {.quante = 3,
                          .regole = {Valori::DuecifrePiuUnaCifra, Valori::AddendiDaUnaCifra,
                                     Valori::DieciPiuUnita}},
              .disposizioni = kAddendoMancante,
              .casellaMobile = true}) {}
// Addizioni miste level 1: its own geometry and kTermineMisto, so the blank may be either addend
// or the sum.
Form58::Form58(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kAddizioniMiste,
                               .livelli = Solo(Valori::DieciPiuUnita),
                               .disposizioni = kTermineMisto,
                               .casellaMobile = true}) {}
// As Form58, with the rule AddendiFinoADieci.
Form59::Form59(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kAddizioniMiste,
                               .livelli = Solo(Valori::AddendiFinoADieci),
                               .disposizioni = kTermineMisto,
                               .casellaMobile = true}) {}

// Trova il sottraendo, levels 1 to 3.
Form63::Form63(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kSottraendo,
                               .livelli = Solo(Valori::RestoDieci),
                               .disposizioni = kSottraendoMancante,
                               .casellaMobile = false}) {}
Form64::Form64(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kSottraendo,
                               .livelli = Solo(Valori::SottraendoDaUnaCifra),
                               .disposizioni = kSottraendoMancante,
                               .casellaMobile = false}) {}
// Mixes the rules of Form64 and Form63.
Form65::Form65(const InfoScheda& i)
    : SchedaRigaOperazione(
          i,
          {.geometria = &kSottraendo,
           .livelli = {.quante = 2, .regole = {Valori::SottraendoDaUnaCifra, Valori::RestoDieci}},
           .disposizioni = kSottraendoMancante,
           .casellaMobile = false}) {}

// Trova il minuendo, levels 1 to 4.
Form66::Form66(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kMinuendo,
                               .livelli = Solo(Valori::MinuendoFinoAVenti),
                               .disposizioni = kMinuendoMancante,
                               .casellaMobile = false}) {}
// Same rule and blank as Form66, but the swapped geometry of kMinuendoScambiato exchanges where
// labels 2 and 4 appear.
Form67::Form67(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kMinuendoScambiato,
                               .livelli = Solo(Valori::MinuendoFinoAVenti),
                               .disposizioni = kMinuendoMancante,
                               .casellaMobile = false}) {}
Form68::Form68(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kMinuendo,
                               .livelli = Solo(Valori::SottrazioneFinoADieci),
                               .disposizioni = kMinuendoMancante,
                               .casellaMobile = false}) {}
// Mixes the rules of Form68, Form66 and Form63.
Form69::Form69(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {.geometria = &kMinuendo,
              .livelli = {.quante = 3,
                          .regole = {Valori::SottrazioneFinoADieci, Valori::MinuendoFinoAVenti,
                                     Valori::RestoDieci}},
              .disposizioni = kMinuendoMancante,
              .casellaMobile = false}) {}

// Sottrazioni miste.
Form70::Form70(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kSottrazioniMiste,
                               .livelli = Solo(Valori::SottrazioneFinoADieci),
                               .disposizioni = kSottrazioneMista,
                               .casellaMobile = true}) {}
