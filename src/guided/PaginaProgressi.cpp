/*
 * Shows one catalogue page of the guided path as a progress chart. Each row has a button that
 * opens an exercise, a red bar of full length and a green bar sized to the pupil's last result.
 * Form_Activate draws every row from the pupil disk through disegnaRiga, which leaves its values
 * in the shared Stato(). controllaAvanti then allows the next page only when no open row lies
 * below its threshold. The lists pulsanti_, piene_ and progressi_ share one index per row.
 */
#include "guided/PaginaProgressi.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "frame/SchedaEsercizio.h"
#include "platform/CicliAnnidati.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Schermi.h"
#include "platform/Servizi.h"
#include "rules/CalcoloBarre.h"
#include "rules/DiscoAlunno.h"
#include "rules/StatoCondiviso.h"
#include "shared/Palette.h"

using termini::Falso;
using termini::Vero;

namespace {

struct ContenutoPagina {
    uint32_t sfondo;
    const char* etichetta;
    std::vector<const char*> righe;  // the runs of blanks are part of the captions
    std::vector<int> righeStrette;   // rows whose full bar is 4995 twips
};

// Built once, on the first call. The index is the page number, 0 to 7, and every page constructor
// reads its entry, so no page number may reach 8.
const std::array<ContenutoPagina, 8>& ContenutiPagine() {
    static const std::array<ContenutoPagina, 8> p = {{
        {0xC0FFFF,
         "pagina 1 / 8",
         {"&0   Forma n.10-carte", "&1  Forma n.10-numeri", "&2  Forma n.10-parole",
          "&3    Componi il 10 -1", "&4    Componi il 10 -2", "&5 Sottrazioni 10-n=x",
          "&6 Componi parole-20", "&7  Scomponi parole-20", "&8       Scrivi i numeri "},
         {7, 8}},
        {0xFFC0C0,
         "pagina 2 / 8",
         {"&0  Scomponi n.  carte", "&1 Scomponi n.  simboli", "&2 Scomponi n.  abaco",
          "&3   Scomponi n. suoni", "&4   Scomponi p.  carte", "&5 Scomponi p.  simboli",
          "&6   Scomponi p.  abaco", "&7  Scomponi p. suoni"},
         {}},
        {0x0080FF,
         "pagina 3 / 8",
         {"&0    Componi n.  carte", "&1 Componi n.  simboli", "&2 Componi n.  abaco",
          "&3   Componi n. suoni", "&4  Componi p.  carte", "&5  Componi p.  simboli",
          "&6   Componi p.  abaco", "&7  Componi  p. suoni"},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {0xFFFF80,
         "pagina 4/ 8",
         {"&0       Cartellino  - 1°", "&1        Cartellino  - 2°", "&2        Cartellino  - 3°",
          "&3        Cartellino  - 4°", "&4  Posto del numero 1°", "&5  Posto del numero 2°",
          "&6  Posto del numero 3°", "&7  Numero in mezzo", "&8   Numero successivo",
          "&9  Numero precedente"},
         {}},
        {0x8080FF,
         "pagina 5/8",
         {"&0   Numero che manca", "&1           < > =   1°", "&2           < > =   2°",
          "&3  Numeri ord. cresc.", "&4 Numeri ord. decresc.", "&5   Scrivi i num. in cifre",
          "&6   Scrivi i n. in parola"},
         {5, 6}},
        {0x80FF80,
         "pagina 6/8",
         {"&0  Trova la somma-1°", "&1   Trova la somma-2°", "&2   Trova la somma-3°",
          "&3   Trova la somma-4°", "&4 Trova un addendo-1", "&5 Trova un addendo-2",
          "&6  Trova un addendo-3", "&7 Trova un addendo-4", "&8    Addizioni  miste - 1",
          "&9   Addizioni  miste - 2"},
         {}},
        {0x0000C0,
         "pagina 7/8",
         {"&0    Trova il resto - 1°", "&1    Trova il resto - 2°", "&2    Trova il resto - 3°",
          "&3 Trova il sottraendo-1", "&4 Trova il sottraendo-2", "&5 Trova il sottraendo-3",
          "&6 Trova il minuendo - 1", "&7 Trova il minuendo - 2", "&8 Trova il minuendo - 3",
          "&9 Trova il minuendo - 4"},
         {}},
        {0xFF00FF, "pagina 8/8", {"&0    Sottrazioni miste", "&1  possibili/impossibili"}, {}},
    }};
    return p;
}

// Rows start at 240 twips and step by 480, so row i sits at 240 + 480 × i. Row 9, the last any
// page holds, sits at 4560.
constexpr double kSinistraBarre = 3300;
constexpr double kPrimaRiga = 240;
constexpr double kPassoRighe = 480;

// One size for the rows of every page, the largest at which every caption fits its
// button, within the edges of the face.
double PuntiRighe() {
    static const double punti = [] {
        // Starts from 12 points and passes each caption's result on as the start for the next one,
        // computed once for all eight pages. "&" is removed because it is not drawn, and 120 twips
        // of the 2895 wide button are left for its edges.
        double p = 12;
        for (const ContenutoPagina& pagina : ContenutiPagine())
            for (const char* r : pagina.righe)
                p = controlli::PuntiCheEntrano(
                    kSansSerif, true, QString::fromUtf8(r).remove(QLatin1Char('&')), p, 2895 - 120);
        return p;
    }();
    return punti;
}

}  // namespace

PaginaProgressi::PaginaProgressi(int pagina)
    : Schermo(nomi::Progressi(pagina), 8760, 6480), pagina_(pagina) {
    const ContenutoPagina& p = ContenutiPagine()[pagina];
    impostaSfondo(p.sfondo);
    setCursor(controlli::CursorePersonale());

    // The row count is the number of the page's captions: 2 on the last page and up to 10
    // elsewhere.
    for (int i = 0; i < static_cast<int>(p.righe.size()); ++i) {
        const double alto = kPrimaRiga + kPassoRighe * i;
        const bool stretta =
            std::find(p.righeStrette.begin(), p.righeStrette.end(), i) != p.righeStrette.end();
        // For example, on page 0 rows 7 and 8 get 4995 and the others 5000.
        const double piena = stretta ? 4995 : 5000;
        QWidget* s1 = rettangolo(QStringLiteral("Shape1(%1)").arg(i),
                                 {kSinistraBarre, alto, piena, 375}, kRosso);
        // The green progress bar is made second, on the same rectangle as the red full bar.
        // disegnaRiga later narrows only the green one.
        QWidget* s2 = rettangolo(QStringLiteral("Shape2(%1)").arg(i),
                                 {kSinistraBarre, alto, piena, 375}, kVerde);
        QPushButton* b =
            pulsante(QStringLiteral("Command1(%1)").arg(i), QString::fromUtf8(p.righe[i]),
                     {240, alto, 2895, 375}, kSansSerif, PuntiRighe());
        controlli::ImpostaSfondo(b, kGrigio);
        b->setCursor(controlli::CursorePersonale());
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        pulsanti_.append(b);
        piene_.append(s1);
        progressi_.append(s2);
    }

    // Placed below ten rows whatever the page holds: 240 + 480 × 10 + 240 = 5280.
    const double bassoPulsanti = kPrimaRiga + kPassoRighe * 10 + 240;
    indietro_ = pulsante(QStringLiteral("Command3"), QStringLiteral("&indietro"),
                         {4200, bassoPulsanti, 1905, 855}, kArial, 14.25,
                         QStringLiteral("immagini/interfaccia/indietro.png"));
    controlli::ImpostaSfondo(indietro_, kGrigio);
    connect(indietro_, &QPushButton::clicked, this, &PaginaProgressi::Command3_Click);
    // Only pages 0 to 6 get "avanti". On the last page controllaAvanti returns at once.
    if (pagina < 7) {
        avanti_ = pulsante(QStringLiteral("BottoneAvanti"), QStringLiteral("&avanti"),
                           {6360, bassoPulsanti, 1905, 855}, kArial, 14.25,
                           QStringLiteral("immagini/interfaccia/avanti.png"));
        controlli::ImpostaSfondo(avanti_, kGrigio);
        connect(avanti_, &QPushButton::clicked, this, &PaginaProgressi::BottoneAvanti_Click);
    }

    QLabel* figura = immagine(QStringLiteral("Picture1"), {240, bassoPulsanti + 120, 615, 615});
    controlli::ImpostaSfondo(figura, kBianco);
    controlli::CaricaImmagine(figura, piattaforma::PercorsoProgramma(
                                          QStringLiteral("immagini/interfaccia/decorazione.png")));
    etichetta(QStringLiteral("Label1"), QString::fromUtf8(p.etichetta),
              {1080, bassoPulsanti + 240, 2895, 420}, kSansSerif, 13.5, false);

    QAction* esci = voceMenu(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"));
    connect(esci, &QAction::triggered, this, &PaginaProgressi::mnuEsci_Click);
}

void PaginaProgressi::keyPressEvent(QKeyEvent* e) {
    // On this page the first row is the cancel button: Esc presses it.
    if (pagina_ == 2 && e->key() == Qt::Key_Escape) {
        if (pulsanti_[0]->isEnabled()) pulsanti_[0]->click();
        return;
    }
    Schermo::keyPressEvent(e);
}

// Both widths are read back from the widgets in twips, so the comparisons use the drawn sizes.
float PaginaProgressi::larghezzaPiena(int riga) const {
    return static_cast<float>(twips(piene_[riga]).width());
}

float PaginaProgressi::larghezzaProgresso(int riga) const {
    return static_cast<float>(twips(progressi_[riga]).width());
}

void PaginaProgressi::Form_Activate() {
    setCursor(Qt::WaitCursor);
    controlli::ImpostaSfondo(indietro_, kVerde);
    try {
        disco::ControllaPresenzaDisco();
        // Every row is redrawn before controllaAvanti, which depends on each button's state and on
        // the Stato().Soglia values set here. An exception stops the loop and leaves the later
        // rows as they were.
        for (int i = 0; i < righe(); ++i) disegnaRiga(i);
        controllaAvanti();
    } catch (const std::exception&) {
        piattaforma::Messaggio(QStringLiteral("Ci sono alcuni problemi con il dischetto."),
                               piattaforma::Icona::Critico);
    }
    // If the page was unloaded meanwhile, its cursor is left untouched. Otherwise the wait cursor
    // goes back to the arrow, even after a disk error.
    if (scaricato()) return;
    setCursor(Qt::ArrowCursor);
}

// Also overwrites the shared Stato() fields, so after the loop they hold the last row's settings.
// The counts are those of the last row that had a record.
void PaginaProgressi::disegnaRiga(int i) {
    auto& s = Stato();
    const QString chiave = disco::ChiaveEsercizio(pagina_, i);
    QPushButton* pulsante = pulsanti_[i];
    // With no settings file the row is hidden and its button disabled, so it never holds back
    // "avanti".
    if (disco::EsisteFile(disco::PercorsoImpostazioni(chiave)) == Falso) {
        piene_[i]->hide();
        progressi_[i]->hide();
        pulsante->setEnabled(false);
        return;
    }
    pulsante->setEnabled(true);
    const disco::Impostazioni imp = disco::LeggiImpostazioni(disco::PercorsoImpostazioni(chiave),
                                                             disco::CampiImpostazioni::Tutti);
    s.TempoAttivo = imp.tempoAttivo;
    if (imp.tempoAttivo == Vero) s.SecondiConcessi = imp.secondiConcessi;
    s.EserciziRichiesti = imp.eserciziRichiesti;
    s.Soglia[i] = imp.soglia;

    const float piena = larghezzaPiena(i);
    float progresso = 0.0f;
    const QString risultati = disco::PercorsoRisultati(chiave);
    if (disco::EsisteFile(risultati) == Vero) {
        // A results file with no record in it draws like no results file at all.
        if (const auto r = disco::LeggiUltimoRisultato(risultati)) {
            s.QuantiEsatti = r->esatti;
            s.QuantiErrati = r->errati;
            s.SecondiImpiegati = r->secondi;
            // The penalty applies only when the time limit is on and was exceeded; exactly the
            // allowed seconds are not penalised.
            if (s.TempoAttivo == Vero && s.SecondiImpiegati > s.SecondiConcessi)
                s.QuantiEsatti =
                    barre::PenalitaTempo(s.QuantiEsatti, s.SecondiImpiegati, s.SecondiConcessi);
            const termini::Intero c = barre::Netto(s.QuantiEsatti, s.QuantiErrati);
            progresso = barre::LarghezzaProgresso(piena, c, s.EserciziRichiesti);
        }
    }
    impostaLarghezza(progressi_[i], progresso);

    // A bar at full length marks the exercise as done. Its button is disabled, so it cannot be
    // opened again and does not block.
    if (larghezzaProgresso(i) >= larghezzaPiena(i)) {
        pulsante->setEnabled(false);
        controlli::ImpostaSfondo(pulsante, kVerde);
    }
    const float soglia = barre::LarghezzaSoglia(larghezzaPiena(i), s.Soglia[i]);
    // This overwrites the colour just set. The button is light green only for an open row still
    // below its threshold, and green otherwise. For example, a row with no results has progress 0,
    // so any positive threshold width makes it light green.
    controlli::ImpostaSfondo(
        pulsante, soglia > larghezzaProgresso(i) && pulsante->isEnabled() ? kVerdeChiaro : kVerde);
}

void PaginaProgressi::controllaAvanti() {
    if (!avanti_) return;
    bool bloccato = false;
    for (int i = 0; i < righe(); ++i) {
        const float soglia = barre::LarghezzaSoglia(larghezzaPiena(i), Stato().Soglia[i]);
        // Mirrors the light-green test of disegnaRiga, so rows that are disabled, whether complete
        // or without settings, never block.
        if (soglia > larghezzaProgresso(i) && pulsanti_[i]->isEnabled()) bloccato = true;
    }
    avanti_->setEnabled(!bloccato);
    controlli::ImpostaSfondo(avanti_, bloccato ? kRosso : kVerde);
}

void PaginaProgressi::Command1_Click(int indice) {
    auto& s = Stato();
    const QString scheda = nomi::Esercizio(pagina_, indice);
    // An exercise not in this build has nothing to open.
    if (!schermi::esiste(scheda)) return;
    const QString chiave = disco::ChiaveEsercizio(pagina_, indice);
    disco::Impostazioni imp;
    try {
        // Only the time limit and the required count are read here. The state is written only
        // after the read succeeds, so a failed read leaves Stato() unchanged.
        imp = disco::LeggiImpostazioni(disco::PercorsoImpostazioni(chiave),
                                       disco::CampiImpostazioni::TempoERichiesti);
    } catch (const std::exception&) {
        piattaforma::Messaggio(QStringLiteral("Ci sono alcuni problemi con il dischetto."),
                               piattaforma::Icona::Critico);
        return;
    }
    s.ChiaveEsercizio = chiave;
    s.EserciziRichiesti = imp.eserciziRichiesti;
    s.TempoAttivo = imp.tempoAttivo;
    QString messaggio =
        QStringLiteral("Devi eseguire ") + termini::CifreNumero(s.EserciziRichiesti);
    if (imp.tempoAttivo == Vero) {
        s.SecondiConcessi = imp.secondiConcessi;
        messaggio += QStringLiteral(" esercizi in ") + termini::CifreNumero(s.SecondiConcessi) +
                     QStringLiteral(" secondi.");
    } else {
        messaggio += QStringLiteral(" esercizi.");
    }
    piattaforma::Messaggio(messaggio);
    // If the page was unloaded while the message was shown, no exercise is opened.
    if (scaricato()) return;
    // The callback marks a SchedaEsercizio as launched from its row, which ControllaCompletamento
    // requires; other screens are left as they are. This page unloads only when the new screen was
    // shown.
    if (schermi::mostra(scheda, [](Schermo* nuova) {
            if (auto* e = qobject_cast<SchedaEsercizio*>(nuova)) e->segnaAvviataDaRiga();
        }))
        scarica();
}

void PaginaProgressi::Command3_Click() {
    // Page 0 goes back to the menu screen, and any other page to the one before.
    vaiA(pagina_ == 0 ? QStringLiteral("FormMenu") : nomi::Progressi(pagina_ - 1));
}

void PaginaProgressi::BottoneAvanti_Click() {
    vaiA(nomi::Progressi(pagina_ + 1));
}

void PaginaProgressi::mnuEsci_Click() {
    if (!piattaforma::Messaggio(QStringLiteral("Vuoi tornare al menù?"),
                                piattaforma::Icona::Domanda, piattaforma::Pulsanti::SiNo))
        return;
    // The counts are cleared only once the menu is really shown. On a refusal or a failure nothing
    // changes.
    if (!vaiA(QStringLiteral("FormMenu"))) return;
    Stato().QuantiEsatti = 0;
    Stato().QuantiErrati = 0;
}

void RegistraProgressi() {
    // Registers one maker per page, and a page is built only when its maker is called. Every page
    // number must stay below the eight entries of ContenutiPagine.
    for (int p = 0; p < nomi::kPagine; ++p)
        schermi::registra(nomi::Progressi(p), [p] { return new PaginaProgressi(p); });
}
