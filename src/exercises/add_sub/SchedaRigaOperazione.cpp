#include "exercises/add_sub/SchedaRigaOperazione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "rules/RegoleAddSub.h"
#include "rules/StatoCondiviso.h"
#include "shared/Palette.h"

using addsub::Disposizioni;
using addsub::Livelli;
using addsub::Valori;

namespace {

// Trova un addendo: the box waits right of the row until the first item moves it.
constexpr GeometriaRiga kAddendo{27.75,
                                 {{{420, 705, 1140, 660},
                                   {1800, 705, 420, 660},
                                   {2400, 705, 1140, 660},
                                   {3600, 705, 780, 540},
                                   {4440, 705, 1140, 660}}},
                                 {6240, 700, 1140, 690},
                                 {5475, 1680, 1905, 1095},
                                 7800,
                                 4800};
constexpr GeometriaRiga kAddizioniMiste{26.25,
                                        {{{720, 1185, 1140, 705},
                                          {1860, 1185, 780, 705},
                                          {2700, 1185, 1140, 705},
                                          {3900, 1185, 780, 705},
                                          {4740, 1185, 1140, 705}}},
                                        {6540, 1185, 1140, 660},
                                        {5775, 2220, 1905, 1095},
                                        8100,
                                        5400};
// Trova il sottraendo: the box stays over the subtrahend.
constexpr GeometriaRiga kSottraendo{36,
                                    {{{480, 700, 1140, 1380},
                                      {1620, 700, 1020, 1140},
                                      {2460, 700, 1140, 1380},
                                      {3660, 700, 1140, 1380},
                                      {4500, 700, 1140, 1380}}},
                                    {2520, 720, 1260, 870},
                                    {5040, 2400, 1905, 1095},
                                    7200,
                                    5400};
// Trova il minuendo: the box stays over the minuend.
constexpr GeometriaRiga kMinuendo{36,
                                  {{{480, 700, 1140, 1380},
                                    {1620, 700, 1140, 1380},
                                    {2460, 700, 1140, 1380},
                                    {3660, 700, 1140, 1380},
                                    {4500, 700, 1140, 1380}}},
                                  {480, 700, 1260, 870},
                                  {5040, 2400, 1905, 1095},
                                  7200,
                                  5400};
// The second level of Trova il minuendo: labels 2 and 4 change places, so the row
// reads blank - (m - 10) = 10 while its captions are those of the first level.
constexpr GeometriaRiga kMinuendoScambiato{36,
                                           {{{480, 700, 1140, 1380},
                                             {1620, 700, 1140, 1380},
                                             {4560, 720, 1140, 1380},
                                             {3660, 700, 1140, 1380},
                                             {2640, 720, 1140, 1380}}},
                                           {480, 700, 1260, 870},
                                           {5040, 2400, 1905, 1095},
                                           7200,
                                           5400};
constexpr GeometriaRiga kSottrazioniMiste{36,
                                          {{{480, 700, 1140, 1380},
                                            {1620, 700, 1140, 1380},
                                            {2460, 700, 1140, 1380},
                                            {3660, 700, 1140, 1380},
                                            {4500, 700, 1140, 1380}}},
                                          {360, 720, 1260, 870},
                                          {5040, 2400, 1905, 1095},
                                          7200,
                                          5400};

// Blanks: the missing addend after the known one, or before it with the addends
// exchanged; or the sum.
constexpr Disposizioni kAddendoMancante{2, {{{1, false}, {0, true}}}};
constexpr Disposizioni kSecondoAddendo{1, {{{1, false}}}};
constexpr Disposizioni kTermineMisto{3, {{{2, false}, {1, false}, {0, true}}}};
constexpr Disposizioni kSottraendoMancante{1, {{{1, false}}}};
constexpr Disposizioni kMinuendoMancante{1, {{{0, false}}}};
constexpr Disposizioni kSottrazioneMista{3, {{{0, false}, {1, false}, {2, false}}}};

constexpr Livelli Solo(Valori v) {
    return {1, {v}};
}

}  // namespace

