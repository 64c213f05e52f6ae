#pragma once

#include <QString>
#include <array>

// How the addition and subtraction screens make their items: plain draws, kept apart
// from the widgets. Each draw is one piattaforma::U(n), in the order written.
namespace addsub {

// The ways of drawing the terms of an item.
enum class Valori {
    DieciPiuUnita,          // 10 + U(11)
    SommaDaUnaCifra,        // s = U(9) + 10, then a = U(s) until both addends have one digit
    SommaDaDueCifre,        // s = U(9) + 11, then a = U(s) until a has two digits
    AddendiDaUnaCifra,      // a, b = U(10) as a pair until a + b >= 10
    DuecifrePiuUnaCifra,    // a = U(10) + 10, b = U(10) as a pair until a + b <= 20
    AddendiFinoADieci,      // a, b = U(11)
    MinuendoMenoDieci,      // m = U(10) + 10; m - 10
    MinuendoFinoAVenti,     // m = U(11) + 10; m - 10
    RestoDieci,             // m = U(11) + 10; m - (m - 10) = 10
    RestoDaUnoADieci,       // a, b = U(10) + 1 as a pair until a + b >= 10; (a + b) - a = b
    SottraendoDaUnaCifra,   // a, b = U(10) as a pair until a + b >= 10; (a + b) - b = a
    SottrazioneFinoADieci,  // a, b = U(11) as a pair until a + b >= 10; (a + b) - a = b
    AddendoDiDieci,         // a = U(10); (10 - a) + a = 10
    DieciMenoUnNumero,      // b = U(11); 10 - b
};

// first (+ or -) second = result.
struct Operazione {
    int primo = 0;
    int secondo = 0;
    int risultato = 0;
    bool meno = false;

    QString segno() const { return meno ? QStringLiteral("-") : QStringLiteral("+"); }
    // What the screens keep as the current number: the sum, or the minuend.
    int numeroCorrente() const { return meno ? primo : risultato; }
};

Operazione Estrai(Valori regola);

// The screens that mix levels draw the level first: k = U(quante) picks regole[k]
// (a level written "U(3) + 1" is k + 1 here). One level alone costs no draw.
struct Livelli {
    int quante = 1;
    std::array<Valori, 3> regole{};
};

// One level alone.
constexpr Livelli Solo(Valori regola) {
    return {.quante = 1, .regole = {regola}};
}

Operazione Estrai(const Livelli& livelli);

// Where the blank of an operation row goes: which of the three terms (0 first,
// 1 second, 2 result) is missing, and whether the two addends change places.
// Not a bool, so that it cannot take the place of the blank's index.
enum class Addendi { AlLoroPosto, Scambiati };

struct Schema {
    int vuoto = 0;
    Addendi addendi = Addendi::AlLoroPosto;
};

// The layouts a screen draws from, after its values: k = U(quante) picks schemi[k].
struct Disposizioni {
    int quante = 1;
    std::array<Schema, 3> schemi{};
};

Schema Estrai(const Disposizioni& disposizioni);

// The three terms as the row shows them, from left to right on the design, with the
// blank's caption empty; the answer is the blank's value.
struct Riga {
    std::array<QString, 3> testi;
    int vuoto = 0;
    int risposta = 0;
};

Riga ScriviRiga(const Operazione& op, const Schema& schema);

}  // namespace addsub
