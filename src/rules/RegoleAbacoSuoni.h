#pragma once

#include <QString>

// The rules of the abacus and sound screens, apart from any widget.
namespace abacosuoni {

// Beads on one rod, and the most a tens or units counter can hold.
constexpr int kPalline = 9;

// The counter after a press with the mouse button `pulsante` (1 left, 2 right, 4
// middle): the left one adds one up to nine, any other takes one away down to zero.
int DopoPressione(int contatore, int pulsante);

struct DecineUnita {
    int decine = 0;
    int unita = 0;
    int numero() const { return 10 * decine + unita; }
    bool operator==(const DecineUnita&) const = default;
};

// A number counted out as tens while it is above nine, then as units.
DecineUnita Scomponi(int numero);

// The item of the composing abacus: the units first, then at most one ten, so it
// never asks for 20.
DecineUnita EstraiAbaco();

// A number from 0 to 20, each equally likely.
int EstraiNumero();

// The number as the decomposing screens show it: figures after four blanks, or the
// word.
QString TestoDaComporre(int numero, bool inCifre);

}  // namespace abacosuoni
