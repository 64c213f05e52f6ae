#pragma once

#include <QString>
#include <array>

// How the number-ten screens make their items and judge a board: plain draws and
// rules, kept apart from the widgets. Each draw is one piattaforma::U(n), in the
// order written.
namespace dieci {

// U(quanti) + base, drawn again while it gives `precedente`: the same item never
// comes twice in a row.
int EstraiDiverso(int quanti, int base, int precedente);

// The three values of a board, one per pair: x = U(somma + 1), then y = U(11) until it
// differs from x, then z = U(11) until it differs from both. Only the three drawn
// values differ; a partner may equal another value.
std::array<int, 3> EstraiCoppie(int somma);

// The places of the six tiles of a board (0 to 5, left to right): for each place in
// turn a tile k = U(6) is drawn, and while k already has a place the next one is
// taken, from 5 back to 0. Returns the place of each tile.
std::array<int, 6> ScombiccheraPosti();

// The left edge of a place in the row, in twips.
constexpr double SinistraPosto(int posto) {
    return posto * 1500.0 + 120.0;
}

// The tags that keep a board's bookkeeping.
inline const QString kVuota = QStringLiteral("Vuota");
// The tag of a tile placed in slot `slot`: "Messa nel" and the number's text.
QString MessaNel(int slot);

// What a drop of a tile on an empty slot does, by the partner slot's tag and the
// tile's tag (its value's digits).
enum class Esito {
    Primo,     // the partner is empty: the tile stays
    Coppia,    // the two make the sum: the tile stays and the box closes
    Sbagliata  // they don't: nothing moves, one wrong answer
};
Esito GiudicaRilascio(const QString& tagCompagno, const QString& tagPezzo, int somma);

// The caption of a full box: always the left slot's value first.
QString DidascaliaCoppia(const QString& tagSinistra, const QString& tagDestra, int somma);

// The slot that pairs with `slot` in its box.
constexpr int Compagno(int slot) {
    return slot ^ 1;
}

}  // namespace dieci
