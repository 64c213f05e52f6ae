/*
 * Implements the picture screens of tens and units. The figure helpers pick the file of a picture,
 * judge a click while decomposing, draw a composing item and lay out the two framed places.
 * SchedaScomponiFigure shows a number and expects the ten picture first for numbers from 11, then
 * the units picture; each right step copies that picture into its place, and a finished answer
 * disables the eleven pictures until Avanti. SchedaComponiFigure shows a ten picture or an empty
 * place beside a units picture and checks the typed answer against NumeroCorrente through Attesa.
 * The Form classes only choose cards or symbols and figures or words.
 */
#include "exercises/tens_units/SchedaFigure.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Servizi.h"
#include "rules/NumeroInLettere.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"
#include "shared/Palette.h"

using figure::Tipo;

namespace figure {

QString Percorso(Tipo tipo, const QString& mazzo, int valore) {
    // Symbols ignore the deck and take the value's digits as the file name in the symbols folder
    // of the program.
    if (tipo == Tipo::Carte) return PercorsoCarta(mazzo, valore);
    return piattaforma::PercorsoProgramma(QStringLiteral("\\immagini\\simboli\\") +
                                          termini::CifreNumero(valore) + QStringLiteral(".jpg"));
}

// For 14: a click on picture 10 gives Decina; the caller then leaves 4, and a click on picture 4
// gives Esatto. For 10 itself corrente is below 11, so picture 10 is the whole answer.
Passo PassoScomposizione(int corrente, int indice) {
    if (corrente >= 11) return indice == 10 ? Passo::Decina : Passo::Errato;
    return indice == corrente ? Passo::Esatto : Passo::Errato;
}

Composizione EstraiComposizione(Tipo tipo) {
    Composizione c;
    if (tipo == Tipo::Carte) {
        c.mazzo = MazzoCarte();
        // Tens and units are drawn apart for cards, so 10 may appear as an empty place beside card
        // 10, and 20 as card 10 in both places.
        c.decine = piattaforma::U(2);
        c.unita = piattaforma::U(11);
    } else {
        c.decine = piattaforma::U(2);
        // Under an empty tens place the units stop at 9, so a drawn 10 comes only from the ten and
        // 0.
        c.unita = piattaforma::U(c.decine == 0 ? 10 : 11);
    }
    return c;
}

// Both places get the same size, 1575 by 2055 twips; only their top left corners differ.
std::array<Figura*, 2> PostiDecineUnita(Schermo* schermo, QPointF decine, QPointF unita) {
    std::array<Figura*, 2> posti{};
    const QPointF angoli[2] = {decine, unita};
    for (int i = 0; i < 2; ++i) {
        posti[i] = schermo->immagine(QStringLiteral("Image1(%1)").arg(i),
                                     {angoli[i].x(), angoli[i].y(), 1575, 2055});
        posti[i]->setFrameShape(QFrame::Box);
        posti[i]->setLineWidth(1);
    }
    return posti;
}

}  // namespace figure

namespace {

// Where the decomposing screens put their controls: the eleven pictures in three rows
// on the left, the number, the two places and "avanti" on the right.
struct GeometriaScomponi {
    int larghezza;
    int altezza;
    QRectF numero;
    double punti;
    QPointF figure;  // the top left of the picture 0
    QPointF decine;
    QPointF unita;
    QRectF avanti;
};

// The number in figures: a square box above the places.
constexpr GeometriaScomponi kInCifre{.larghezza = 10080,
                                     .altezza = 7200,
                                     .numero = {6443, 240, 1815, 1575},
                                     .punti = 48,
                                     .figure = {240, 240},
                                     .decine = {5723, 2055},
                                     .unita = {7403, 2055},
                                     .avanti = {6398, 4350, 1905, 1095}};
// The number in words: a wide box across the top.
constexpr GeometriaScomponi kInLettere{.larghezza = 10080,
                                       .altezza = 7800,
                                       .numero = {2152, 240, 5775, 855},
                                       .punti = 26.25,
                                       .figure = {240, 1335},
                                       .decine = {5723, 1335},
                                       .unita = {7403, 1335},
                                       .avanti = {6398, 3630, 1905, 1095}};

constexpr double kLarghezzaFigura = 975;
constexpr double kAltezzaFigura = 1335;
constexpr double kSpazio = 120;

// Figures and words differ in height, in the size of the number box and in where the pictures
// start.
const GeometriaScomponi& geometria(SchedaScomponiFigure::Numero numero) {
    return numero == SchedaScomponiFigure::Numero::InCifre ? kInCifre : kInLettere;
}

// The pictures read like a page: 0 to 3, 4 to 7, 8 to 10.
QRectF postoFigura(QPointF origine, int valore) {
    // Value 9 gives row 2, column 1: x = origin + 1095, y = origin + 2 * 1455 = origin + 2910.
    const int riga = valore / 4;
    const int colonna = valore % 4;
    return {origine.x() + colonna * (kLarghezzaFigura + kSpazio),
            origine.y() + riga * (kAltezzaFigura + kSpazio), kLarghezzaFigura, kAltezzaFigura};
}

}  // namespace

