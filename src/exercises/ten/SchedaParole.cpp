/*
 * Builds and runs three number-word exercises that share one screen class, each picked by a
 * DatiParole constant that its Form constructor passes in. The constructor lays out the
 * instruction box, one or two question labels and a grid of word buttons whose clicks reach
 * Bottone_Click with the word's own index. PreparaScheda fills TabellaParole, which NuovaDomanda
 * and Bottone_Click read in the composing and decomposing modes. Bottone_Click judges a press by
 * mode and either marks an error or calls Esatto, which shows the answer, turns the word buttons
 * off and remembers the item; Avanti brings the next item and turns them back on.
 */
#include "exercises/ten/SchedaParole.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "rules/RegoleDieci.h"
#include "shared/Palette.h"

namespace {

// Button grid metrics in twips: every button is 645 high with a 120 gap below it, the first row
// starts at 2640, and there are never more than kRighe rows.
constexpr double kAltezzaBottone = 645;
constexpr double kAltoBottoni = 2640;
constexpr int kRighe = 3;

// Indexed by the number itself, so kParole[i] is the caption of Bottone(i) and kDecine[r] is the
// word for 10 + r; kDecine[0] is never read because LeggiParole starts at row 1.
const std::array<const char*, 11> kParole{"ZERO", "UNO",   "DUE",  "TRE",  "QUATTRO", "CINQUE",
                                          "SEI",  "SETTE", "OTTO", "NOVE", "DIECI"};
const std::array<const char*, 10> kDecine{
    "",         "UNDICI", "DODICI",      "TREDICI",  "QUATTORDICI",
    "QUINDICI", "SEDICI", "DICIASSETTE", "DICIOTTO", "DICIANNOVE"};

}  // namespace

SchedaParole::SchedaParole(const InfoScheda& info, const DatiParole& dati)
    : SchedaEsercizio(info, 9600, 7200), dati_(dati) {
    // The instruction first: the focus rests there at the start, where keys do nothing.
    const QRectF consegna(dati.domanda.left(), 60, dati.domanda.width(),
                          dati.consegnaSuPiuRighe ? 555 : 435);
    // The multi-line instruction uses a plain text editor with its scroll bar hidden, and the
    // one-line case uses the shared casella helper; both become Text1 and get the same name, font
    // and rectangle below.
    if (dati.consegnaSuPiuRighe) {
        auto* t = new QPlainTextEdit(QString::fromUtf8(dati.consegna), tela());
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        CasellaConsegna(t);
        Text1 = t;
    } else {
        auto* t = casella(QStringLiteral("Text1"), consegna, kArial, 12);
        t->setText(QString::fromUtf8(dati.consegna));
        t->setAlignment(Qt::AlignLeft);
        CasellaConsegna(t);
        Text1 = t;
    }
    Text1->setObjectName(QStringLiteral("Text1"));
    impostaCarattere(Text1, kArial, 12, true);
    colloca(Text1, consegna);

    // Complemento writes both the question and the answer in EtNumero(0), so it gets one label and
    // EtNumero[1] stays null. The other modes put the answer in EtNumero(1), the domanda rectangle
    // shifted down one height.
    const int quante = dati.modo == ModoParole::Complemento ? 1 : 2;
    for (int k = 0; k < quante; ++k) {
        QRectF r = dati.domanda;
        r.translate(0, k * r.height());
        QLabel* l = etichetta(QStringLiteral("EtNumero(%1)").arg(k), QString(), r, kArial,
                              k == 0 ? dati.puntiDomanda : 18, true, Allinea::Centro);
        l->setAlignment(Qt::AlignCenter);
        controlli::ImpostaSfondo(l, kBianco);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, controlli::ColoreVB(k == 0 ? dati.coloreDomanda : kNero));
        l->setPalette(p);
        if (dati.bordoDomanda == BordoDomanda::Riquadro && k == 0)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        EtNumero[static_cast<size_t>(k)] = l;
    }

    QList<QPushButton*> bottoni;
    // Buttons fill rows of perRiga, but the row is clamped to the last one, so any overflow
    // lengthens that row. In Scomponi (1 to 10, three per row) row 2 holds 7, 8, 9 and 10. DIECI
    // lands in column 3 at x = 990 + 3 × (1815 + 120) = 6795, y = 2640 + 2 × 765 = 4170.
    for (int i = dati.primo; i <= dati.ultimo; ++i) {
        const int posto = i - dati.primo;
        const int riga = std::min(posto / dati.perRiga, kRighe - 1);
        const int colonna = posto - riga * dati.perRiga;
        const QRectF r(dati.sinistraBottoni + colonna * (dati.larghezzaBottone + 120),
                       kAltoBottoni + riga * (kAltezzaBottone + 120), dati.larghezzaBottone,
                       kAltezzaBottone);
        QPushButton* b =
            pulsante(QStringLiteral("Bottone(%1)").arg(i),
                     QString::fromLatin1(kParole[static_cast<size_t>(i)]), r, kArial, 14.25);
        b->setCursor(controlli::CursorePersonale());
        Bottone[static_cast<size_t>(i)] = b;
        bottoni.append(b);
    }
    const int primo = dati.primo;
    // collegaIndici passes the position in `bottoni`, which starts at 0. Adding primo turns it
    // back into the word's index, so Bottone_Click always receives the number the button names.
    collegaIndici(bottoni, &QPushButton::clicked,
                  [this, primo](int k) { Bottone_Click(primo + k); });

    colloca(BottoneAvanti, {5040, 5160, 1905, 1095});
    impostaAnteprimaTasti(true);
}

