/*
 * Helpers shared by the benchmarks: percentiles of timings, a pupil disk written through the fake
 * services, and an automatic player for exercise screens. RispondiErrataEGiusta gathers tries from
 * ProveMirate, from supporto's typed attempts and, on screens without a typed box, from
 * AltreProve. It runs them in order and reads the right and wrong counters to tell each answer's
 * kind. Tries are closures built before they run, so the clicks and drags check their controls
 * again when they fire.
 */
#include "Misura.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "Ambiente.h"
#include "Supporto.h"
#include "exercises/ten/SchedaTabellone.h"
#include "exercises/tens_units/SchedaAbacoSuoni.h"
#include "frame/SchedaEsercizio.h"
#include "frame/SchedaScritta.h"
#include "rules/StatoCondiviso.h"

// Takes a copy so it can sort. The index is q*(n-1) rounded half up: for five values, 0.5 gives
// 2.5, index 2, the middle one, and 0.95 gives 4.3, index 4, the largest. Empty input gives 0.
double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// Eight pages of ten exercises give 80 settings files. A result is written only where p+i is even,
// 40 in all: 00, 02 and 11 get one, 01 does not.
void PreparaDischetto(finti::AmbienteServizi& amb) {
    amb.scriviSulDisco(QStringLiteral("Impostazionizev/alunno.zev"), "Tarsolvi\r\nMarta\r\n");
    for (int p = 0; p < 8; ++p)
        for (int i = 0; i < 10; ++i) {
            const QString chiave = QStringLiteral("%1%2").arg(p).arg(i);
            amb.scriviSulDisco(QStringLiteral("Impostazionizev/impostazioni%1.zev").arg(chiave),
                               "Tempo non attivato,10,50\r\n");
            if ((p + i) % 2 == 0)
                amb.scriviSulDisco(QStringLiteral("eseguito%1.zev").arg(chiave),
                                   QByteArray::number(i) + "\r\n2\r\n40\r\n17/12/2026\r\n");
        }
}

namespace {

// A try: what leads up to the answer (building the number, say), then the answer.
struct Prova {
    // Empty for tries that are only a click or a drag; the caller then skips it.
    std::function<void()> prepara;
    std::function<void()> risposta;
};

// Only visible, enabled labels and push buttons on the canvas. The forward button is left out
// because the caller presses it between rounds.
QList<QWidget*> Visibili(SchedaEsercizio* s) {
    QList<QWidget*> l;
    for (QWidget* w : s->tela()->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && w != s->BottoneAvanti &&
            (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)))
            l << w;
    return l;
}

// The tries that need to know the screen: a number built with the tens and units
// buttons and confirmed, the item's or one more; a pair of tiles put in one box of a
// board, each pair in turn.
QList<Prova> ProveMirate(SchedaEsercizio* s, bool cercaGiusta) {
    QList<Prova> prove;
    if (auto* a = qobject_cast<SchedaAbacoSuoni*>(s)) {
        prove << Prova{[a, cercaGiusta] {
                           // The item's number for a right try, one more for a wrong one, wrapped
                           // into 0..20, so 20 becomes 0 on a wrong try. After the restart, 13 is
                           // built as one tens click and three units clicks.
                           const int n = (Stato().NumeroCorrente + (cercaGiusta ? 0 : 1)) % 21;
                           a->Bot_ricomincia->click();
                           for (int i = 0; i < n / 10; ++i)
                               QTest::mouseClick(a->Bot_da, Qt::LeftButton);
                           for (int i = 0; i < n % 10; ++i)
                               QTest::mouseClick(a->Bot_u, Qt::LeftButton);
                       },
                       [a] {
                           if (a->BottoneConferma->isEnabled()) a->BottoneConferma->click();
                       }};
    }
    if (auto* t = qobject_cast<SchedaTabellone*>(s)) {
        // Every ordered pair of distinct tiles, each after a restart: three tiles make six tries.
        for (size_t i = 0; i < t->Pezzi.size(); ++i)
            for (size_t j = 0; j < t->Pezzi.size(); ++j)
                if (i != j)
                    prove << Prova{[t, i] {
                                       t->Bot_ricomincia->click();
                                       supporto::trascina(t->Pezzi[i], t->Posti[0]);
                                   },
                                   [t, j] { supporto::trascina(t->Pezzi[j], t->Posti[1]); }};
    }
    return prove;
}

