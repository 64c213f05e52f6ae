/*
 * Builds the shared decomposing screen: a framed number label, the tens and units press buttons,
 * restart and confirm, with "avanti" placed from the layout. Each new item zeroes both counters,
 * lets MostraContatori redraw them, draws a number and writes it in figures or words. Confirming
 * compares tens times ten plus units with the stored number. A right answer disables confirm and
 * every control in bloccati_ until Avanti enables them again and asks the next item. The
 * subclasses supply the press handlers and any drawing of the counters.
 */
#include "exercises/tens_units/SchedaAbacoSuoni.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Controlli.h"
#include "platform/FiltroTasti.h"
#include "rules/RegoleAbacoSuoni.h"
#include "rules/StatoCondiviso.h"
#include "shared/Palette.h"

SchedaAbacoSuoni::SchedaAbacoSuoni(const InfoScheda& info, const DisegnoScomponi& d)
    : SchedaEsercizio(info, d.larghezza, d.altezza),
      NumeroInCifre(d.scritto == Scritto::InCifre ? 1 : 0) {
    EtichettaNumero = etichetta(QStringLiteral("EtichettaNumero"), QString(), d.numero, kArial,
                                d.puntiNumero, true, Allinea::Centro);
    EtichettaNumero->setAlignment(Qt::AlignCenter);
    // Both background attributes are cleared so the label is not see-through and can carry the
    // white set below inside its box.
    EtichettaNumero->setAttribute(Qt::WA_TranslucentBackground, false);
    EtichettaNumero->setAttribute(Qt::WA_NoSystemBackground, false);
    EtichettaNumero->setFrameShape(QFrame::Box);
    EtichettaNumero->setLineWidth(2);
    controlli::ImpostaSfondo(EtichettaNumero, kBianco);

    Bot_da = pulsante(QStringLiteral("Bot_da"), QStringLiteral("&da"), d.da, kArial, 24);
    Bot_u = pulsante(QStringLiteral("Bot_u"), QStringLiteral("&u"), d.u, kArial, 24);
    // They act on the press only: nothing hangs on their click, so neither their
    // access keys nor Space nor Enter do anything.
    new FiltroPressione(Bot_da, [this](int p) { Bot_da_MouseDown(p); });
    new FiltroPressione(Bot_u, [this](int p) { Bot_u_MouseDown(p); });

    Bot_ricomincia =
        pulsante(QStringLiteral("Bot_ricomincia"), QStringLiteral("&Ricomincia"), d.ricomincia,
                 kArial, 14.25, QStringLiteral("immagini/interfaccia/ricomincia.png"));
    BottoneConferma =
        pulsante(QStringLiteral("BottoneConferma"), QStringLiteral("&Conferma"), d.conferma, kArial,
                 14.25, QStringLiteral("immagini/interfaccia/conferma.png"));
    controlli::ImpostaSfondo(Bot_ricomincia, kGrigio);
    controlli::ImpostaSfondo(BottoneConferma, kGrigio);
    connect(Bot_ricomincia, &QPushButton::clicked, this, &SchedaAbacoSuoni::Bot_ricomincia_Click);
    connect(BottoneConferma, &QPushButton::clicked, this, &SchedaAbacoSuoni::BottoneConferma_Click);
    colloca(BottoneAvanti, d.avanti);
}

// Only the counters are reset here; the label text waits for NuovaDomanda.
void SchedaAbacoSuoni::PreparaScheda() {
    QuanteUnita = 0;
    QuanteDecine = 0;
}

void SchedaAbacoSuoni::NuovaDomanda() {
    QuanteUnita = 0;
    QuanteDecine = 0;
    // Redrawn right after zeroing, so the beads of the previous item are gone before the new
    // number appears; on screens that keep the default this does nothing.
    MostraContatori();
    auto& s = Stato();
    s.NumeroCorrente = static_cast<termini::Intero>(abacosuoni::EstraiNumero());
    EtichettaNumero->setText(abacosuoni::TestoDaComporre(s.NumeroCorrente, NumeroInCifre != 0));
}

void SchedaAbacoSuoni::Bot_ricomincia_Click() {
    QuanteUnita = 0;
    QuanteDecine = 0;
    MostraContatori();
}

void SchedaAbacoSuoni::BottoneConferma_Click() {
    // One ten and three units give 1 * 10 + 3 = 13. On a wrong answer the counters are kept, so
    // the child can correct them instead of starting over.
    if (QuanteDecine * 10 + QuanteUnita != Stato().NumeroCorrente) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    BottoneAvanti->setEnabled(true);
    // "avanti" is not to get the focus: Qt would hand it on from a control that is
    // about to be disabled.
    QWidget* fuoco = focusWidget();
    // The focus moves to the screen itself only when it sits on a control about to be disabled;
    // otherwise it stays where it is.
    if (fuoco == BottoneConferma || bloccati_.contains(fuoco)) setFocus();
    BottoneConferma->setEnabled(false);
    for (QWidget* w : std::as_const(bloccati_)) w->setEnabled(false);
}

// Undoes what a right answer disabled before the next item is asked.
void SchedaAbacoSuoni::Avanti() {
    BottoneConferma->setEnabled(true);
    BottoneAvanti->setEnabled(false);
    for (QWidget* w : std::as_const(bloccati_)) w->setEnabled(true);
    ProssimaDomanda();
}