// Row 3, for example, becomes {empty, DIECI, TRE, TREDICI}.
void SchedaParole::LeggiParole() {
    for (size_t r = 1; r <= 9; ++r)
        TabellaParole[r] = {QString(), QString::fromLatin1(kParole[10]),
                            QString::fromLatin1(kParole[r]), QString::fromLatin1(kDecine[r])};
}

void SchedaParole::PreparaScheda() {
    // Complemento never reads TabellaParole. In Componi the table must be filled before buttons 1
    // to 9 are relabelled with its teen words, so Bottone(3) shows TREDICI instead of TRE.
    if (dati_.modo == ModoParole::Complemento) return;
    LeggiParole();
    if (dati_.modo == ModoParole::Componi)
        for (size_t i = 1; i <= 9; ++i) Bottone[i]->setText(TabellaParole[i][3]);
}

void SchedaParole::NuovaDomanda() {
    const bool complemento = dati_.modo == ModoParole::Complemento;
    // Only Esatto sets NumeroPrecedente, so the item that was last answered correctly is the one
    // kept out. n is used directly as an index: into Bottone (entries 0 to 10) in Complemento, and
    // into table rows 1 to 9 otherwise.
    NumeroEstratto = static_cast<termini::Intero>(
        dieci::EstraiDiverso(complemento ? 11 : 9, complemento ? 0 : 1, NumeroPrecedente));
    const auto n = static_cast<size_t>(NumeroEstratto);
    switch (dati_.modo) {
        case ModoParole::Complemento:
            // The question uses the drawn button's own caption, e.g. "TRE   E _______". The return
            // is needed because this mode has no EtNumero(1) for the clear below to act on.
            EtNumero[0]->setText(Bottone[n]->text() + QStringLiteral("   E _______\n") +
                                 QStringLiteral("DIVENTANO DIECI "));
            return;
        case ModoParole::Componi:
            EtNumero[0]->setText(TabellaParole[n][1] + QStringLiteral("   ") + TabellaParole[n][2]);
            break;
        case ModoParole::Scomponi:
            EtNumero[0]->setText(TabellaParole[n][3]);
            break;
    }
    // Empties the answer line. In Scomponi this also resets the state Bottone_Click uses to tell
    // whether DIECI has already been pressed.
    EtNumero[1]->clear();
}

void SchedaParole::Bottone_Click(int indice) {
    const auto i = static_cast<size_t>(indice);
    switch (dati_.modo) {
        case ModoParole::Complemento:
            // With 3 (TRE) drawn, only button 7 passes, and the answer reads "TRE E SETTE" over
            // "DIVENTANO DIECI".
            if (NumeroEstratto + indice == 10) {
                Esatto(Bottone[static_cast<size_t>(NumeroEstratto)]->text() +
                       QStringLiteral(" E ") + Bottone[i]->text() +
                       QStringLiteral("\n DIVENTANO DIECI "));
                return;
            }
            break;
        case ModoParole::Componi:
            // After PreparaScheda, button i carries the word for 10 + i, so matching the drawn
            // unit is enough; with 4 drawn, QUATTORDICI is expected.
            if (indice == NumeroEstratto) {
                Esatto(TabellaParole[i][3]);
                return;
            }
            break;
        case ModoParole::Scomponi: {
            // Ten first, then the unit: judged on whether the ten is already there.
            const bool dieci = !EtNumero[1]->text().isEmpty();
            // The first press of DIECI only writes it in EtNumero(1), with neither a mark nor an
            // error. A second DIECI, or a unit pressed before DIECI, fails both tests and reaches
            // SegnaErrato.
            if (indice == 10 && !dieci) {
                EtNumero[1]->setText(Bottone[10]->text());
                return;
            }
            if (indice != 10 && dieci && indice == NumeroEstratto) {
                // With 3 drawn, the answer reads "DIECI   TRE" over "TREDICI".
                Esatto(EtNumero[1]->text() + QStringLiteral("   ") + TabellaParole[i][2] +
                       QLatin1Char('\n') + TabellaParole[i][3]);
                return;
            }
            break;
        }
    }
    SegnaErrato();
}

