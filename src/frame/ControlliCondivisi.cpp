/*
 * Holds small helpers shared by several screens: comparing a typed number with the expected one,
 * mapping Qt keys to plain codes, turning answer boxes into read-only focus holders, writing an
 * operation row, and picking a card deck and the path of a card.
 */
#include "frame/ControlliCondivisi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/Controlli.h"
#include "platform/FiltroTasti.h"
#include "platform/Schermo.h"
#include "platform/Servizi.h"
#include "rules/Termini.h"

// Only ASCII digits 0 to 9 are kept, so "a 1 2" reads as 12 and "-5" as 5.
bool NumeroScrittoUguale(const QString& testo, long long atteso) {
    QString cifre;
    for (QChar c : testo)
        if (c.unicode() > 47 && c.unicode() < 58) cifre.append(c);
    int primo = 0;
    while (primo < cifre.size() - 1 && cifre[primo] == QLatin1Char('0')) ++primo;
    cifre = cifre.mid(primo);
    if (cifre.isEmpty()) cifre = QStringLiteral("0");
    // No sign is ever kept, so a negative answer can never be typed.
    return atteso >= 0 && cifre == QString::number(atteso);
}

int CodiceTasto(int tastoQt) {
    // Return and Enter both map to 13; any other key keeps its low 16 bits.
    if (tastoQt == Qt::Key_Return || tastoQt == Qt::Key_Enter) return 13;
    return tastoQt & 0xFFFF;
}

void CasellaConsegna(QLineEdit* casella) {
    casella->setReadOnly(true);
    controlli::SoloPerIlFuoco(casella);
    // Every typed character code is set to 0, so the box takes the focus but nothing typed reaches
    // it.
    new FiltroCarattere(casella, [](int& codice) { codice = 0; });
}

void CasellaConsegna(QPlainTextEdit* casella) {
    casella->setReadOnly(true);
    controlli::SoloPerIlFuoco(casella);
    new FiltroCarattere(casella, [](int& codice) { codice = 0; });
}

void RigaOperazione::scrivi(const QString& primo, const QString& operatore, const QString& secondo,
                            const QString& risultato) {
    etichette[0]->setText(primo);
    etichette[1]->setText(operatore);
    etichette[2]->setText(secondo);
    etichette[3]->setText(QStringLiteral("="));
    etichette[4]->setText(risultato);
}

// Lines the box up with the left edge of the chosen label and raises it above the labels.
void RigaOperazione::collocaCasella(Schermo* schermo, QLineEdit* casella, int indice) const {
    schermo->impostaSinistra(casella, schermo->twips(etichette[indice]).left());
    casella->raise();
}

// The two numbers and the operator are joined by single spaces, followed by " = " and a blank line
// for the result.
QString RigaRisultato(long long a, const QString& operatore, long long b) {
    return termini::TestoNumero(a) + QLatin1Char(' ') + operatore + QLatin1Char(' ') +
           termini::TestoNumero(b) + QStringLiteral(" = _________");
}

QString MazzoCarte() {
    // k runs from 1 to 3 and picks one of the three deck names.
    const int k = piattaforma::U(3) + 1;
    return k == 1 ? QStringLiteral("a") : k == 2 ? QStringLiteral("b") : QStringLiteral("C");
}

// The file name is the deck name followed by the value's digits, in the cards folder of the
// program.
QString PercorsoCarta(const QString& mazzo, int valore) {
    return piattaforma::PercorsoProgramma(QStringLiteral("\\immagini\\carte10\\") + mazzo +
                                          termini::CifreNumero(valore) + QStringLiteral(".jpg"));
}
