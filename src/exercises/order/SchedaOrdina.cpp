/*
 * Builds the ordering screens, with a column of number buttons (ComandoNumero) and beside each a
 * white label (EtNumero). NuovaDomanda draws QuantiNumeri numbers onto the buttons. Each click
 * moves a number into the next free label and records it in OrdineScelto. After the last click,
 * ControllaOrdine checks that order against verso_.crescente; a wrong order, or Ricomincia, puts
 * the same numbers back on the buttons. Avanti may change QuantiNumeri, up to verso_.massimo, from
 * the difference between right and wrong answers before the next item.
 */
#include "exercises/order/SchedaOrdina.h"

#include <QLabel>
#include <QPushButton>

#include "exercises/order/ControlliOrdine.h"
#include "platform/Controlli.h"
#include "rules/RegoleConfrontoOrdine.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"
#include "shared/Palette.h"

namespace {

// Row i has its top at 120 + 600 × i, so row 5 starts at 3120; buttons and labels share these
// rows.
constexpr double kPassoPulsanti = 600;

}  // namespace

SchedaOrdina::SchedaOrdina(const InfoScheda& info, const Verso& verso)
    : SchedaEsercizio(info, 9000, 7200), verso_(verso) {
    // The caption is empty; a title left empty would bring the program's name back.
    setWindowTitle(QStringLiteral(" "));
    for (size_t i = 0; i < ComandoNumero.size(); ++i) {
        const double alto = 120 + kPassoPulsanti * static_cast<double>(i);
        ComandoNumero[i] = pulsante(QStringLiteral("ComandoNumero(%1)").arg(i), QStringLiteral("1"),
                                    {120, alto, 2775, 500}, kArial, 18);
        // The buttons are grey; the labels beside them are white.
        controlli::ImpostaSfondo(ComandoNumero[i], kGrigio);
        EtNumero[i] = EtichettaBianca(this, QStringLiteral("EtNumero(%1)").arg(i), QString(),
                                      {4440, alto, 1935, 500}, 18, false);
        // A label is shown only once a number has been chosen into it.
        EtNumero[i]->hide();
    }
    // Each button's click calls ComandoNumero_Click with its index.
    collegaIndici(QList<QPushButton*>(ComandoNumero.begin(), ComandoNumero.end()),
                  &QPushButton::clicked, [this](int i) { ComandoNumero_Click(i); });

    Label3 = etichetta(QStringLiteral("Label3"), QStringLiteral("Label3"), {120, 4920, 8535, 435},
                       kArial, 14.25, true, Allinea::Sinistra);
    // An opaque bar: its colour is set at the start.
    Label3->setAttribute(Qt::WA_TranslucentBackground, false);
    Label3->setAttribute(Qt::WA_NoSystemBackground, false);
    Label3->setFrameShape(QFrame::Box);
    Label3->setFrameShadow(QFrame::Plain);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    BottoneRicomincia = pulsante(QStringLiteral("BottoneRicomincia"), QStringLiteral("&Ricomincia"),
                                 {3360, 5640, 1800, 735}, kArial, 14.25);
    controlli::ImpostaSfondo(BottoneRicomincia, kGrigio);
    connect(BottoneRicomincia, &QPushButton::clicked, this, &SchedaOrdina::BottoneRicomincia_Click);
    colloca(BottoneAvanti, {5340, 5640, 1905, 1095});
}

void SchedaOrdina::PreparaScheda() {
    // The set this size would make is never seen: the first item makes the real one.
    Option3D1_Click(0);
    // The instruction is built from the UTF-8 bytes in verso_, and the bar takes verso_'s colour.
    Label3->setText(QString::fromUtf8(verso_.consegna));
    controlli::ImpostaSfondo(Label3, verso_.colore);
    // The buttons stay hidden until NuovaDomanda shows as many as the item needs.
    for (QPushButton* b : ComandoNumero) b->hide();
}

void SchedaOrdina::Option3D1_Click(int k) {
    // The option index is an offset from three: k = 0 gives 3 numbers, k = 2 gives 5.
    QuantiNumeri = static_cast<termini::Intero>(3 + k);
}

