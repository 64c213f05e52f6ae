#pragma once

#include <QList>
#include <QString>
#include <optional>

// How the neighbours, comparison, ordering and figures-and-words screens make and judge
// their items: plain draws and rules, kept apart from the widgets. Each draw is one
// piattaforma::U(n), in the order written.
namespace ordine {

// Whether the screen has a left neighbour n - 1; not a bool, so it cannot stand in
// for a number of the rule.
enum class Sinistra { Assente, Presente };
// Whether a mode U(3) is drawn first: 0 both neighbours, 1 left only, 2 right only.
enum class Modi { SoloEntrambi, Estratti };

// A neighbours item: the number to type and which neighbours stand beside the box.
struct RegolaVicini {
    int quanti;  // the number is U(quanti) + primo
    int primo;   //
    Sinistra sinistra;
    int scartoDestra;  // the other label shows n + scartoDestra
    Modi modi;
};

struct DomandaVicini {
    int numero = 0;
    int modo = 0;
    int sinistra = 0;  // n - 1
    int destra = 0;    // n + scartoDestra
    bool mostraSinistra = false;
    bool mostraDestra = true;
};

DomandaVicini EstraiVicini(const RegolaVicini& regola);

// Comparison: 0 when the first is greater (">"), 1 when smaller ("<"), 2 when equal ("=").
int SceltaEsatta(int primo, int secondo);
// The choice a typed character stands for; -1 for any other character.
int SceltaDiTasto(int codice);

// A set of `quanti` different numbers from 0 to 20 in the order drawn: each U(21) is
// drawn again while it equals one drawn before.
QList<int> EstraiInsieme(int quanti);
// Whether the picks follow the order asked; equal neighbours never occur in a set.
bool OrdineGiusto(const QList<int>& scelti, bool crescente);
// The size option (the set has 3 + k numbers) for right minus wrong answers `d` at
// "avanti"; none keeps the size. Options beyond `massimo` numbers do not exist.
std::optional<int> OpzioneDimensione(int d, int massimo);

// A number from 0 to 20 whose text (with its leading blank) differs from `mostrato`.
int EstraiDiverso(const QString& mostrato);

}  // namespace ordine
