/*
 * Shows one large card from a deck, and the child clicks, among eleven small cards of the same
 * deck, the one making ten with it. NuovaDomanda stores the drawn card number in the shared state
 * and loads all thirteen pictures in one call. Image2_Click compares the clicked index with 10
 * minus that number. A right click copies the chosen card into the second large card and enables
 * "avanti".
 */
#include "exercises/ten/Form00.h"

#include <QLabel>
#include <QPushButton>

#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Servizi.h"
#include "rules/StatoCondiviso.h"

namespace {

constexpr int kLarghezzaForm00 = 9600;
constexpr int kAltezzaForm00 = 7200;

// The eleven cards in reading order: 0 to 3, 4 to 7, 8 to 10.
QRectF PostoCarta(int i) {
    // Four cards per row; for example i = 9 gives row 2, column 1, so left 360 + 1095 = 1455 and
    // top 2535 + 2 * 1440 = 5415.
    const int riga = i / 4;
    const int colonna = i % 4;
    return {360.0 + colonna * 1095.0, 2535.0 + riga * 1440.0, 975, 1335};
}

Figura* Carta(Schermo* s, const QString& nome, QRectF twips) {
    Figura* f = s->immagine(nome, twips);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    return f;
}

}  // namespace

Form00::Form00(const InfoScheda& info) : SchedaEsercizio(info, kLarghezzaForm00, kAltezzaForm00) {
    // The two large cards over the middle of the eleven.
    Image1[0] = Carta(this, QStringLiteral("Image1(0)"), {765, 240, 1575, 2055});
    Image1[1] = Carta(this, QStringLiteral("Image1(1)"), {2640, 240, 1575, 2055});
    QList<Figura*> carte;
    for (int i = 0; i < 11; ++i) {
        Image2[static_cast<size_t>(i)] =
            Carta(this, QStringLiteral("Image2(%1)").arg(i), PostoCarta(i));
        Image2[static_cast<size_t>(i)]->setCursor(controlli::CursorePersonale());
        carte.append(Image2[static_cast<size_t>(i)]);
    }
    // The list's order matches Image2, so the index of a click is the card's index.
    collegaIndici(carte, &Figura::clic, [this](int i) { Image2_Click(i); });

    // The frame's controls in a column right of the cards.
    colloca(BottoneAvanti, {6360, 1200, 1905, 1095});
    collocaContatori(5400, 6840, 3480, {8280, 3480});
}

void Form00::NuovaDomanda() {
    const QString mazzo = MazzoCarte();
    auto& s = Stato();
    s.NumeroCorrente = static_cast<termini::Intero>(piattaforma::U(11));
    QList<std::pair<QLabel*, QString>> carte;
    for (int i = 0; i < 11; ++i)
        carte.append({Image2[static_cast<size_t>(i)], PercorsoCarta(mazzo, i)});
    // The first large card shows card NumeroCorrente of the same deck; the empty path clears the
    // second one from the previous question.
    carte.append({Image1[0], PercorsoCarta(mazzo, s.NumeroCorrente)});
    carte.append({Image1[1], QString()});
    controlli::CaricaImmagini(carte);
}

void Form00::Image2_Click(int indice) {
    // The cards stay clickable after the right one: every click is judged.
    if (indice == 10 - Stato().NumeroCorrente) {
        SegnaEsatto();
        // The clicked card's picture fills the second large card beside the shown one.
        CopiaImmagine(Image1[1], Image2[static_cast<size_t>(indice)]);
        BottoneAvanti->setEnabled(true);
        BottoneAvanti->setFocus();
    } else {
        SegnaErrato();
    }
}
