/*
 * Builds the number-line screens. For each place, the constructor stacks a child's picture, a
 * CerchioPosto ring and a clickable number label, laid out by a GeometriaRetta whose cimaCerchio
 * function gives each ring's top. The series itself lives in SchedaSerie, and this class only
 * fills its hooks. MostraFila empties the row and colours the rings, MostraNumero shows the card
 * and its child, and PostoEsatto moves both onto the clicked place. A click on a label reaches
 * ProvaPosto, which decides which of these run.
 */
#include "exercises/order/SchedaRettaNumeri.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Servizi.h"
#include "shared/Palette.h"

namespace {

// The ring's outline at the design's scale, in pixels of 15 twips.
constexpr double kSpessore = 5;

// Every ring at one height, so the places form a straight line.
double CimaDritta(int) {
    return 2400;
}
// The heights repeat every four places; the third place alone sits a little higher.
double CimaOnda(int i) {
    // Checked before the switch, so place 2 gets 2880 while places 6, 10, 14 and 18 (i % 4 == 2)
    // get 3000; for example i = 5 falls to default and gets 2520.
    if (i == 2) return 2880;
    switch (i % 4) {
        case 0:
            return 2160;
        case 2:
            return 3000;
        default:
            return 2520;
    }
}
double CimaLarga(int) {
    return 2520;
}

// Places 480 twips apart: with 20 places the last ring's left is 19 * 480 = 9120 and its right
// 9615, inside the 9840-wide screen.
constexpr GeometriaRetta kRetta{.sinistra = 0,
                                .passo = 480,
                                .figura = {495, 735},
                                .sopraCerchio = 840,
                                .cerchio = {495, 495},
                                .rientroEtichetta = 0,
                                .etichetta = {495, 375},
                                .punti = 14.25,
                                .cimaCerchio = CimaDritta};
// The straight line with its rings on a wave.
constexpr GeometriaRetta kOnda = [] {
    // A copy of kRetta in which only the height function differs.
    GeometriaRetta g = kRetta;
    g.cimaCerchio = CimaOnda;
    return g;
}();
// With 11 places the last ring spans 120 + 10 * 840 = 8520 to 9375; the 615-wide label is indented
// 120 inside the 855-wide ring.
constexpr GeometriaRetta kLarga{.sinistra = 120,
                                .passo = 840,
                                .figura = {855, 1215},
                                .sopraCerchio = 1320,
                                .cerchio = {855, 855},
                                .rientroEtichetta = 120,
                                .etichetta = {615, 615},
                                .punti = 20.25,
                                .cimaCerchio = CimaLarga};

}  // namespace

CerchioPosto::CerchioPosto(QWidget* genitore, double larghezzaTwips)
    : QWidget(genitore), larghezzaTwips_(larghezzaTwips), colore_(kBordoCerchio) {
    // Mouse events pass through the ring, so it never takes a place's click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CerchioPosto::impostaColore(uint32_t bgr) {
    // An unchanged colour causes no repaint.
    if (colore_ == bgr) return;
    colore_ = bgr;
    update();
}

void CerchioPosto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is kSpessore pixels of 15 twips, scaled to the drawn size; for example a
    // 495-twip ring shown 33 pixels wide gives 5 * 33 * 15 / 495 = 5 pixels.
    const double spessore = kSpessore * width() * 15.0 / larghezzaTwips_;
    p.setPen(QPen(controlli::ColoreVB(colore_), spessore));
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen so the whole stroke stays inside the widget.
    const double m = spessore / 2;
    p.drawEllipse(QRectF(rect()).adjusted(m, m, -m, -m));
}

