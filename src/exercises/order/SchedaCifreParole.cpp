/*
 * Builds the two screens where a number is shown one way and typed the other: digits from words,
 * or words from digits. One of two geometries decides which way. That choice sets the comparison
 * rule handed to SchedaScritta and whether a capital-letter filter is put on the box. NuovaDomanda
 * writes the number into the shared NumeroCorrente and shows it the opposite way. Attesa reads
 * that same NumeroCorrente back as the expected answer, so the comparison rule alone decides how
 * typed words or digits are matched to it.
 */
#include "exercises/order/SchedaCifreParole.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/FiltroTasti.h"
#include "platform/Servizi.h"
#include "rules/NumeroInLettere.h"
#include "rules/RegoleConfrontoOrdine.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"
#include "shared/Palette.h"
#include "shared/Presentazione.h"

// inLettere chooses everything else: the words screen has a small number label and a wide box, and
// the figures screen the reverse.
struct GeometriaCifreParole {
    bool inLettere;  // the answer is typed in words
    QRectF numero;
    double puntiNumero;
    QRectF casella;
    QRectF avanti;
};

namespace {

const GeometriaCifreParole kDaParole{.inLettere = false,
                                     .numero = {360, 960, 4380, 1035},
                                     .puntiNumero = 26.25,
                                     .casella = {5280, 960, 2535, 960},
                                     .avanti = {5595, 2400, 1905, 1095}};
const GeometriaCifreParole kDaCifre{.inLettere = true,
                                    .numero = {240, 1440, 1860, 915},
                                    .puntiNumero = 48,
                                    .casella = {2400, 1440, 6300, 945},
                                    .avanti = {4598, 2880, 1905, 1095}};

// The answer is judged on key release; typed words go through the ParolaSpogliata comparison,
// typed figures through Cifre, and the focus does not jump to "avanti".
RegolaScritta Regola(const GeometriaCifreParole& g) {
    return {.tasto = RegolaScritta::Tasto::Rilascio,
            .confronto = g.inLettere ? RegolaScritta::Confronto::ParolaSpogliata
                                     : RegolaScritta::Confronto::Cifre,
            .fuocoAvanti = false};
}

}  // namespace

// geometria_ is a reference, so g must outlive the screen; both kDaParole and kDaCifre are
// namespace-scope objects and do.
SchedaCifreParole::SchedaCifreParole(const InfoScheda& info, const GeometriaCifreParole& g)
    : SchedaScritta(info, 9600, 6600, Regola(g)), geometria_(g) {
    // Only the words screen has an instruction label; on the other Label3 stays nullptr.
    if (g.inLettere)
        Label3 = etichetta(QStringLiteral("Label3"), QStringLiteral("Scrivi il numero in lettere"),
                           {240, 240, 3600, 525}, kSansSerif, 12);
    EtichettaNumero = etichetta(QStringLiteral("EtichettaNumero"), QStringLiteral("Label3"),
                                g.numero, kArial, g.puntiNumero);
    Text1 = creaCasellaScritta(QStringLiteral("Text1"), g.casella, kArial, 36);
    if (g.inLettere) {
        // The filter changes the key code in place before the box receives it, so the box only
        // ever holds what LetteraMaiuscola returns.
        new FiltroCarattere(Text1, [](int& codice) {
            // Codes beyond 16 bits stay as typed; LetteraMaiuscola changes none of them.
            if (codice <= 0 || codice > 0x7FFF) return;
            auto c = static_cast<termini::Intero>(codice);
            codice = LetteraMaiuscola(c);
        });
    }
    colloca(BottoneAvanti, g.avanti);
}

// The expected answer is the bare number in both modes, whatever form the child types it in.
long long SchedaCifreParole::Attesa() const {
    return Stato().NumeroCorrente;
}

void SchedaCifreParole::NuovaDomanda() {
    auto& n = Stato().NumeroCorrente;
    // The words screen passes the label's current text so the draw can avoid repeating it; the
    // figures screen draws with piattaforma::U(21) and may repeat.
    if (geometria_.inLettere) {
        // Never the number already shown; the design caption matches none.
        n = static_cast<termini::Intero>(ordine::EstraiDiverso(EtichettaNumero->text()));
    } else {
        n = static_cast<termini::Intero>(piattaforma::U(21));
    }
    Text1->clear();
    // Shown opposite to how it is typed: digits via TestoNumero on the words screen, words via
    // NumeroInLettere on the figures screen.
    EtichettaNumero->setText(geometria_.inLettere ? termini::TestoNumero(n) : NumeroInLettere(n));
    if (Text1->isEnabled()) Text1->setFocus();
}

Form45::Form45(const InfoScheda& i) : SchedaCifreParole(i, kDaParole) {}
Form46::Form46(const InfoScheda& i) : SchedaCifreParole(i, kDaCifre) {}
