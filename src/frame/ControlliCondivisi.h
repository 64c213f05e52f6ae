#pragma once

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class Schermo;

// What several exercise screens share beyond the frame.

// The number made of the digits "0".."9" of a typed text, every other character
// dropped, compared exactly with the expected answer: no narrowing, and a run of
// digits too long for any count is simply wrong.
bool NumeroScrittoUguale(const QString& testo, long long atteso);

// Key code of a key as the screens know it: 13 for either Enter.
int CodiceTasto(int tastoQt);

// An instruction box that ignores every key; the focus rests there unmarked.
void CasellaConsegna(QLineEdit* casella);
void CasellaConsegna(QPlainTextEdit* casella);

// The operation row: five labels (term, operator, term, "=", term), the answer box
// over the missing term.
struct RigaOperazione {
    std::array<QLabel*, 5> etichette{};
    // Writes the row; an empty caption is the missing term.
    void scrivi(const QString& primo, const QString& operatore, const QString& secondo,
                const QString& risultato);
    // Moves the answer box onto label `indice`.
    void collocaCasella(Schermo* schermo, QLineEdit* casella, int indice) const;
};

// The result line: "a + b = _________".
QString RigaRisultato(long long a, const QString& operatore, long long b);

// A card deck letter: "a", "b" or "C".
QString MazzoCarte();
QString PercorsoCarta(const QString& mazzo, int valore);