SchedaRettaNumeri::SchedaRettaNumeri(const InfoScheda& info, serie::Regola regola,
                                     const GeometriaRetta& g)
    : SchedaSerie(info, 9840, 7200, regola) {
    // Image2, Shape1 and Label3 grow together, so index i names the same place in all three lists.
    for (int i = 0; i < regola.posti; ++i) {
        const double sinistra = g.sinistra + g.passo * i;
        const double cima = g.cimaCerchio(i);
        auto* figura = immagine(QStringLiteral("Image2(%1)").arg(i),
                                {{sinistra, cima - g.sopraCerchio}, g.figura});
        auto* cerchio = new CerchioPosto(tela(), g.cerchio.width());
        cerchio->setObjectName(QStringLiteral("Shape1(%1)").arg(i));
        colloca(cerchio, {{sinistra, cima}, g.cerchio});
        // A picture control, for its click; it shows only the number.
        auto* posto = immagine(QStringLiteral("Label3(%1)").arg(i),
                               {{sinistra + g.rientroEtichetta, cima + 120}, g.etichetta});
        impostaCarattere(posto, kArial, g.punti, true);
        posto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        posto->setCursor(controlli::CursorePersonale());
        Image2 << figura;
        Shape1 << cerchio;
        Label3 << posto;
    }
    // The label's index reaches Label3_Click, so a click on place i tests place i.
    collegaIndici(Label3, &Figura::clic, [this](int i) { Label3_Click(i); });

    // The card: the number stands over the middle of the child's sign.
    Image1 = immagine(QStringLiteral("Image1"), {4560, 3840, 1815, 2535});
    Label4 = etichetta(QStringLiteral("Label4"), QString(), {4920, 4920, 855, 855}, kArial, 36,
                       true, Allinea::Centro);
    colloca(BottoneAvanti, {7320, 3840, 1905, 1095});
}

void SchedaRettaNumeri::Label3_Click(int indice) {
    ProvaPosto(indice);
}

void SchedaRettaNumeri::MostraFila() {
    for (int i = 0; i < Label3.size(); ++i) {
        Label3[i]->clear();
        // An empty path clears each place's picture from the previous series.
        controlli::CaricaImmagine(Image2[i], {});
        // Every ring is set on each new series, so a place that is no longer red gets its plain
        // outline back.
        Shape1[i]->impostaColore(serie().rosso(i) ? kRosso : kBordoCerchio);
    }
}

void SchedaRettaNumeri::MostraNumero() {
    Label4->setText(termini::CifreNumero(serie().NumeroDaPiazzare));
    // The card's picture is chosen by the series' figura(), written in digits as the file name.
    controlli::CaricaImmagine(
        Image1, piattaforma::PercorsoProgramma(QStringLiteral("\\immagini\\bimbi\\") +
                                               termini::CifreNumero(serie().figura()) +
                                               QStringLiteral(".gif")));
}

void SchedaRettaNumeri::PostoEsatto(int indice) {
    // After a right answer, the place shows its value and takes the card's picture, and the card
    // is emptied; AltroNumero then refills it or ends the series.
    Label3[indice]->setText(termini::CifreNumero(serie().valore(indice)));
    CopiaImmagine(Image2[indice], Image1);
    Label4->clear();
    controlli::CaricaImmagine(Image1, {});
}

void SchedaRettaNumeri::FineSerie() {
    // The only place "avanti" is turned on here; SchedaSerie::Avanti turns it off again.
    BottoneAvanti->setEnabled(true);
}

using serie::Inizio;

namespace {

// Shared by Form30 and Form31, which differ only in geometry.
constexpr serie::Regola kSerieVenti{
    .posti = 20, .primoValore = 1, .inizio = Inizio::PrimoValore, .lunghezza = 7};

}  // namespace

Form30::Form30(const InfoScheda& info) : SchedaRettaNumeri(info, kSerieVenti, kRetta) {}

Form31::Form31(const InfoScheda& info) : SchedaRettaNumeri(info, kSerieVenti, kOnda) {}

Form32::Form32(const InfoScheda& info)
    : SchedaRettaNumeri(
          info, {.posti = 11, .primoValore = 10, .inizio = Inizio::PrimoValore, .lunghezza = 4},
          kLarga) {}

// Same places and layout as Form32, but with primoValore 0 and Inizio::Finestra in place of a
// fixed first value of 10.
Form33::Form33(const InfoScheda& info)
    : SchedaRettaNumeri(info,
                        {.posti = 11, .primoValore = 0, .inizio = Inizio::Finestra, .lunghezza = 4},
                        kLarga) {}
