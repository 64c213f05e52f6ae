#pragma once

#include "frame/SchedaEsercizio.h"
#include "rules/SerieNumeri.h"

// The screens that hand out numbers in series onto a row of places: the next number
// comes right after each right answer, a new series on "avanti", and the guided end
// is tested only after a right answer that does not end a series.
class SchedaSerie : public SchedaEsercizio {
    Q_OBJECT
  public:
    // Counts the number just placed, then ends the series, ends the guided exercise
    // or shows the next number.
    void AltroNumero();

    const serie::SerieNumeri& serie() const { return serie_; }

  protected:
    SchedaSerie(const InfoScheda& info, int larghezzaTela, int altezzaTela, serie::Regola regola);

    // The answer on place `indice`: the screen's own steps after a right one come
    // from PostoEsatto, before AltroNumero.
    void ProvaPosto(int indice);

    // The row as a new series finds it: every place free, the red marks set.
    virtual void MostraFila() = 0;
    virtual void MostraNumero() = 0;
    virtual void PostoEsatto(int indice) = 0;
    virtual void FineSerie() = 0;

  private:
    void PreparaScheda() override;
    void NuovaDomanda() override;
    void Avanti() override;

    serie::SerieNumeri serie_;
};
