#pragma once

#include "frame/SchedaEsercizio.h"

class QLineEdit;

// How a screen judges a typed answer: on which key event, by which comparison, and
// where the focus goes after a right answer.
struct RegolaScritta {
    enum class Tasto {
        Rilascio,   // the release of Enter
        Pressione,  // the press of Enter (a held key repeats the answer)
    };
    enum class Confronto {
        Cifre,            // only the digits typed, read as one number
        ValoreIniziale,   // the leading number of the whole text
        Parola,           // the text in capitals equals the number in words, blanks and all
        ParolaSpogliata,  // the text without its outer blanks equals it, case told apart
    };
    Tasto tasto = Tasto::Rilascio;
    Confronto confronto = Confronto::Cifre;
    bool fuocoAvanti = false;  // a right answer gives "avanti" the focus
};

// Whether a typed text is the answer `atteso` under the comparison. Numbers are
// compared whole: a run of digits too long for any count is simply wrong.
bool RispostaGiusta(const QString& testo, RegolaScritta::Confronto confronto, long long atteso);

// An exercise screen whose answer is typed into one box and judged on Enter.
class SchedaScritta : public SchedaEsercizio {
    Q_OBJECT
  public:
    QLineEdit* casellaScritta() const { return casella_; }

  protected:
    SchedaScritta(const InfoScheda& info, int larghezzaTela, int altezzaTela, RegolaScritta regola);

    // Makes the answer box (its design name is the screen's: "Text1" or "Text2") and
    // judges what is typed into it.
    QLineEdit* creaCasellaScritta(const QString& nome, QRectF twips, const QString& carattere,
                                  double punti);
    QLineEdit* casellaRisposta() const override { return casella_; }

    // The expected answer: RispostaAttesa unless the screen keeps it elsewhere.
    virtual long long Attesa() const { return RispostaAttesa; }
    // The screen's own steps after a right answer, once the frame's are done.
    virtual void DopoEsatto() {}

    // The check, given the character or key code of the key (13 is Enter).
    void ControllaScritta(int codice);

  private:
    RegolaScritta regola_;
    QLineEdit* casella_ = nullptr;
};