// No pictures are loaded here: symbols are loaded once in PreparaScheda, cards anew for each item.
SchedaScomponiFigure::SchedaScomponiFigure(const InfoScheda& info, Tipo tipo, Numero numero)
    : SchedaEsercizio(info, geometria(numero).larghezza, geometria(numero).altezza),
      tipo_(tipo),
      numero_(numero) {
    const GeometriaScomponi& g = geometria(numero);
    Label3 = etichetta(QStringLiteral("Label3"), QStringLiteral("Label3"), g.numero, kArial,
                       g.punti, true, Allinea::Centro);
    // A white box of its own, not the screen's colour.
    Label3->setAttribute(Qt::WA_TranslucentBackground, false);
    Label3->setAttribute(Qt::WA_NoSystemBackground, false);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFrameShape(QFrame::Box);
    controlli::ImpostaSfondo(Label3, kBianco);

    // The array index is the value the picture shows, and collegaIndici hands that same index to
    // Image2_Click.
    for (int i = 0; i <= 10; ++i) {
        Image2[i] = immagine(QStringLiteral("Image2(%1)").arg(i), postoFigura(g.figure, i));
        Image2[i]->setCursor(controlli::CursorePersonale());
    }
    collegaIndici(QList<Figura*>(Image2.begin(), Image2.end()), &Figura::clic,
                  [this](int i) { Image2_Click(i); });
    Image1 = figure::PostiDecineUnita(this, g.decine, g.unita);

    colloca(BottoneAvanti, g.avanti);
    BottoneAvanti->setCursor(controlli::CursorePersonale());
}

void SchedaScomponiFigure::PreparaScheda() {
    // The symbols stay for every item.
    if (tipo_ != Tipo::Simboli) return;
    QList<std::pair<QLabel*, QString>> simboli;
    for (int i = 0; i <= 10; ++i) simboli.append({Image2[i], figure::Percorso(tipo_, {}, i)});
    controlli::CaricaImmagini(simboli);
}

void SchedaScomponiFigure::NuovaDomanda() {
    // Each item takes a new deck and reloads all eleven pictures from it, so the places and the
    // pictures always match.
    if (tipo_ == Tipo::Carte) {
        const QString mazzo = MazzoCarte();
        QList<std::pair<QLabel*, QString>> carte;
        for (int i = 0; i <= 10; ++i) carte.append({Image2[i], figure::Percorso(tipo_, mazzo, i)});
        controlli::CaricaImmagini(carte);
    }
    auto& s = Stato();
    // A number from 0 to 20, written in figures or in words by the layout chosen in the
    // constructor.
    s.NumeroCorrente = static_cast<termini::Intero>(piattaforma::U(21));
    Label3->setText(numero_ == Numero::InCifre ? termini::CifreNumero(s.NumeroCorrente)
                                               : NumeroInLettere(s.NumeroCorrente));
    // Both places are emptied so nothing of the last answer is left.
    controlli::CaricaImmagine(Image1[0], {});
    controlli::CaricaImmagine(Image1[1], {});
}

void SchedaScomponiFigure::Image2_Click(int indice) {
    auto& s = Stato();
    switch (figure::PassoScomposizione(s.NumeroCorrente, indice)) {
        case figure::Passo::Decina:
            // Halfway: the friendly face, but nothing counted and nothing played.
            ComandoIconaSi->setVisible(true);
            ComandoIconaNo->setVisible(false);
            CopiaImmagine(Image1[0], Image2[10]);
            // NumeroCorrente now holds only the units still to click: 17 becomes 7, and a second
            // click on picture 10 is then Errato because 7 is below 11.
            s.NumeroCorrente = static_cast<termini::Intero>(s.NumeroCorrente - 10);
            break;
        case figure::Passo::Esatto:
            SegnaEsatto();
            CopiaImmagine(Image1[1], Image2[indice]);
            // The pictures stay disabled until Avanti, so further clicks cannot change the
            // finished places.
            abilitaFigure(false);
            BottoneAvanti->setEnabled(true);
            BottoneAvanti->setFocus();
            break;
        case figure::Passo::Errato:
            // A wrong click changes neither the places nor NumeroCorrente, so the child can keep
            // trying.
            SegnaErrato();
            break;
    }
}

