/*
 * Builds the compare screens. They show two numbers, three white symbol labels with a button under
 * each, and a hidden Label3 between the numbers. NuovaDomanda draws both numbers and a new
 * background, and stores the index of the right choice in SceltaEsatta. Comando_Click is reached
 * by a click or through Form_KeyPress, and compares its index with SceltaEsatta; a right answer
 * shows the symbol and locks the buttons until Avanti undoes that and asks for the next item.
 * Index i ties together simboli[i], parole[i], Label4[i] and Comando[i]: 0 is ">", 1 "<", 2 "=".
 */
#include "exercises/order/SchedaConfronto.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "exercises/order/ControlliOrdine.h"
#include "platform/Controlli.h"
#include "platform/Servizi.h"
#include "rules/NumeroInLettere.h"
#include "rules/RegoleConfrontoOrdine.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"
#include "shared/Palette.h"

// Places in twips and font sizes of the two numbers and of the symbol written between them once
// the answer is right.
struct GeometriaConfronto {
    QRectF numero0;
    QRectF numero1;
    double puntiNumero;
    QRectF simbolo;
    double puntiSimbolo;
};

namespace {

const GeometriaConfronto kCifre{.numero0 = {1560, 480, 2055, 1095},
                                .numero1 = {5400, 480, 2175, 1095},
                                .puntiNumero = 36,
                                .simbolo = {3720, 240, 1455, 1695},
                                .puntiSimbolo = 72};
// Numbers in words need wide, low labels and a smaller font; the symbol shrinks with them.
const GeometriaConfronto kLettere{.numero0 = {240, 600, 3375, 615},
                                  .numero1 = {5400, 600, 3735, 615},
                                  .puntiNumero = 21.75,
                                  .simbolo = {3840, 360, 1095, 1095},
                                  .puntiSimbolo = 36};

// Left edges of the three columns; each is 1695 wide, so column 1 runs from 3600 to 5295 for its
// symbol and from 3630 to 5325 for its button.
constexpr std::array<double, 3> kSinistraSimbolo{1440, 3600, 5880};
constexpr std::array<double, 3> kSinistraComando{1425, 3630, 5880};

}  // namespace

SchedaConfronto::SchedaConfronto(const InfoScheda& info, const GeometriaConfronto& g,
                                 bool inLettere)
    : SchedaEsercizio(info, 9600, 7200), inLettere_(inLettere) {
    // The colour of an item comes after its two numbers.
    sfondoNellaDomanda();
    // Key preview is turned on so that keys typed anywhere on the screen can reach Form_KeyPress.
    impostaAnteprimaTasti(true);

    // First in the tab order: the focus rests where a stray Enter answers nothing.
    Text1 = ConsegnaMultiriga(this, QStringLiteral("Text1"), QStringLiteral("Confronta i numeri"),
                              {240, 2520, 975, 1365});
    Text1->setFrameShape(QFrame::NoFrame);

    EtNumero[0] = etichetta(QStringLiteral("EtNumero(0)"), QString(), g.numero0, kArial,
                            g.puntiNumero, true, Allinea::Centro);
    EtNumero[1] = etichetta(QStringLiteral("EtNumero(1)"), QString(), g.numero1, kArial,
                            g.puntiNumero, true, Allinea::Centro);
    Label3 = etichetta(QStringLiteral("Label3"), QStringLiteral("Label3"), g.simbolo, kArial,
                       g.puntiSimbolo, true, Allinea::Destra);
    // Hidden until a right answer copies a symbol into it.
    Label3->hide();

    const std::array<QString, 3> simboli{QStringLiteral(">"), QStringLiteral("<"),
                                         QStringLiteral("=")};
    const std::array<QString, 3> parole{QStringLiteral("maggiore"), QStringLiteral("minore"),
                                        QStringLiteral("uguale")};
    for (size_t i = 0; i < 3; ++i) {
        Label4[i] = EtichettaBianca(this, QStringLiteral("Label4(%1)").arg(i), simboli[i],
                                    {kSinistraSimbolo[i], 2520, 1695, 1095}, 48, true);
        Comando[i] = pulsante(QStringLiteral("Comando(%1)").arg(i), parole[i],
                              {kSinistraComando[i], 3600, 1695, 570}, kArial, 14.25);
    }
    // Each button's click calls Comando_Click with that button's index in Comando.
    collegaIndici(QList<QPushButton*>(Comando.begin(), Comando.end()), &QPushButton::clicked,
                  [this](int i) { Comando_Click(i); });

    colloca(BottoneAvanti, {3600, 4440, 1905, 1095});
    // When "avanti" gives way, the focus goes back to the instruction box.
    setTabOrder(BottoneAvanti, Text1);
}

void SchedaConfronto::NuovaDomanda() {
    // The two draws are independent, so the numbers may be equal, which makes "=" the right
    // choice.
    PrimoNumero = static_cast<termini::Intero>(piattaforma::U(21));
    SecondoNumero = static_cast<termini::Intero>(piattaforma::U(21));
    NuovoSfondo();
    // Present but unseen: the line in the screen's own colour.
    controlli::ImpostaSfondo(Text1, sfondo());
    QPalette p = Text1->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(gruppo, QPalette::Text, controlli::ColoreVB(sfondo()));
    Text1->setPalette(p);
    SceltaEsatta = static_cast<termini::Intero>(ordine::SceltaEsatta(PrimoNumero, SecondoNumero));
    for (size_t i = 0; i < 2; ++i) {
        const int n = i == 0 ? PrimoNumero : SecondoNumero;
        EtNumero[i]->setText(inLettere_ ? NumeroInLettere(n) : termini::CifreNumero(n));
    }
    // The hidden line always uses figures, on the words screen too; for 7 and 12 it reads
    // "Confronta i numeri 7 e 12".
    Text1->setPlainText(QStringLiteral("Confronta i numeri ") + termini::CifreNumero(PrimoNumero) +
                        QStringLiteral(" e ") + termini::CifreNumero(SecondoNumero));
}

void SchedaConfronto::Comando_Click(int i) {
    // A wrong choice is only counted; the buttons stay enabled so the child can try again.
    if (i != SceltaEsatta) {
        SegnaErrato();
        return;
    }
    SegnaEsatto();
    BottoneAvanti->setEnabled(true);
    // The symbol shown is the one on the white label of the chosen column.
    Label3->setText(Label4[static_cast<size_t>(i)]->text());
    Label3->show();
    // Every button is disabled, so further clicks or keys do nothing until Avanti.
    for (QPushButton* c : Comando) c->setEnabled(false);
    BottoneAvanti->setFocus();
}

void SchedaConfronto::Form_KeyPress(int& codice) {
    // SceltaDiTasto gives a negative value for keys that are not a choice; the enabled check stops
    // a key pressed after the right answer from counting again.
    const int i = ordine::SceltaDiTasto(codice);
    if (i >= 0 && Comando[static_cast<size_t>(i)]->isEnabled()) Comando_Click(i);
}

void SchedaConfronto::Avanti() {
    // The screen is put back as it was before the answer, and only then is the next item asked
    // for.
    Label3->hide();
    for (QPushButton* c : Comando) c->setEnabled(true);
    BottoneAvanti->setEnabled(false);
    ProssimaDomanda();
}

Form41::Form41(const InfoScheda& i) : SchedaConfronto(i, kCifre, false) {}
Form42::Form42(const InfoScheda& i) : SchedaConfronto(i, kLettere, true) {}
