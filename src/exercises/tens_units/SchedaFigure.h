#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <array>

#include "frame/SchedaEsercizio.h"
#include "frame/SchedaScritta.h"

class Figura;
class QLabel;
class QLineEdit;
class Schermo;

// The picture screens of tens and units: a number is built from the pictures of a ten
// and of its units, or read from them. Cards come in three decks, symbols in one.
namespace figure {

enum class Tipo { Carte, Simboli };

// The picture of a value 0..10: a card of the deck, or a symbol (deck ignored).
QString Percorso(Tipo tipo, const QString& mazzo, int valore);

// What a click on the picture `indice` does while `corrente` is still to be built.
enum class Passo {
    Decina,  // the ten of a number above 10: it goes into the tens place
    Esatto,  // the units left: the number is built
    Errato,
};
Passo PassoScomposizione(int corrente, int indice);

// One item to compose: the tens (0 or 1), the units and, for cards, the deck.
struct Composizione {
    QString mazzo;
    int decine = 0;
    int unita = 0;
    int numero() const { return 10 * decine + unita; }
};
// Draws an item in the order the screens draw it. Cards: deck, tens, units 0..10.
// Symbols: tens, then units 0..9 under an empty tens place and 0..10 under the ten, so
// 10 is always shown as the ten and 0.
Composizione EstraiComposizione(Tipo tipo);

// The tens place (left) and the units place (right), each in a thin frame so an empty
// place still shows where it is; "Image1(0)" and "Image1(1)".
std::array<Figura*, 2> PostiDecineUnita(Schermo* schermo, QPointF decine, QPointF unita);

}  // namespace figure

// A number in figures or in words, built by clicking first the picture of ten (above
// 10) and then the picture of the units.
class SchedaScomponiFigure : public SchedaEsercizio {
    Q_OBJECT
  public:
    enum class Numero { InCifre, InLettere };

    void Image2_Click(int indice);

    QLabel* Label3;
    std::array<Figura*, 11> Image2{};
    std::array<Figura*, 2> Image1{};

  protected:
    SchedaScomponiFigure(const InfoScheda& info, figure::Tipo tipo, Numero numero);
    void PreparaScheda() override;
    void Avanti() override;

  private:
    void NuovaDomanda() override;
    void abilitaFigure(bool abilitate);

    figure::Tipo tipo_;
    Numero numero_;
};

// A number shown as the picture of its ten (or an empty place) and of its units, typed
// in figures or in words.
class SchedaComponiFigure : public SchedaScritta {
    Q_OBJECT
  public:
    std::array<Figura*, 2> Image1{};
    QLineEdit* Text1;

  protected:
    SchedaComponiFigure(const InfoScheda& info, figure::Tipo tipo,
                        RegolaScritta::Confronto confronto);
    long long Attesa() const override;

  private:
    void NuovaDomanda() override;

    figure::Tipo tipo_;
};

// Scomponi: cards or symbols, the number in figures or in words.
class Form10 final : public SchedaScomponiFigure {
    Q_OBJECT
  public:
    explicit Form10(const InfoScheda& info);
};
class Form11 final : public SchedaScomponiFigure {
    Q_OBJECT
  public:
    explicit Form11(const InfoScheda& info);
};
class Form14 final : public SchedaScomponiFigure {
    Q_OBJECT
  public:
    explicit Form14(const InfoScheda& info);
};
class Form15 final : public SchedaScomponiFigure {
    Q_OBJECT
  public:
    explicit Form15(const InfoScheda& info);
};

// Componi: cards or symbols, the answer in figures or in words.
class Form20 final : public SchedaComponiFigure {
    Q_OBJECT
  public:
    explicit Form20(const InfoScheda& info);
};
class Form21 final : public SchedaComponiFigure {
    Q_OBJECT
  public:
    explicit Form21(const InfoScheda& info);
};
class Form24 final : public SchedaComponiFigure {
    Q_OBJECT
  public:
    explicit Form24(const InfoScheda& info);
};
class Form25 final : public SchedaComponiFigure {
    Q_OBJECT
  public:
    explicit Form25(const InfoScheda& info);
};
