#pragma once

#include <functional>
#include <vector>

namespace finti {
class AmbienteServizi;
}
class SchedaEsercizio;

// The value below which a share q of the values lie (0.5: the median).
double Quantile(std::vector<double> v, double q);

// A pupil disk for the guided path: the pupil, settings for every exercise, and a
// result for every other one, so the progress pages draw bars of every kind.
void PreparaDischetto(finti::AmbienteServizi& amb);

// Answers an exercise as a child would, try after try, until it has given one wrong
// answer and one right one (three rounds of tries at most, "avanti" between them): on
// a typed screen a number out of range, then every number in figures and in words;
// on the others a click on each button and each picture, the numbers picked in order,
// the number built on the abacus, the tiles paired on a board, the pictures dragged.
// `primaDellaProva` runs before every answer, after what leads up to it (the number
// built); `dopo` right after each of the two answers, told which one it was.
void RispondiErrataEGiusta(SchedaEsercizio* s, const std::function<void(bool giusta)>& dopo,
                           const std::function<void()>& primaDellaProva = {});
