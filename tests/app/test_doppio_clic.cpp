// A double click on a button is one press: on every screen, each button it shows, and
// "avanti" once the item is answered right, double-clicked leaves the program as one
// click does, on the same item. The buttons that act on the press take both presses.
#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "app/SchedeEsercizi.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "shared/NomiSchermi.h"

using finti::Ambiente;

namespace {

// The abacus buttons add or remove on each press, a double click's second one included.
bool AllaPressione(const QString& nome) {
    return nome == QLatin1String("Bot_da") || nome == QLatin1String("Bot_u");
}

// What the program shows and did: the screens open, every control shown on the one on
// top with its text, picture and state, the sounds, the draws taken and the boxes.
QStringList Effetto(const Ambiente& amb) {
    QStringList e{finti::NomiAperti().join(QLatin1Char(' '))};
    if (Schermo* s = schermi::corrente())
        for (const QWidget* w : s->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(s) || w->objectName().isEmpty()) continue;
            QString riga = w->objectName() + (w->isEnabled() ? QString() : QStringLiteral(" off"));
            if (const auto* l = qobject_cast<const QLabel*>(w))
                riga += QLatin1Char(' ') + l->text() + QLatin1Char(' ') +
                        QFileInfo(PercorsoImmagine(l)).fileName();
            else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                riga += QLatin1Char(' ') + b->text();
            else if (const auto* c = qobject_cast<const QLineEdit*>(w))
                riga += QLatin1Char(' ') + c->text();
            else if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
                riga += QLatin1Char(' ') + t->toPlainText();
            e << riga;
        }
    QStringList suoni;
    for (const QString& s : amb.suoni.suonati) suoni << QFileInfo(s).fileName();
    e << QStringLiteral("sounds ") + suoni.join(QLatin1Char(' '))
      << QStringLiteral("draws %1").arg(amb.caso.estratti)
      << QStringLiteral("boxes %1").arg(amb.messaggi.mostrati.size())
      << QStringLiteral("ended %1").arg(amb.terminato);
    return e;
}

// The lines each has and the other has not, the first few.
QString Differenze(const QStringList& atteso, const QStringList& visto) {
    QMap<QString, int> conti;
    for (const QString& r : atteso) ++conti[r];
    for (const QString& r : visto) --conti[r];
    QStringList d;
    for (auto it = conti.cbegin(); it != conti.cend() && d.size() < 8; ++it)
        if (it.value() != 0)
            d << (it.value() > 0 ? QStringLiteral("  expected: ") : QStringLiteral("  got: ")) +
                     it.key();
    return d.join(QLatin1Char('\n'));
}

// How a child presses: once, twice within the double-click interval, or twice slower.
enum class Pressione { Una, Doppia, DueLente };

}  // namespace

class TestDoppioClic : public supporto::ProvaSchermi {
    Q_OBJECT

