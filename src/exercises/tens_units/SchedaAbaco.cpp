/*
 * Draws a two-rod abacus of bead widgets and uses it in two families of screens. Abaco builds the
 * rods and a fixed stack of beads on each, then shows the counts it is given by hiding the beads
 * above them. In the decomposing screens the child sets the counts with mouse presses on the two
 * rod buttons, and every press redraws the abacus. In the composing screens NuovaDomanda draws the
 * counts, shows them, and stores their number in the shared state; Attesa hands that number to the
 * SchedaScritta rule, which judges the typed answer.
 */
#include "exercises/tens_units/SchedaAbaco.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include "platform/Controlli.h"
#include "platform/Schermo.h"
#include "rules/StatoCondiviso.h"
#include "shared/Palette.h"

using abacosuoni::kPalline;

namespace {

// A rod is a line three pixels wide at the design scale.
constexpr double kSpessoreFilo = 45;
// Vertical step between beads on a rod: bead i sits 450 twips above bead i - 1.
constexpr double kPassoPalline = 450;

}  // namespace

Pallina::Pallina(QWidget* genitore, uint32_t bgr)
    : QWidget(genitore), colore_(controlli::ColoreVB(bgr)) {
    // Mouse events pass through a bead to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setProperty("coloreVB", static_cast<unsigned>(bgr));
}

void Pallina::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle fits the shorter side, is centred along the longer one, and is inset by half the
    // pen width so its outline is not clipped. A 36 × 29 widget gives lato 29, bordo about 1.6,
    // and a circle about 27.4 across that starts at x 4.3.
    const double lato = std::min(width(), height());
    const double bordo = std::max(1.0, lato / 18);
    const QRectF cerchio((width() - lato) / 2 + bordo / 2, (height() - lato) / 2 + bordo / 2,
                         lato - bordo, lato - bordo);
    // A touch of light keeps the colour plain and makes it read as a bead.
    QRadialGradient luce(cerchio.center() - QPointF(lato / 5, lato / 5), lato * 0.75);
    // The light's centre sits lato/5 up and to the left of the middle, so the highlight falls on
    // the top left.
    luce.setColorAt(0, colore_.lighter(170));
    luce.setColorAt(0.45, colore_);
    luce.setColorAt(1, colore_.darker(130));
    p.setBrush(luce);
    p.setPen(QPen(colore_.darker(250), bordo));
    p.drawEllipse(cerchio);
}

Abaco::Abaco(Schermo* s, const GeometriaAbaco& g) {
    // The tens rod is at x 2085 and the units rod at x 3795, each running from its own top down to
    // the shared foot.
    FiloAbaco[0] = s->rettangolo(
        QStringLiteral("FiloAbaco(1)"),
        {2085 - kSpessoreFilo / 2, g.cimaDecine, kSpessoreFilo, g.piede - g.cimaDecine}, kNero);
    FiloAbaco[1] = s->rettangolo(
        QStringLiteral("FiloAbaco(2)"),
        {3795 - kSpessoreFilo / 2, g.cimaUnita, kSpessoreFilo, g.piede - g.cimaUnita}, kNero);
    for (int i = 0; i < kPalline; ++i) {
        // Bead 0 sits at basePalline and each further bead 450 twips higher, so beads stack up
        // from the foot. Red tens beads are wider than blue units beads and are centred on their
        // rod.
        const double alto = g.basePalline - kPassoPalline * i;
        pal_da[i] = new Pallina(s->tela(), kRosso);
        pal_da[i]->setObjectName(QStringLiteral("pal_da(%1)").arg(i));
        s->colloca(pal_da[i], {1830, alto, 540, 435});
        pal_u[i] = new Pallina(s->tela(), kBlu);
        pal_u[i]->setObjectName(QStringLiteral("pal_u(%1)").arg(i));
        s->colloca(pal_u[i], {3580, alto, 435, 435});
    }
    mostra(0, 0);
}

void Abaco::mostra(int decine, int unita) {
    for (int i = 0; i < kPalline; ++i) {
        // The first `decine` or `unita` beads are visible. A count of kPalline or more shows all
        // of them; zero or less shows none.
        pal_da[i]->setVisible(i < decine);
        pal_u[i]->setVisible(i < unita);
    }
}

// Decomposing: the abacus stands under the number, its buttons at the foot of the rods.
namespace {
constexpr GeometriaAbaco kAbacoScomponi{
    .cimaDecine = 1680, .cimaUnita = 1695, .piede = 5700, .basePalline = 5250};
}

