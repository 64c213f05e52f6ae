// Typed answers judged on Enter, and handlers that wait while the screen may close.
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "Supporto.h"
#include "frame/SchedaScritta.h"
#include "platform/Schermi.h"
#include "rules/StatoCondiviso.h"
#include "shared/Presentazione.h"

using finti::Ambiente;
using C = RegolaScritta::Confronto;
using T = RegolaScritta::Tasto;

namespace {

// A row of its own, on a page no catalogue shows.
constexpr InfoScheda kProva{.pagina = 9,
                            .indice = 9,
                            .avvio = EventoAvvio::Activate,
                            .sfondo = TipoSfondo::Fisso,
                            .sfondoDesign = 0xFFFF00,
                            .completamento = PuntoCompletamento::Avanti,
                            .avanti = "avanti",
                            .menuAzzera = "Azzera",
                            .menuInformazioni = "Informazioni",
                            .menuEsci = "&Esci",
                            .crea = nullptr};

// SchedaProva is a SchedaScritta built on the kProva row with a single box "Text1"; the rule
// passed in decides the key that judges, the comparison and the focus.
class SchedaProva : public SchedaScritta {
  public:
    explicit SchedaProva(RegolaScritta regola) : SchedaScritta(kProva, 9600, 6600, regola) {
        creaCasellaScritta("Text1", {480, 480, 1800, 900}, "Arial", 24);
    }
    // Plays `quanti` unit sounds to their end, stopping once the screen is closed.
    void ascolta(int quanti) {
        // restaDopo is false once the screen has been closed while the sound played, and the loop
        // then returns without the ten sound.
        for (int i = 0; i < quanti; ++i)
            if (!restaDopo([] { SuonaUnita(); })) return;
        // The ten sound after the units marks a sequence that ran to its end, so a stopped one can
        // be told from it.
        SuonaDecina();
    }

  private:
    // Every question expects 12, the value the comparison and key tests are built on.
    void NuovaDomanda() override { RispostaAttesa = 12; }
};

// The factory registered below takes no arguments, so apri stores the rule here before opening the
// screen.
RegolaScritta g_regola;

}  // namespace

class TestSchedaScritta : public supporto::ProvaSchermi {
    Q_OBJECT
    SchedaProva* apri(RegolaScritta r) {
        g_regola = r;
        return static_cast<SchedaProva*>(schermi::mostra(kProva.nome()));
    }

    void registra() override {
        schermi::registra(kProva.nome(), [] { return new SchedaProva(g_regola); });
        // A plain screen under the catalogue name gives the exit somewhere to go;
        // chiusoMentreSuona checks that it becomes current.
        schermi::registra(kProva.catalogo(), [] { return new Schermo(kProva.catalogo()); });
    }

