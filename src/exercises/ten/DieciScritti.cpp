#include "exercises/ten/DieciScritti.h"

namespace {

// The box waits right of the row until the first item moves it onto the blank.
constexpr GeometriaRiga kFormaDieci{39.75,
                                    {{{420, 700, 1140, 1380},
                                      {1560, 700, 1140, 1380},
                                      {2400, 700, 1140, 1380},
                                      {3600, 700, 1140, 1380},
                                      {4440, 705, 1380, 1380}}},
                                    {6240, 700, 1140, 1380},
                                    {5475, 2400, 1905, 1095},
                                    7800,
                                    5400};

// The missing addend after the one shown, or before it.
constexpr addsub::Disposizioni kAddendoAperto{2, {{{1, false}, {0, true}}}};

}  // namespace

Form01::Form01(const InfoScheda& i)
    : SchedaRigaOperazione(
          i, {&kFormaDieci, {1, {addsub::Valori::AddendoDiDieci}}, kAddendoAperto, true}) {}

Form05::Form05(const InfoScheda& i)
    : SchedaRigaRisultato(i, GeometriaDifferenze(), {1, {addsub::Valori::DieciMenoUnNumero}}) {}
