/*
 * Configures the two typed ten-screens. Form01 uses a five-label row whose answer box can move,
 * with two arrangements of the open addend. Form05 uses the shared differences layout with one
 * level of values.
 */
#include "exercises/ten/DieciScritti.h"

namespace {

// The box waits right of the row until the first item moves it onto the blank.
constexpr GeometriaRiga kFormaDieci{.punti = 39.75,
                                    .etichette = {{{420, 700, 1140, 1380},
                                                   {1560, 700, 1140, 1380},
                                                   {2400, 700, 1140, 1380},
                                                   {3600, 700, 1140, 1380},
                                                   {4440, 705, 1380, 1380}}},
                                    .casella = {6240, 700, 1140, 1380},
                                    .avanti = {5475, 2400, 1905, 1095},
                                    .larghezza = 7800,
                                    .altezza = 5400};

// The missing addend after the one shown, or before it.
constexpr addsub::Disposizioni kAddendoAperto{
    .quante = 2,
    .schemi = {{{.vuoto = 1, .addendi = addsub::Addendi::AlLoroPosto},
                {.vuoto = 0, .addendi = addsub::Addendi::Scambiati}}}};

}  // namespace

// kAddendoAperto lists two schemes: the blank at index 1 with the addends in place, or the blank
// at 0 with them swapped. Only the AddendoDiDieci values are used, and casellaMobile lets the box
// leave its waiting spot at 6240.
Form01::Form01(const InfoScheda& i)
    : SchedaRigaOperazione(i, {.geometria = &kFormaDieci,
                               .livelli = addsub::Solo(addsub::Valori::AddendoDiDieci),
                               .disposizioni = kAddendoAperto,
                               .casellaMobile = true}) {}

// Only the DieciMenoUnNumero values; the row layout comes from GeometriaDifferenze.
Form05::Form05(const InfoScheda& i)
    : SchedaRigaRisultato(i, GeometriaDifferenze(),
                          addsub::Solo(addsub::Valori::DieciMenoUnNumero)) {}
