#pragma once

#include <QRectF>
#include <QSizeF>
#include <array>

#include "frame/SchedaEsercizio.h"

class QLabel;
class QPushButton;
class QWidget;
class Trascinamento;

// Where a board's tiles and slots stand, and what they are.
struct DatiTabellone {
    bool carte;             // card pictures; else number tiles
    const char* nomePezzi;  // "Image1" or "Label7"
    const char* nomeSlot;   // "Image2" or "Label6"
    QSizeF pezzo;           // twips
    double altoPezzi;       // top of the row
    std::array<double, 6> sinistraSlot;
    QSizeF slot;
    double altoSlot;
    double altoDidascalie;  // Label4
};

// The pairs-of-ten boards: three boxes of two slots, six tiles below them (playing
// cards on one board, number tiles on the other) that make three pairs of ten. A tile
// dragged into a slot stays there when it is the first of its box or makes ten with
// the other; "Ricomincia" sends every tile back.
class SchedaTabellone : public SchedaEsercizio {
    Q_OBJECT
  public:
    // A tile dropped on slot `slot` (Image2_DragDrop, Label6_DragDrop).
    void Slot_DragDrop(int slot, QWidget* pezzo);
    void Bot_ricomincia_Click();
    // Lays the six tiles out along the row in random order.
    void ScombiccheraPosti();

    // The tag a tile or a slot carries: the board's bookkeeping.
    static QString Tag(const QWidget* w);

    std::array<QLabel*, 6> Pezzi{};
    std::array<QLabel*, 6> Posti{};
    std::array<QLabel*, 3> Label4{};
    QLabel* Label5;
    QLabel* Label3 = nullptr;  // the number to make, on the tile board
    QPushButton* Bot_ricomincia;
    Trascinamento* trascinamento;
    termini::Intero CoppieFormate = 0;

  protected:
    SchedaTabellone(const InfoScheda& info, const DatiTabellone& dati);
    void Avanti() override;

  private:
    void NuovaDomanda() override;
    // A card is added to `carte`, to be loaded with the others.
    void Mostra(QLabel* pezzo, int valore, const QString& mazzo,
                QList<std::pair<QLabel*, QString>>& carte);
    // Moves the picture (or caption) from one control to another, leaving the first empty.
    void Sposta(QLabel* da, QLabel* verso) const;
    void Svuota(QLabel* l) const;

    DatiTabellone dati_;
};

// Componi il 10 - 1: the tiles are playing cards.
class Form03 final : public SchedaTabellone {
    Q_OBJECT
  public:
    explicit Form03(const InfoScheda& info);
};

// Componi il 10 - 2: the tiles are number tiles.
class Form04 final : public SchedaTabellone {
    Q_OBJECT
  public:
    explicit Form04(const InfoScheda& info);
};