SchedaRigaOperazione::SchedaRigaOperazione(const InfoScheda& info, const DatiRigaOperazione& dati)
    : SchedaScritta(info, dati.geometria->larghezza, dati.geometria->altezza, {}), dati_(dati) {
    const GeometriaRiga& g = *dati.geometria;
    static const std::array<QString, 5> kDesign{QStringLiteral("Label3"), QStringLiteral("+"),
                                                QStringLiteral("Label3"), QStringLiteral("="),
                                                QStringLiteral("Label3")};
    for (size_t i = 0; i < riga_.etichette.size(); ++i)
        riga_.etichette[i] = etichetta(QStringLiteral("EtichettaNumero(%1)").arg(i), kDesign[i],
                                       g.etichette[i], kArial, g.punti, true, Allinea::Centro);
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), g.casella, kArial, g.punti);
    colloca(BottoneAvanti, g.avanti);
}

void SchedaRigaOperazione::NuovaDomanda() {
    const addsub::Operazione op = addsub::Estrai(dati_.livelli);
    Stato().NumeroCorrente = static_cast<termini::Intero>(op.numeroCorrente());
    Text1->clear();
    const addsub::Riga r = addsub::ScriviRiga(op, addsub::Estrai(dati_.disposizioni));
    riga_.scrivi(r.testi[0], op.segno(), r.testi[1], r.testi[2]);
    // The three terms stand on labels 0, 2 and 4.
    if (dati_.casellaMobile) riga_.collocaCasella(this, Text1, 2 * r.vuoto);
    RispostaAttesa = static_cast<termini::Intero>(r.risposta);
    if (Text1->isEnabled()) Text1->setFocus();
}

// Trova un addendo, levels 1 to 4; Addizioni miste, 1 and 2. The mixed levels list
// their rules in the order of the level drawn.
Form54::Form54(const InfoScheda& i)
    : SchedaRigaOperazione(i, {&kAddendo, Solo(Valori::DieciPiuUnita), kAddendoMancante, true}) {}
Form55::Form55(const InfoScheda& i)
    : SchedaRigaOperazione(i,
                           {&kAddendo, Solo(Valori::AddendiDaUnaCifra), kAddendoMancante, true}) {}
Form56::Form56(const InfoScheda& i)
    : SchedaRigaOperazione(i,
                           {&kAddendo, Solo(Valori::DuecifrePiuUnaCifra), kSecondoAddendo, true}) {}
Form57::Form57(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kAddendo,
              {3, {Valori::DuecifrePiuUnaCifra, Valori::AddendiDaUnaCifra, Valori::DieciPiuUnita}},
              kAddendoMancante,
              true}) {}
Form58::Form58(const InfoScheda& i)
    : SchedaRigaOperazione(i,
                           {&kAddizioniMiste, Solo(Valori::DieciPiuUnita), kTermineMisto, true}) {}
Form59::Form59(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kAddizioniMiste, Solo(Valori::AddendiFinoADieci), kTermineMisto, true}) {}

// Trova il sottraendo, levels 1 to 3.
Form63::Form63(const InfoScheda& i)
    : SchedaRigaOperazione(i,
                           {&kSottraendo, Solo(Valori::RestoDieci), kSottraendoMancante, false}) {}
Form64::Form64(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kSottraendo, Solo(Valori::SottraendoDaUnaCifra), kSottraendoMancante, false}) {}
Form65::Form65(const InfoScheda& i)
    : SchedaRigaOperazione(i, {&kSottraendo,
                               {2, {Valori::SottraendoDaUnaCifra, Valori::RestoDieci}},
                               kSottraendoMancante,
                               false}) {}

// Trova il minuendo, levels 1 to 4.
Form66::Form66(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kMinuendo, Solo(Valori::MinuendoFinoAVenti), kMinuendoMancante, false}) {}
Form67::Form67(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kMinuendoScambiato, Solo(Valori::MinuendoFinoAVenti), kMinuendoMancante, false}) {}
Form68::Form68(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kMinuendo, Solo(Valori::SottrazioneFinoADieci), kMinuendoMancante, false}) {}
Form69::Form69(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kMinuendo,
              {3, {Valori::SottrazioneFinoADieci, Valori::MinuendoFinoAVenti, Valori::RestoDieci}},
              kMinuendoMancante,
              false}) {}

// Sottrazioni miste.
Form70::Form70(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kSottrazioniMiste, Solo(Valori::SottrazioneFinoADieci), kSottrazioneMista, true}) {}
