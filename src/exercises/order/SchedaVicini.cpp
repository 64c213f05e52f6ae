/*
 * Builds the neighbour screens from a GeometriaVicini layout and an ordine::RegolaVicini rule. The
 * constructor places the instruction, one or two white number labels and the yellow answer box.
 * NuovaDomanda draws a question from the rule, stores the expected number in the shared state and
 * fills the labels. SchedaScritta judges the typed text: it acts on a key press, compares the
 * text's leading value with Attesa, and gives "avanti" the focus. The four forms differ only in
 * layout and rule.
 */
#include "exercises/order/SchedaVicini.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "exercises/order/ControlliOrdine.h"
#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"
#include "shared/Palette.h"

struct GeometriaVicini {
    double sinistraLabel3;  // negative: the screen has no Label3
    double sinistraTesto;
    double sinistraLabel4;
    double alto;
    QString consegna;
    QRectF rettangoloConsegna;
    bool consegnaMultiriga;
};

namespace {

// Sizes in twips; kPunti is the font size of both the labels and the answer box.
constexpr double kLarghezzaLabel = 2205;
constexpr double kLarghezzaTesto = 2415;
constexpr double kAltezza = 2085;
constexpr double kPunti = 72;

// Left label, box, right label: the box sits between the two shown numbers.
const GeometriaVicini kInMezzo{.sinistraLabel3 = 1440,
                               .sinistraTesto = 3720,
                               .sinistraLabel4 = 6240,
                               .alto = 840,
                               .consegna = QStringLiteral("Trova il numero in mezzo"),
                               .rettangoloConsegna = {120, 840, 975, 1005},
                               .consegnaMultiriga = true};
// The shown number is on the left and the box on the right, so the answer follows it.
const GeometriaVicini kSegue{.sinistraLabel3 = -1,
                             .sinistraTesto = 5640,
                             .sinistraLabel4 = 3120,
                             .alto = 480,
                             .consegna = QStringLiteral("Trova il numero che segue"),
                             .rettangoloConsegna = {240, 480, 2655, 285},
                             .consegnaMultiriga = false};
// The box is on the left of the shown number, so the answer precedes it.
const GeometriaVicini kPrecede{.sinistraLabel3 = -1,
                               .sinistraTesto = 3120,
                               .sinistraLabel4 = 5760,
                               .alto = 480,
                               .consegna = QStringLiteral("Trova il numero che precede"),
                               .rettangoloConsegna = {240, 480, 2655, 285},
                               .consegnaMultiriga = false};

}  // namespace

SchedaVicini::SchedaVicini(const InfoScheda& info, const GeometriaVicini& g,
                           ordine::RegolaVicini regola)
    : SchedaScritta(info, 9600, 6600,
                    {.tasto = RegolaScritta::Tasto::Pressione,
                     .confronto = RegolaScritta::Confronto::ValoreIniziale,
                     .fuocoAvanti = true}),
      regola_(regola) {
    if (g.consegnaMultiriga) {
        Text1 = ConsegnaMultiriga(this, QStringLiteral("Text1"), g.consegna, g.rettangoloConsegna);
    } else {
        auto* riga = casella(QStringLiteral("Text1"), g.rettangoloConsegna, kSansSerif, 8.25);
        riga->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        impostaCarattere(riga, kSansSerif, 8.25, false);
        riga->setText(g.consegna);
        CasellaConsegna(riga);
        Text1 = riga;
    }
    // When skipped, Label3 stays nullptr, which NuovaDomanda tests before using it.
    if (g.sinistraLabel3 >= 0)
        Label3 =
            EtichettaBianca(this, QStringLiteral("Label3"), QStringLiteral("Label3"),
                            {g.sinistraLabel3, g.alto, kLarghezzaLabel, kAltezza}, kPunti, true);
    Label4 = EtichettaBianca(this, QStringLiteral("Label4"), QStringLiteral("Label4"),
                             {g.sinistraLabel4, g.alto, kLarghezzaLabel, kAltezza}, kPunti, true);
    Text2 =
        creaCasellaScritta(QStringLiteral("Text2"),
                           {g.sinistraTesto, g.alto, kLarghezzaTesto, kAltezza}, kArial, kPunti);
    controlli::ImpostaSfondo(Text2, kGialloChiaro);
    // "avanti" under the answer box.
    colloca(BottoneAvanti,
            {g.sinistraTesto + (kLarghezzaTesto - 1905) / 2, g.alto + kAltezza + 300, 1905, 1095});
}

long long SchedaVicini::Attesa() const {
    // Reads back the number NuovaDomanda stored, so the two must agree on NumeroCorrente.
    return Stato().NumeroCorrente;
}

void SchedaVicini::NuovaDomanda() {
    const ordine::DomandaVicini d = ordine::EstraiVicini(regola_);
    // The expected answer lives in the shared state rather than in this object.
    Stato().NumeroCorrente = static_cast<termini::Intero>(d.numero);
    // Both neighbours are written in every mode; a hidden one leaves its place empty.
    if (Label3) {
        Label3->setText(termini::CifreNumero(d.sinistra));
        Label3->setVisible(d.mostraSinistra);
    }
    Label4->setText(termini::CifreNumero(d.destra));
    Label4->setVisible(d.mostraDestra);
    // Focus goes to the box only while it is enabled.
    if (Text2->isEnabled()) Text2->setFocus();
}

void SchedaVicini::Avanti() {
    // The old answer is cleared before SchedaScritta::Avanti runs.
    Text2->clear();
    SchedaScritta::Avanti();
}

using ordine::Modi;
using ordine::Sinistra;

Form37::Form37(const InfoScheda& i)
    : SchedaVicini(i, kInMezzo,
                   {.quanti = 19,
                    .primo = 1,
                    .sinistra = Sinistra::Presente,
                    .scartoDestra = 1,
                    .modi = Modi::SoloEntrambi}) {}
Form38::Form38(const InfoScheda& i)
    : SchedaVicini(i, kSegue,
                   {.quanti = 20,
                    .primo = 1,
                    .sinistra = Sinistra::Assente,
                    .scartoDestra = -1,
                    .modi = Modi::SoloEntrambi}) {}
Form39::Form39(const InfoScheda& i)
    : SchedaVicini(i, kPrecede,
                   {.quanti = 20,
                    .primo = 0,
                    .sinistra = Sinistra::Assente,
                    .scartoDestra = 1,
                    .modi = Modi::SoloEntrambi}) {}
// Shares kInMezzo with Form37 but takes Modi::Estratti, so which neighbours show comes from the
// question; this is why NuovaDomanda sets both labels' visibility every time.
Form40::Form40(const InfoScheda& i)
    : SchedaVicini(i, kInMezzo,
                   {.quanti = 20,
                    .primo = 1,
                    .sinistra = Sinistra::Presente,
                    .scartoDestra = 1,
                    .modi = Modi::Estratti}) {}
