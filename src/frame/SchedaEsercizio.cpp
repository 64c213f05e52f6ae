/*
 * Implements the frame every exercise screen derives from: the constructor lays out counters,
 * answer pictures, "avanti" and the menu, and the screen's row of the exercise table decides when
 * AvviaScheda runs, whether ProssimaDomanda draws a colour and where ControllaCompletamento is
 * tried. Counts and times live in the shared Stato(), which the progress pages later read. A right
 * answer goes through SegnaEsatto; "avanti" then calls Avanti, which brings the next item through
 * ProssimaDomanda and the screen's NuovaDomanda.
 */
#include "frame/SchedaEsercizio.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/ControlliCondivisi.h"
#include "platform/CicliAnnidati.h"
#include "platform/Controlli.h"
#include "platform/Servizi.h"
#include "rules/StatoCondiviso.h"
#include "shared/FineEsercizio.h"
#include "shared/Palette.h"
#include "shared/Presentazione.h"

using termini::Vero;

SchedaEsercizio::SchedaEsercizio(const InfoScheda& info, int larghezzaTela, int altezzaTela)
    : Schermo(info.nome(), larghezzaTela, altezzaTela), info_(info) {
    impostaSfondo(info_.sfondoDesign);
    // The menu first: its bar takes height from the screen, and the pictures below are
    // decoded at the size they will have.
    MenuAzzera = voceMenu(QStringLiteral("MenuAzzera"), QString::fromUtf8(info_.menuAzzera));
    MenuInformazioni =
        voceMenu(QStringLiteral("MenuInformazioni"), QString::fromUtf8(info_.menuInformazioni));
    mnuEsci = voceMenu(QStringLiteral("mnuEsci"), QString::fromUtf8(info_.menuEsci));

    // Sizes are in twips. With the default 6600 tall canvas the captions sit at 5040 and the
    // counts 420 lower, at 5460. collocaContatori keeps the same offsets.
    const double basso = altezzaTela - 1560;
    Label1 = etichetta(QStringLiteral("Label1"), QStringLiteral("Esatti"), {480, basso, 1215, 375},
                       kArial, 12, true, Allinea::Centro);
    Label2 = etichetta(QStringLiteral("Label2"), QStringLiteral("Errati"), {1920, basso, 1215, 375},
                       kArial, 12, true, Allinea::Centro);
    EtichettaEsatti = etichetta(QStringLiteral("EtichettaEsatti"), QStringLiteral("0"),
                                {480, basso + 420, 1215, 540}, kArial, 18, true, Allinea::Centro);
    EtichettaErrati = etichetta(QStringLiteral("EtichettaErrati"), QStringLiteral("0"),
                                {1920, basso + 420, 1215, 540}, kArial, 18, true, Allinea::Centro);
    const QRectF icona(larghezzaTela - 1695, basso - 120, 975, 855);
    // Both stand at one place; before the first answer the friendly one is on top.
    ComandoIconaNo = immagine(QStringLiteral("ComandoIconaNo"), icona);
    ComandoIconaSi = immagine(QStringLiteral("ComandoIconaSi"), icona);
    controlli::CaricaImmagini(
        {{ComandoIconaSi,
          piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/esatto.png"))},
         {ComandoIconaNo,
          piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/errato.png"))}});

    BottoneAvanti = pulsante(QStringLiteral("BottoneAvanti"), QString::fromUtf8(info_.avanti),
                             {5040, 3240, 1905, 1095}, kArial, 14.25,
                             QStringLiteral("immagini/interfaccia/avanti.png"));
    controlli::ImpostaSfondo(BottoneAvanti, kGrigio);
    // It stays off until a screen judges an answer right, and Avanti turns it off again.
    BottoneAvanti->setEnabled(false);
    connect(BottoneAvanti, &QPushButton::clicked, this, [this] { BottoneAvanti_Click(); });

    connect(MenuAzzera, &QAction::triggered, this, &SchedaEsercizio::MenuAzzera_Click);
    connect(MenuInformazioni, &QAction::triggered, this, &SchedaEsercizio::MenuInformazioni_Click);
    connect(mnuEsci, &QAction::triggered, this, &SchedaEsercizio::mnuEsci_Click);
}

void SchedaEsercizio::PreparaImmagini() {
    controlli::PreparaImmagini(
        {piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/esatto.png")),
         piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/errato.png")),
         piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/avanti.png")),
         PercorsoCarta(QStringLiteral("a"), 0)});
}

// Keeps the constructor's layout: each count sits 420 below its caption, and both pictures share
// one rectangle, so showing one and hiding the other swaps them in place.
void SchedaEsercizio::collocaContatori(double sinistraEsatti, double sinistraErrati, double alto,
                                       QPointF icone) {
    colloca(Label1, {sinistraEsatti, alto, 1215, 375});
    colloca(EtichettaEsatti, {sinistraEsatti, alto + 420, 1215, 540});
    colloca(Label2, {sinistraErrati, alto, 1215, 375});
    colloca(EtichettaErrati, {sinistraErrati, alto + 420, 1215, 540});
    colloca(ComandoIconaSi, {icone, QSizeF(975, 855)});
    colloca(ComandoIconaNo, {icone, QSizeF(975, 855)});
}

// Load starts the screen here, once. Activate starts it in Form_Activate. LoadEActivate only
// reseeds the random numbers here and starts in Form_Activate. So for the last two modes every
// Form_Activate call zeroes the counts again.
void SchedaEsercizio::Form_Load() {
    if (info_.avvio == EventoAvvio::LoadEActivate) piattaforma::Randomize();
    if (info_.avvio == EventoAvvio::Load) AvviaScheda();
}

void SchedaEsercizio::Form_Activate() {
    if (info_.avvio != EventoAvvio::Load) AvviaScheda();
}

// The counts are cleared before PreparaScheda and the first item. The clock is read only after
// that item is shown, so drawing it is not timed.
void SchedaEsercizio::AvviaScheda() {
    auto& s = Stato();
    s.QuantiEsatti = 0;
    s.QuantiErrati = 0;
    EtichettaEsatti->setText(QStringLiteral("0"));
    EtichettaErrati->setText(QStringLiteral("0"));
    PreparaScheda();
    ProssimaDomanda();
    timer1_ = true;
    s.TempoInizio = piattaforma::Orologio();
}

void SchedaEsercizio::ProssimaDomanda() {
    // A screen that called sfondoNellaDomanda draws its colour inside NuovaDomanda, so drawing one
    // here as well would change the colour twice per item.
    if (info_.sfondo == TipoSfondo::Casuale && !sfondoNellaDomanda_) NuovoSfondo();
    NuovaDomanda();
}

void SchedaEsercizio::NuovoSfondo() {
    impostaSfondo(ColoreCasuale());
}

void SchedaEsercizio::SegnaEsatto() {
    auto& s = Stato();
    ComandoIconaSi->setVisible(true);
    ComandoIconaNo->setVisible(false);
    // The sum is taken in long long, so adding one cannot overflow the count's own type before
    // termini::Satura16 receives it.
    s.QuantiEsatti = termini::Satura16(static_cast<long long>(s.QuantiEsatti) + 1);
    SuonoEsatto();
    EtichettaEsatti->setText(termini::TestoNumero(s.QuantiEsatti));
}

void SchedaEsercizio::SegnaErrato() {
    auto& s = Stato();
    ComandoIconaSi->setVisible(false);
    ComandoIconaNo->setVisible(true);
    s.QuantiErrati = termini::Satura16(static_cast<long long>(s.QuantiErrati) + 1);
    SuonoErrato();
    EtichettaErrati->setText(termini::TestoNumero(s.QuantiErrati));
}

bool SchedaEsercizio::ControllaCompletamento() {
    auto& s = Stato();
    // All three must hold: guided mode is on, the screen was opened from its progress row, and
    // there are enough right answers. For example, with 10 required the ninth right answer returns
    // false and the tenth ends the exercise.
    if (s.GuidaAttiva != Vero || !avviataDaRiga_ || s.QuantiEsatti < s.EserciziRichiesti)
        return false;
    timer1_ = false;
    s.TempoFine = piattaforma::Orologio();
    s.SecondiImpiegati = SecondiTrascorsi(s.TempoInizio, s.TempoFine);
    FineEsercizio();
    if (!vaiA(info_.progressi())) {
        // No progress page to go to: stay here rather than leave an empty screen.
        return false;
    }
    return true;
}

void SchedaEsercizio::BottoneAvanti_Click() {
    // Only rows whose completion point is Avanti test here. A true result means the screen is
    // gone, so Avanti must not run on it.
    if (info_.completamento == PuntoCompletamento::Avanti && ControllaCompletamento()) return;
    Avanti();
}

void SchedaEsercizio::Avanti() {
    // The answer box was disabled on the right answer, so it must be usable again before the next
    // item is drawn.
    if (QLineEdit* t = casellaRisposta()) t->setEnabled(true);
    BottoneAvanti->setEnabled(false);
    ProssimaDomanda();
}

// Unlike AvviaScheda, this keeps the current item and skips PreparaScheda. It also restarts the
// clock after a finished exercise has stopped it.
void SchedaEsercizio::AzzeraConteggio() {
    auto& s = Stato();
    timer1_ = true;
    s.TempoInizio = piattaforma::Orologio();
    EtichettaEsatti->setText(QStringLiteral("0"));
    EtichettaErrati->setText(QStringLiteral("0"));
    s.QuantiEsatti = 0;
    s.QuantiErrati = 0;
}

void SchedaEsercizio::MenuAzzera_Click() {
    AzzeraConteggio();
}

void SchedaEsercizio::MenuInformazioni_Click() {
    MostraInformazioni();
}

void SchedaEsercizio::mnuEsci_Click() {
    // Only a yes leaves, and it goes to the catalogue page of this screen's row.
    if (piattaforma::Messaggio(QStringLiteral("Vuoi tornare al menù?"), piattaforma::Icona::Domanda,
                               piattaforma::Pulsanti::SiNo))
        vaiA(info_.catalogo());
}