// Any other screen: a click on each picture and each button, the numbered buttons
// picked in increasing and in decreasing order, and each picture dragged onto each
// other control.
QList<Prova> AltreProve(SchedaEsercizio* s) {
    QList<Prova> prove;
    for (QWidget* w : Visibili(s))
        prove << Prova{{}, [w] {
                           // Checked when the try runs, since an earlier answer may have hidden or
                           // disabled the control.
                           if (w->isVisible() && w->isEnabled())
                               QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
                       }};
    for (const bool crescente : {true, false})
        prove << Prova{{}, [s, crescente] {
                           QList<QPushButton*> numeri;
                           for (QWidget* w : Visibili(s)) {
                               auto* b = qobject_cast<QPushButton*>(w);
                               bool ok = false;
                               if (b) b->text().toInt(&ok);
                               if (ok) numeri << b;
                           }
                           // Buttons whose text reads as a whole number, clicked in ascending or
                           // descending order of that number.
                           std::sort(numeri.begin(), numeri.end(), [crescente](auto* a, auto* b) {
                               return (a->text().toInt() < b->text().toInt()) == crescente;
                           });
                           for (QPushButton* b : numeri)
                               if (b->isVisible() && b->isEnabled())
                                   QTest::mouseClick(b, Qt::LeftButton);
                       }};
    const QList<QWidget*> controlli = Visibili(s);
    for (QWidget* pezzo : controlli) {
        if (!qobject_cast<QLabel*>(pezzo)) continue;
        for (QWidget* posto : controlli)
            if (posto != pezzo)
                prove << Prova{{}, [pezzo, posto] {
                                   if (pezzo->isVisible() && posto->isVisible())
                                       supporto::trascina(pezzo, posto);
                               }};
    }
    return prove;
}

}  // namespace

void RispondiErrataEGiusta(SchedaEsercizio* s, const std::function<void(bool giusta)>& dopo,
                           const std::function<void()>& primaDellaProva) {
    auto conti = [s] { return s->EtichettaEsatti->text() + s->EtichettaErrati->text(); };
    bool errata = false;
    bool giusta = false;
    // At most three rounds. The tries are rebuilt each round because avanti may have changed the
    // item, and ProveMirate aims at the right value until one is found.
    for (int giro = 0; giro < 3 && !(errata && giusta) && !s->scaricato(); ++giro) {
        auto* scritta = qobject_cast<SchedaScritta*>(s);
        QLineEdit* box = scritta ? scritta->casellaScritta() : nullptr;
        QList<Prova> prove = ProveMirate(s, !giusta);
        for (const auto& p : supporto::tentativiDiRisposta(s)) prove << Prova{{}, p};
        if (!box) prove << AltreProve(s);
        for (const Prova& prova : prove) {
            // A disabled box means the item is closed, so the round ends.
            if (s->scaricato() || (box && !box->isEnabled()) || (errata && giusta)) break;
            const QString prima = conti();
            const QString esatti = s->EtichettaEsatti->text();
            if (prova.prepara) prova.prepara();
            if (s->scaricato()) break;
            // Runs after prepara, so a timer started here leaves out the building of the answer.
            if (primaDellaProva) primaDellaProva();
            prova.risposta();
            // A try that changes neither counter was not judged, e.g. a click on a plain picture.
            if (s->scaricato() || conti() == prima) continue;
            // A change in the right counter ends the round. Only the first right answer is
            // reported.
            if (s->EtichettaEsatti->text() != esatti) {
                if (giusta) continue;
                giusta = true;
                dopo(true);
                break;
            }
            if (!errata) {
                errata = true;
                dopo(false);
            }
        }
        if (s->scaricato()) break;
        // Moves to the next item before the next round.
        if (s->BottoneAvanti->isEnabled() && s->BottoneAvanti->isVisible())
            s->BottoneAvanti->click();
    }
}
