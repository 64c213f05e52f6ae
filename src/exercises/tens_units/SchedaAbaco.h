#pragma once

#include <QWidget>
#include <array>

#include "exercises/tens_units/SchedaAbacoSuoni.h"
#include "frame/SchedaScritta.h"
#include "rules/RegoleAbacoSuoni.h"

class QLineEdit;
class Schermo;

// A bead: a filled circle as wide as the smaller side of its place.
class Pallina : public QWidget {
  public:
    Pallina(QWidget* genitore, uint32_t bgr);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QColor colore_;
};

// Where the rods stand and where the lowest bead sits.
struct GeometriaAbaco {
    double cimaDecine;   // top of the tens rod
    double cimaUnita;    // top of the units rod
    double piede;        // foot of both rods
    double basePalline;  // top of bead 0; each bead above stands 450 twips higher
};

// Two rods, tens on the left in red and units on the right in blue, nine beads each,
// filled from the bottom.
class Abaco {
  public:
    Abaco(Schermo* schermo, const GeometriaAbaco& g);
    // Bead k of a rod is seen exactly when k is below that rod's count.
    void mostra(int decine, int unita);

    std::array<QWidget*, 2> FiloAbaco;  // tens rod, units rod
    std::array<Pallina*, abacosuoni::kPalline> pal_da;
    std::array<Pallina*, abacosuoni::kPalline> pal_u;
};

// Decomposing on the abacus: the child puts the beads of the number on the rods.
class SchedaAbacoScomponi : public SchedaAbacoSuoni {
    Q_OBJECT
  public:
    QLabel* Label3;
    Abaco abaco;

  protected:
    SchedaAbacoScomponi(const InfoScheda& info, const DisegnoScomponi& disegno);
    void Bot_da_MouseDown(int pulsante) override;
    void Bot_u_MouseDown(int pulsante) override;
    void MostraContatori() override;
};

class Form12 final : public SchedaAbacoScomponi {
    Q_OBJECT
  public:
    explicit Form12(const InfoScheda& info);
};
class Form16 final : public SchedaAbacoScomponi {
    Q_OBJECT
  public:
    explicit Form16(const InfoScheda& info);
};

// Where the composing abacus puts its answer box and "avanti".
struct DisegnoComponi {
    QRectF casella;
    double punti;
    QRectF avanti;
    RegolaScritta::Confronto confronto;
};

// Composing from the abacus: the beads show a number and the child types it.
class SchedaAbacoComponi : public SchedaScritta {
    Q_OBJECT
  public:
    QLineEdit* Text1;
    Abaco abaco;
    termini::Intero QuanteDecine = 0;
    termini::Intero QuanteUnita = 0;

  protected:
    SchedaAbacoComponi(const InfoScheda& info, const DisegnoComponi& disegno);
    void PreparaScheda() override;
    long long Attesa() const override;

  private:
    void NuovaDomanda() override;
};

class Form22 final : public SchedaAbacoComponi {
    Q_OBJECT
  public:
    explicit Form22(const InfoScheda& info);
};
class Form26 final : public SchedaAbacoComponi {
    Q_OBJECT
  public:
    explicit Form26(const InfoScheda& info);
};
