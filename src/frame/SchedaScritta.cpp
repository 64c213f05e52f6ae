/*
 * Judges a typed answer. A key filter on the answer box sends Enter to ControllaScritta, which
 * compares the text with Attesa() by the screen's RegolaScritta, then marks the answer, moves the
 * focus and locks the box.
 */
#include "frame/SchedaScritta.h"

#include <QLineEdit>
#include <QPushButton>

#include "frame/ControlliCondivisi.h"
#include "platform/FiltroTasti.h"
#include "rules/NumeroInLettere.h"
#include "rules/Termini.h"

bool RispostaGiusta(const QString& testo, RegolaScritta::Confronto confronto, long long atteso) {
    using C = RegolaScritta::Confronto;
    switch (confronto) {
        case C::Cifre:
            return NumeroScrittoUguale(testo, atteso);
        case C::ValoreIniziale:
            // The comparison is made as a double, so the leading number must equal the answer
            // exactly.
            return termini::ValoreIniziale(testo) == static_cast<double>(atteso);
        case C::Parola: {
            QString maiuscolo = testo;
            // Each character is upper-cased on its own, then compared with NumeroInLettere with
            // every blank counted.
            for (QChar& c : maiuscolo) c = c.toUpper();
            return maiuscolo == NumeroInLettere(atteso);
        }
        case C::ParolaSpogliata:
            return testo.trimmed() == NumeroInLettere(atteso);
    }
    // Reached only for a value outside the four comparisons.
    return false;
}

SchedaScritta::SchedaScritta(const InfoScheda& info, int larghezzaTela, int altezzaTela,
                             RegolaScritta regola)
    : SchedaEsercizio(info, larghezzaTela, altezzaTela), regola_(regola) {}

QLineEdit* SchedaScritta::creaCasellaScritta(const QString& nome, QRectF twips,
                                             const QString& carattere, double punti) {
    casella_ = casella(nome, twips, carattere, punti);
    if (regola_.tasto == RegolaScritta::Tasto::Rilascio) {
        // The release filter gives a Qt key, which CodiceTasto maps so that either Enter becomes
        // 13; the press filter already gives a character code.
        new FiltroRilascio(casella_, [this](int tasto) { ControllaScritta(CodiceTasto(tasto)); });
    } else {
        // Enter is judged and still reaches the box, as every other key.
        new FiltroCarattere(casella_, [this](int& codice) { ControllaScritta(codice); });
    }
    setTabOrder(casella_, BottoneAvanti);
    return casella_;
}

void SchedaScritta::ControllaScritta(int codice) {
    // Any other key, or Enter on an empty box, counts as neither right nor wrong.
    if (codice != 13 || casella_->text().isEmpty()) return;
    if (RispostaGiusta(casella_->text(), regola_.confronto, Attesa())) {
        SegnaEsatto();
        BottoneAvanti->setEnabled(true);
        if (regola_.fuocoAvanti) {
            BottoneAvanti->setFocus();
        } else if (focusWidget() == casella_) {
            // Disabling the focused box would hand the focus on to "avanti", even
            // while the window is not the active one.
            setFocus();
        }
        // The box is disabled only after the focus has moved off it. DopoEsatto runs last, so the
        // screen sees the frame's steps already done.
        casella_->setEnabled(false);
        DopoEsatto();
    } else {
        SegnaErrato();
        if (casella_->isEnabled()) casella_->setFocus();
    }
}