  private slots:
    // Cifre keeps digits only; ValoreIniziale reads the leading number, keeps its sign and ignores
    // inner blanks; Parola ignores case but keeps blanks; ParolaSpogliata trims the outer blanks
    // but tells case and inner blanks apart.
    void confronti_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<C>("confronto");
        QTest::addColumn<int>("atteso");
        QTest::addColumn<bool>("giusta");
        const QString lunghissimo(400, QLatin1Char('9'));
        QTest::newRow("digits with a blank") << "1 2" << C::Cifre << 12 << true;
        QTest::newRow("sign dropped") << "-3" << C::Cifre << 3 << true;
        QTest::newRow("leading zeros") << "007" << C::Cifre << 7 << true;
        QTest::newRow("letters only read 0") << "abc" << C::Cifre << 0 << true;
        // 65548 is 65536 + 12, so it would match 12 only if cut to 16 bits; it is expected wrong.
        QTest::newRow("not narrowed") << "65548" << C::Cifre << 12 << false;
        QTest::newRow("too long, digits") << lunghissimo << C::Cifre << 0 << false;
        QTest::newRow("figures then letters") << "12abc" << C::ValoreIniziale << 12 << true;
        QTest::newRow("letter first reads 0") << "a12" << C::ValoreIniziale << 12 << false;
        QTest::newRow("blanks inside ignored") << " 1 2" << C::ValoreIniziale << 12 << true;
        QTest::newRow("zero decimals") << "12.0" << C::ValoreIniziale << 12 << true;
        QTest::newRow("decimals") << "12.5" << C::ValoreIniziale << 12 << false;
        QTest::newRow("not narrowed, value") << "65548" << C::ValoreIniziale << 12 << false;
        QTest::newRow("too long, value") << lunghissimo << C::ValoreIniziale << 0 << false;
        QTest::newRow("negative") << "-4" << C::ValoreIniziale << -4 << true;
        QTest::newRow("word in small letters") << "dieci" << C::Parola << 10 << true;
        QTest::newRow("word, mixed") << "DiCiAsSeTtE" << C::Parola << 17 << true;
        QTest::newRow("word, blank kept") << "DIECI " << C::Parola << 10 << false;
        QTest::newRow("word, zero") << "zero" << C::Parola << 0 << true;
        QTest::newRow("trimmed word") << "  VENTI " << C::ParolaSpogliata << 20 << true;
        QTest::newRow("trimmed, case told") << "venti" << C::ParolaSpogliata << 20 << false;
        QTest::newRow("trimmed, inner blank") << "VEN TI" << C::ParolaSpogliata << 20 << false;
    }
    void confronti() {
        QFETCH(QString, testo);
        QFETCH(C, confronto);
        QFETCH(int, atteso);
        QFETCH(bool, giusta);
        QCOMPARE(RispostaGiusta(testo, confronto, atteso), giusta);
    }

    // Which key event judges, and where the focus goes after a right answer.
    void tastoEFuoco_data() {
        QTest::addColumn<T>("tasto");
        QTest::addColumn<bool>("fuocoAvanti");
        QTest::newRow("release, focus stays off avanti") << T::Rilascio << false;
        QTest::newRow("release, focus to avanti") << T::Rilascio << true;
        QTest::newRow("press, focus stays off avanti") << T::Pressione << false;
        QTest::newRow("press, focus to avanti") << T::Pressione << true;
    }
    // With press the wrong answer counts as Return goes down, with release only when it comes up;
    // after it the text and focus stay in the box.
    void tastoEFuoco() {
        QFETCH(T, tasto);
        QFETCH(bool, fuocoAvanti);
        // The rule is given as the judging key, the comparison and whether a right answer moves
        // focus to avanti.
        SchedaProva* s = apri({tasto, C::Cifre, fuocoAvanti});
        QLineEdit* t = s->casellaScritta();
        QCOMPARE(s->focusWidget(), t);
        // Enter on an empty box judges nothing.
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(Stato().QuantiErrati, 0);

        QTest::keyClicks(t, "13");
        QTest::keyPress(t, Qt::Key_Return);
        QCOMPARE(Stato().QuantiErrati, tasto == T::Pressione ? 1 : 0);
        QTest::keyRelease(t, Qt::Key_Return);
        QCOMPARE(Stato().QuantiErrati, 1);
        QCOMPARE(s->focusWidget(), t);
        QCOMPARE(t->text(), QString("13"));

        t->setText("12");
        // Enter on the keypad judges like Return; a right answer disables the box and moves focus
        // off it, to avanti only when asked.
        QTest::keyClick(t, Qt::Key_Enter);
        QCOMPARE(Stato().QuantiEsatti, 1);
        QVERIFY(!t->isEnabled());
        QVERIFY(s->BottoneAvanti->isEnabled());
        QCOMPARE(s->focusWidget() == s->BottoneAvanti, fuocoAvanti);
        QVERIFY(s->focusWidget() != t);
        QCOMPARE(t->text(), QString("12"));

        s->BottoneAvanti->click();
        QVERIFY(t->isEnabled());
        QVERIFY(!s->BottoneAvanti->isEnabled());
    }

    // A held Enter repeats on the press; the release is judged once.
    void tastoTenuto() {
        // Three presses, the last two marked autorepeat, then a release marked autorepeat and a
        // real one: press mode counts all 3 presses, release mode only the real release.
        for (T tasto : {T::Pressione, T::Rilascio}) {
            SchedaProva* s = apri({tasto, C::ValoreIniziale, false});
            QLineEdit* t = s->casellaScritta();
            QTest::keyClicks(t, "7");
            for (int i = 0; i < 3; ++i) {
                QKeyEvent giu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", i > 0);
                QCoreApplication::sendEvent(t, &giu);
            }
            for (int i = 0; i < 2; ++i) {
                QKeyEvent su(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", i == 0);
                QCoreApplication::sendEvent(t, &su);
            }
            QCOMPARE(Stato().QuantiErrati, tasto == T::Pressione ? 3 : 1);
            // The screens are cleared so the next pass opens a new one.
            schermi::azzera();
        }
    }

    // "&Esci" answered Yes while a unit sound plays: the sequence stops, nothing
    // more plays, and the screen is freed once the handler has returned.
    void chiusoMentreSuona() {
        // An empty rule takes the defaults; the only answer queued is Yes to the exit question.
        QPointer<SchedaProva> s = apri({});
        amb->messaggi.risposte = {true};
        amb->suoni.mentreSuona = [&](const QString&) {
            // The exit is triggered while the second sound plays, so restaDopo then fails and the
            // third sound never starts.
            if (amb->suoni.attesi.size() == 2) s->mnuEsci->trigger();
        };
        s->ascolta(5);
        QCOMPARE(amb->suoni.attesi.size(), 2);
        QCOMPARE(amb->suoni.suonati.size(), 2);
        // After the handler returns the screen is unloaded but still alive; QTRY_VERIFY then waits
        // for the queued deletion to free it.
        QVERIFY(s && s->scaricato());
        QCOMPARE(schermi::corrente()->objectName(), kProva.catalogo());
        QTRY_VERIFY(!s);
    }

    // The same sound nine times in a row is nine sounds, each waited for.
    void noveSuoniDiFila() {
        // Nine identical unit sounds are each queued and waited for, followed by the ten sound,
        // ten in all.
        SchedaProva* s = apri({});
        s->ascolta(9);
        const QString unita = piattaforma::PercorsoProgramma("suoni/suonou.wav");
        QCOMPARE(amb->suoni.attesi.mid(0, 9), QStringList(9, unita));
        QCOMPARE(amb->suoni.attesi.size(), 10);
        QVERIFY(amb->suoni.attesi.last().endsWith("suonoda.wav"));
    }
};

PROVA_MAIN(TestSchedaScritta)
#include "test_scheda_scritta.moc"