void SchedaOrdina::NuovaDomanda() {
    BottoneRicomincia->setEnabled(true);
    BottoneRicomincia->setFocus();
    // The count of chosen numbers and the chosen order are reset before anything is shown.
    NumeriScelti = 0;
    OrdineScelto.fill(0);
    // Every row is hidden first; RimettiInsieme then shows only the first QuantiNumeri buttons, so
    // rows left over from a larger set stay hidden.
    for (size_t i = 0; i < EtNumero.size(); ++i) {
        EtNumero[i]->hide();
        ComandoNumero[i]->hide();
    }
    const QList<int> insieme = ordine::EstraiInsieme(QuantiNumeri);
    for (int k = 0; k < insieme.size(); ++k)
        NumeriDaOrdinare[static_cast<size_t>(k)] = static_cast<termini::Intero>(insieme[k]);
    RimettiInsieme();
}

// Clicking clears a button's text, so the text is rewritten from NumeriDaOrdinare. OrdineScelto is
// left as it is because NumeriScelti = 0 means each slot is written again before it is read.
void SchedaOrdina::RimettiInsieme() {
    NumeriScelti = 0;
    for (QLabel* e : EtNumero) e->hide();
    for (int i = 0; i < QuantiNumeri; ++i) {
        QPushButton* b = ComandoNumero[static_cast<size_t>(i)];
        b->show();
        b->setText(termini::CifreNumero(NumeriDaOrdinare[static_cast<size_t>(i)]));
        b->setEnabled(true);
    }
}

void SchedaOrdina::ComandoNumero_Click(int i) {
    const auto indice = static_cast<size_t>(i);
    // The next free slot is the number of choices made so far; with three numbers, clicking button
    // 1 first puts NumeriDaOrdinare[1] into OrdineScelto[0] and EtNumero[0].
    const auto posto = static_cast<size_t>(NumeriScelti);
    OrdineScelto[posto] = NumeriDaOrdinare[indice];
    ComandoNumero[indice]->setEnabled(false);
    EtNumero[posto]->show();
    // The label takes the button's text before the button is cleared; in the other order the label
    // would show nothing.
    EtNumero[posto]->setText(ComandoNumero[indice]->text());
    ComandoNumero[indice]->setText(QString());
    NumeriScelti = static_cast<termini::Intero>(NumeriScelti + 1);
    if (NumeriScelti == QuantiNumeri) ControllaOrdine();
}

void SchedaOrdina::ControllaOrdine() {
    QList<int> scelti;
    // Only the slots filled for this attempt are checked, not the whole array.
    for (int k = 0; k < NumeriScelti; ++k) scelti.append(OrdineScelto[static_cast<size_t>(k)]);
    if (!ordine::OrdineGiusto(scelti, verso_.crescente)) {
        RifiutaOrdine();
        return;
    }
    SegnaEsatto();
    // After a right order, Ricomincia is disabled so the answer cannot be undone before "avanti".
    BottoneRicomincia->setEnabled(false);
    BottoneAvanti->setEnabled(true);
    BottoneAvanti->setFocus();
}

void SchedaOrdina::RifiutaOrdine() {
    RimettiInsieme();
    SegnaErrato();
}

void SchedaOrdina::BottoneRicomincia_Click() {
    RimettiInsieme();
}

void SchedaOrdina::Avanti() {
    // Rights minus wrongs, saturated to 16 bits; 7 right and 2 wrong give 5.
    const int d =
        termini::Satura16(static_cast<long long>(Stato().QuantiEsatti) - Stato().QuantiErrati);
    // When OpzioneDimensione gives no option, the set size stays as it was.
    if (const auto k = ordine::OpzioneDimensione(d, verso_.massimo)) Option3D1_Click(*k);
    // When ControllaCompletamento returns true, no next item is prepared.
    if (ControllaCompletamento()) return;
    ProssimaDomanda();
    BottoneAvanti->setEnabled(false);
}

// Increasing order, up to the size option allowed by massimo 6.
Form43::Form43(const InfoScheda& i)
    : SchedaOrdina(i, {.crescente = true,
                       .consegna = "Ordina i numeri dal minore al maggiore ",
                       .colore = 0x00FFFF,
                       .massimo = 6}) {}
// Decreasing order, up to the size option allowed by massimo 5.
Form44::Form44(const InfoScheda& i)
    : SchedaOrdina(i, {.crescente = false,
                       .consegna = "Ordina i numeri dal maggiore al minore",
                       .colore = 0x80FF80,
                       .massimo = 5}) {}