SchedaAbacoScomponi::SchedaAbacoScomponi(const InfoScheda& info, const DisegnoScomponi& d)
    : SchedaAbacoSuoni(info, d), abaco(this, kAbacoScomponi) {
    Label3 = etichetta(QStringLiteral("Label3"),
                       QStringLiteral("Click sinistro per inserire le palline, click destro per "
                                      "toglierle."),
                       {240, 6600, 9120, 420}, kArial, 12, true, Allinea::Centro);
    bloccati_ = {Bot_ricomincia, Bot_da, Bot_u};
}

void SchedaAbacoScomponi::Bot_da_MouseDown(int pulsante) {
    // DopoPressione turns the mouse button into the new count; the abacus is then redrawn from
    // both counts.
    QuanteDecine = static_cast<termini::Intero>(abacosuoni::DopoPressione(QuanteDecine, pulsante));
    MostraContatori();
}

void SchedaAbacoScomponi::Bot_u_MouseDown(int pulsante) {
    QuanteUnita = static_cast<termini::Intero>(abacosuoni::DopoPressione(QuanteUnita, pulsante));
    MostraContatori();
}

void SchedaAbacoScomponi::MostraContatori() {
    abaco.mostra(QuanteDecine, QuanteUnita);
}

namespace {
// The buttons stack at the right of the abacus; the words need a wide box.
DisegnoScomponi DisegnoAbaco(QRectF numero, Scritto scritto) {
    // Between the two forms only the number box and the way it is written vary; Form16 gets a much
    // wider box for the words.
    return {.larghezza = 9600,
            .altezza = 8700,
            .numero = numero,
            .puntiNumero = 36,
            .da = {1635, 5850, 900, 660},
            .u = {3345, 5850, 900, 660},
            .ricomincia = {5520, 1800, 2415, 1095},
            .conferma = {5520, 3120, 2415, 1095},
            .avanti = {5520, 4440, 2415, 1095},
            .scritto = scritto};
}
}  // namespace

Form12::Form12(const InfoScheda& i)
    : SchedaAbacoScomponi(i, DisegnoAbaco({1560, 300, 2760, 1140}, Scritto::InCifre)) {}
Form16::Form16(const InfoScheda& i)
    : SchedaAbacoScomponi(i, DisegnoAbaco({480, 300, 7440, 1140}, Scritto::InLettere)) {}

// Composing: the same abacus, 1430 twips higher, only shows the item.
namespace {
constexpr GeometriaAbaco kAbacoComponi{
    .cimaDecine = 240, .cimaUnita = 255, .piede = 4260, .basePalline = 3820};
}

// The answer is typed. The key and comparison rule is handed to SchedaScritta, and each form picks
// its own comparison.
SchedaAbacoComponi::SchedaAbacoComponi(const InfoScheda& info, const DisegnoComponi& d)
    : SchedaScritta(
          info, 9600, 7200,
          {.tasto = RegolaScritta::Tasto::Rilascio, .confronto = d.confronto, .fuocoAvanti = true}),
      abaco(this, kAbacoComponi) {
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), d.casella, kArial, d.punti);
    Text1->setText(QStringLiteral("Text1"));
    colloca(BottoneAvanti, d.avanti);
}

void SchedaAbacoComponi::PreparaScheda() {
    QuanteUnita = 0;
    QuanteDecine = 0;
}

long long SchedaAbacoComponi::Attesa() const {
    // The expected answer is the number that NuovaDomanda stored in the shared state.
    return Stato().NumeroCorrente;
}

void SchedaAbacoComponi::NuovaDomanda() {
    Text1->clear();
    // The drawn tens and units decide which beads are shown, and the number they make becomes the
    // expected answer; the text box is emptied first.
    const abacosuoni::DecineUnita du = abacosuoni::EstraiAbaco();
    QuanteUnita = static_cast<termini::Intero>(du.unita);
    QuanteDecine = static_cast<termini::Intero>(du.decine);
    abaco.mostra(QuanteDecine, QuanteUnita);
    Stato().NumeroCorrente = static_cast<termini::Intero>(du.numero());
}

Form22::Form22(const InfoScheda& i)
    : SchedaAbacoComponi(i, {.casella = {5040, 1200, 2775, 1815},
                             .punti = 72,
                             .avanti = {5475, 3360, 1905, 1095},
                             .confronto = RegolaScritta::Confronto::ValoreIniziale}) {}
Form26::Form26(const InfoScheda& i)
    : SchedaAbacoComponi(i, {.casella = {1080, 4560, 7335, 780},
                             .punti = 27.75,
                             .avanti = {5520, 2160, 1905, 1095},
                             .confronto = RegolaScritta::Confronto::Parola}) {}
