#pragma once

#include <array>

#include "frame/SchedaEsercizio.h"

class Figura;

// Forma n.10 - carte: one card is shown; the child clicks, among the eleven cards of
// the same deck, the one that makes ten with it.
class Form00 final : public SchedaEsercizio {
    Q_OBJECT
  public:
    explicit Form00(const InfoScheda& info);

    void Image2_Click(int indice);

    std::array<Figura*, 2> Image1{};
    std::array<Figura*, 11> Image2{};

  private:
    void NuovaDomanda() override;
};