    // A fresh start: the fakes and, for the screens before the exercises, a pupil disk on
    // which every progress page has its first exercise done and its second still to do.
    void nuovoAmbiente(const QString& nome) {
        amb.reset();
        amb = std::make_unique<Ambiente>();
        if (std::any_of(TabellaSchede().begin(), TabellaSchede().end(),
                        [&nome](const InfoScheda& i) { return i.nome() == nome; }))
            return;
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "Tarsolvi\r\nMarta\r\n");
        for (int p = 0; p < nomi::kPagine; ++p)
            for (int i : {0, 1}) {
                const QString chiave = QString::number(p) + QString::number(i);
                amb->scriviSulDisco("Impostazionizev/impostazioni" + chiave + ".zev",
                                    "Tempo non attivato,10,50");
                if (i == 0) amb->scriviSulDisco("eseguito" + chiave + ".zev", "10,0,5\r\nd\r\n");
            }
    }

    // The screen afresh, on the same draws each time; for "avanti", with its item answered
    // right first, as a child finds it.
    Schermo* apri(const QString& nome, bool dopoRispostaGiusta) {
        nuovoAmbiente(nome);
        Schermo* s = schermi::mostra(nome);
        auto* scheda = qobject_cast<SchedaEsercizio*>(s);
        if (!dopoRispostaGiusta || !scheda) return s;
        const QString esatti = scheda->EtichettaEsatti->text();
        for (const auto& prova : supporto::tentativiDiRisposta(scheda)) {
            if (scheda->scaricato() || scheda->EtichettaEsatti->text() != esatti) break;
            prova();
        }
        return scheda->scaricato() ? nullptr : s;
    }

    // Opens the screen as apri() does and presses the button.
    QStringList premi(const QString& nome, bool dopoRispostaGiusta, const QString& pulsante,
                      Pressione p) {
        Schermo* s = apri(nome, dopoRispostaGiusta);
        auto* b = s ? s->controllo<QAbstractButton>(pulsante) : nullptr;
        if (!b) return {QStringLiteral("no ") + pulsante};
        if (p == Pressione::Doppia) {
            supporto::doppioClic(b);
            return Effetto(*amb);
        }
        const supporto::PuntoNellaFinestra punto = supporto::puntoNellaFinestra(b);
        const int intervallo = supporto::intervalloDoppioClic();
        supporto::clicNellaFinestra(punto, intervallo + 1);
        if (p == Pressione::DueLente) supporto::clicNellaFinestra(punto, intervallo + 1);
        return Effetto(*amb);
    }

  private slots:
    // One row for each button a child can press on each screen: those shown at its start,
    // and "avanti" on an exercise once its item is answered right by a button or a typed
    // number.
    void unaPressione_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("dopoRispostaGiusta");
        QTest::addColumn<QString>("pulsante");
        // The rows are listed on their own too (-datatags), before any test function.
        if (!schermi::esiste(QStringLiteral("FormAvvio"))) RegistraSchermi();
        for (const QString& nome : supporto::tuttiGliSchermi())
            for (bool dopo : {false, true}) {
                Schermo* s = apri(nome, dopo);
                if (!s) continue;
                for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
                    const QString n = b->objectName();
                    if (b->isVisibleTo(s) && b->isEnabled() && !n.isEmpty() &&
                        (n == QLatin1String("BottoneAvanti")) == dopo)
                        QTest::newRow(qPrintable(nome + QLatin1Char(' ') + n)) << nome << dopo << n;
                }
            }
        amb.reset();
    }
    void unaPressione() {
        QFETCH(QString, nome);
        QFETCH(bool, dopoRispostaGiusta);
        QFETCH(QString, pulsante);
        const bool allaPressione = AllaPressione(pulsante);
        const QStringList atteso = premi(nome, dopoRispostaGiusta, pulsante,
                                         allaPressione ? Pressione::DueLente : Pressione::Una);
        const QStringList visto = premi(nome, dopoRispostaGiusta, pulsante, Pressione::Doppia);
        QVERIFY2(visto == atteso,
                 qPrintable(QStringLiteral("a double click did not do what %1:\n%2")
                                .arg(allaPressione ? QStringLiteral("two presses do")
                                                   : QStringLiteral("one click does"),
                                     Differenze(atteso, visto))));
    }

    // Two presses slower than a double click are two answers; quicker, one.
    void dueRisposte_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<supporto::Estrazioni>("estrazioni");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<int>("oltre");  // ms from the first press to the second, past the interval
        QTest::addColumn<QString>("esatti");
        QTest::addColumn<QString>("errati");
        // 3 and 7: "minore" is right.
        const supporto::Estrazioni tre7{{3, 21}, {7, 21}};
        QTest::newRow("wrong sign, slowly") << "Form41" << tre7 << "Comando(0)" << 1 << "0"
                                            << " 2";
        QTest::newRow("wrong sign, quickly") << "Form41" << tre7 << "Comando(0)" << -1 << "0"
                                             << " 1";
    }
    void dueRisposte() {
        QFETCH(QString, nome);
        QFETCH(supporto::Estrazioni, estrazioni);
        QFETCH(QString, pulsante);
        QFETCH(int, oltre);
        QFETCH(QString, esatti);
        QFETCH(QString, errati);
        supporto::estrai(*amb, estrazioni);
        Schermo* s = schermi::mostra(nome);
        auto* b = s->controllo<QAbstractButton>(pulsante);
        QVERIFY(b);
        const int intervallo = supporto::intervalloDoppioClic();
        const supporto::PuntoNellaFinestra punto = supporto::puntoNellaFinestra(b);
        // Each press and its release are 1 ms apart.
        supporto::clicNellaFinestra(punto, intervallo + 1);
        supporto::clicNellaFinestra(punto, intervallo + oltre - 1);
        QCOMPARE(supporto::testo(s, "EtichettaEsatti"), esatti);
        QCOMPARE(supporto::testo(s, "EtichettaErrati"), errati);
    }
};

PROVA_MAIN(TestDoppioClic)
#include "test_doppio_clic.moc"