// Pictures come back before the next item, whose NuovaDomanda empties the places.
void SchedaScomponiFigure::Avanti() {
    BottoneAvanti->setEnabled(false);
    abilitaFigure(true);
    ProssimaDomanda();
}

void SchedaScomponiFigure::abilitaFigure(bool abilitate) {
    for (Figura* f : Image2) f->setEnabled(abilitate);
}

namespace {

// Where the composing screens put the box and "avanti", under the two pictures.
struct GeometriaComponi {
    QRectF casella;
    double punti;
    QRectF avanti;
};
// The figure layout has a tall box with large type and "avanti" beside it; the word layout has a
// wide, short box with "avanti" under it.
constexpr GeometriaComponi kScrittoInCifre{
    .casella = {3240, 2640, 2775, 1815}, .punti = 72, .avanti = {6720, 3000, 1905, 1095}};
constexpr GeometriaComponi kScrittoInLettere{
    .casella = {960, 2640, 7335, 780}, .punti = 27.75, .avanti = {3675, 3660, 1905, 1095}};

}  // namespace

SchedaComponiFigure::SchedaComponiFigure(const InfoScheda& info, Tipo tipo,
                                         RegolaScritta::Confronto confronto)
    : SchedaScritta(info, 9600, 6600,
                    RegolaScritta{.tasto = RegolaScritta::Tasto::Rilascio,
                                  .confronto = confronto,
                                  .fuocoAvanti = true}),
      tipo_(tipo) {
    // The layout follows the comparison: word answers get the wide box, every other comparison the
    // figure box.
    const GeometriaComponi& g =
        confronto == RegolaScritta::Confronto::Parola ? kScrittoInLettere : kScrittoInCifre;
    // The two places sit side by side near the top, over the answer box.
    Image1 = figure::PostiDecineUnita(this, {3000, 360}, {4680, 360});
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), g.casella, kArial, g.punti);
    // The box shows its own name until the first NuovaDomanda empties it.
    Text1->setText(QStringLiteral("Text1"));
    colloca(BottoneAvanti, g.avanti);
    BottoneAvanti->setCursor(controlli::CursorePersonale());
}

// The expected answer is the drawn number, not what the pictures read.
long long SchedaComponiFigure::Attesa() const {
    return Stato().NumeroCorrente;
}

void SchedaComponiFigure::NuovaDomanda() {
    const figure::Composizione c = figure::EstraiComposizione(tipo_);
    // An empty path leaves the tens place blank; with tens 1 and units 3 the places show picture
    // 10 and picture 3, and the number is 13.
    controlli::CaricaImmagini(
        {{Image1[0], c.decine == 1 ? figure::Percorso(tipo_, c.mazzo, 10) : QString()},
         {Image1[1], figure::Percorso(tipo_, c.mazzo, c.unita)}});
    Stato().NumeroCorrente = static_cast<termini::Intero>(c.numero());
    // Emptied but not focused: after "avanti" the focus is where Qt left it.
    Text1->clear();
}

using C = RegolaScritta::Confronto;
// Forms 10, 11, 14 and 15 decompose; 20, 21, 24 and 25 compose, answered in figures by the initial
// value or in words.
Form10::Form10(const InfoScheda& i) : SchedaScomponiFigure(i, Tipo::Carte, Numero::InCifre) {}
Form11::Form11(const InfoScheda& i) : SchedaScomponiFigure(i, Tipo::Simboli, Numero::InCifre) {}
Form14::Form14(const InfoScheda& i) : SchedaScomponiFigure(i, Tipo::Carte, Numero::InLettere) {}
Form15::Form15(const InfoScheda& i) : SchedaScomponiFigure(i, Tipo::Simboli, Numero::InLettere) {}
Form20::Form20(const InfoScheda& i) : SchedaComponiFigure(i, Tipo::Carte, C::ValoreIniziale) {}
Form21::Form21(const InfoScheda& i) : SchedaComponiFigure(i, Tipo::Simboli, C::ValoreIniziale) {}
Form24::Form24(const InfoScheda& i) : SchedaComponiFigure(i, Tipo::Carte, C::Parola) {}
Form25::Form25(const InfoScheda& i) : SchedaComponiFigure(i, Tipo::Simboli, C::Parola) {}