void SchedaParole::Esatto(const QString& testo) {
    // Besides showing the answer, this turns off every word button so no further press is judged,
    // and it records the item so that the next draw avoids it.
    SegnaEsatto();
    BottoneAvanti->setEnabled(true);
    BottoneAvanti->setFocus();
    risposta()->setText(testo);
    AbilitaBottoni(false);
    NumeroPrecedente = NumeroEstratto;
}

void SchedaParole::AbilitaBottoni(bool abilitati) {
    // Null entries are skipped: Componi and Scomponi have no Bottone(0), and Componi has no
    // Bottone(10).
    for (QPushButton* b : Bottone)
        if (b) b->setEnabled(abilitati);
}

void SchedaParole::Avanti() {
    // Undoes what Esatto did: Avanti goes off and the word buttons come back on.
    ProssimaDomanda();
    BottoneAvanti->setEnabled(false);
    AbilitaBottoni(true);
}

void SchedaParole::Form_KeyPress(int& codice) {
    // A digit presses its word button while there is one and it is enabled; the key
    // goes on to the focused control either way.
    if (codice < '0' || codice > '9') return;
    // Keys 0 to 9 map only to buttons 0 to 9, so DIECI has no key. Where Bottone(0) does not
    // exist, "0" does nothing, and a button turned off after a right answer ignores its key.
    QPushButton* b = Bottone[static_cast<size_t>(codice - '0')];
    if (b && b->isEnabled()) Bottone_Click(codice - '0');
}

namespace {

// Eleven words from 0 to 10, four per row, so the last row holds OTTO, NOVE and DIECI.
constexpr DatiParole kComplemento{.modo = ModoParole::Complemento,
                                  .primo = 0,
                                  .ultimo = 10,
                                  .larghezzaBottone = 1815,
                                  .perRiga = 4,
                                  .sinistraBottoni = 990,
                                  .domanda = {1312.5, 780, 6975, 975},
                                  .puntiDomanda = 20.25,
                                  .coloreDomanda = kNero,
                                  .bordoDomanda = BordoDomanda::Senza,
                                  .consegna = "Componi il numero",
                                  .consegnaSuPiuRighe = false};
// Nine buttons in three full rows; PreparaScheda replaces their captions with the teen words.
constexpr DatiParole kComponi{.modo = ModoParole::Componi,
                              .primo = 1,
                              .ultimo = 9,
                              .larghezzaBottone = 2500,
                              .perRiga = 3,
                              .sinistraBottoni = 930,
                              .domanda = {2092.5, 780, 5415, 855},
                              .puntiDomanda = 24,
                              .coloreDomanda = 0x808080,
                              .bordoDomanda = BordoDomanda::Riquadro,
                              .consegna = "Componi la parola prima decine poi unità",
                              .consegnaSuPiuRighe = true};
constexpr DatiParole kScomponi{.modo = ModoParole::Scomponi,
                               .primo = 1,
                               .ultimo = 10,
                               .larghezzaBottone = 1815,
                               .perRiga = 3,
                               .sinistraBottoni = 990,
                               .domanda = {2092.5, 780, 5415, 855},
                               .puntiDomanda = 24,
                               .coloreDomanda = kRosso,
                               .bordoDomanda = BordoDomanda::Riquadro,
                               .consegna = "Componi la parola prima decine poi unità",
                               .consegnaSuPiuRighe = true};

}  // namespace

// Each screen differs only in the DatiParole it passes; the red DIECI is possible on Form07
// because only the Scomponi data reaches button 10.
Form02::Form02(const InfoScheda& info) : SchedaParole(info, kComplemento) {}
Form06::Form06(const InfoScheda& info) : SchedaParole(info, kComponi) {}
Form07::Form07(const InfoScheda& info) : SchedaParole(info, kScomponi) {
    // The ten stands out in red at the end of the last row.
    controlli::ImpostaSfondo(Bottone[10], kRosso);
}
