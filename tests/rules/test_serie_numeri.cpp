// The series of the number-line and button-row screens, as plain rules.

#include <QTest>
#include <memory>
#include <optional>
#include <set>

#include "Estrazioni.h"
#include "Prove.h"
#include "rules/SerieNumeri.h"

using namespace supporto;
using Ambiente = finti::AmbienteServizi;
using serie::Passo;
using serie::Regola;
using serie::SerieNumeri;

Q_DECLARE_METATYPE(serie::Regola)

namespace {

using serie::Inizio;

// Form30, Form31
constexpr Regola kVenti{
    .posti = 20, .primoValore = 1, .inizio = Inizio::PrimoValore, .lunghezza = 7};
// Form34
constexpr Regola kVentiPulsanti{
    .posti = 20, .primoValore = 1, .inizio = Inizio::PrimoValore, .lunghezza = 8};
// Form32, Form35
constexpr Regola kDieciVenti{
    .posti = 11, .primoValore = 10, .inizio = Inizio::PrimoValore, .lunghezza = 4};
// Form33, Form36
constexpr Regola kFinestra{
    .posti = 11, .primoValore = 0, .inizio = Inizio::Finestra, .lunghezza = 4};

// The places marked red.
QList<int> Rossi(const SerieNumeri& s) {
    QList<int> r;
    for (int i = 0; i < s.regola().posti; ++i)
        if (s.rosso(i)) r << i;
    return r;
}

bool MaiCompleta() {
    return false;
}

// Places the number on the card: right, then the next one. No step when its own place
// refused it, so the caller's check fails and the other cases still run.
std::optional<Passo> Piazza(SerieNumeri& s, const std::function<bool()>& completa = MaiCompleta) {
    const int i = s.NumeroDaPiazzare - s.valore(0);
    if (s.prova(i) != serie::Esito::Esatto) return std::nullopt;
    return s.AltroNumero(completa);
}

}  // namespace

// The steps by name in a failed comparison.
namespace QTest {
template <>
char* toString(const Passo& passo) {
    switch (passo) {
        case Passo::FineSerie:
            return qstrdup("FineSerie");
        case Passo::Completata:
            return qstrdup("Completata");
        case Passo::Prossimo:
            return qstrdup("Prossimo");
    }
    return qstrdup("?");
}
template <>
char* toString(const std::optional<Passo>& passo) {
    return passo ? toString(*passo) : qstrdup("the place of the number refused it");
}
}  // namespace QTest

class TestSerieNumeri : public QObject {
    Q_OBJECT
    std::unique_ptr<Ambiente> amb;

  private slots:
    void init() {
        amb = std::make_unique<Ambiente>();
        amb->caso.pseudo = false;
    }
    void cleanup() { amb.reset(); }

    // The first draws of a series: the window (where there is one) comes before the
    // number, and each is one U(n) with the rule's offset.
    void primoNumero_data() {
        QTest::addColumn<Regola>("regola");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<int>("inizio");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("valore0");
        QTest::newRow("1-20 lowest") << kVenti << Estrazioni{{0, 20}} << 0 << 1 << 1;
        QTest::newRow("1-20 highest") << kVenti << Estrazioni{{19, 20}} << 0 << 20 << 1;
        QTest::newRow("10-20 lowest") << kDieciVenti << Estrazioni{{0, 11}} << 0 << 10 << 10;
        QTest::newRow("10-20 highest") << kDieciVenti << Estrazioni{{10, 11}} << 0 << 20 << 10;
        QTest::newRow("window 1, first")
            << kFinestra << Estrazioni{{0, 10}, {0, 11}} << 1 << 1 << 1;
        QTest::newRow("window 1, last")
            << kFinestra << Estrazioni{{0, 10}, {10, 11}} << 1 << 11 << 1;
        QTest::newRow("window 10, last")
            << kFinestra << Estrazioni{{9, 10}, {10, 11}} << 10 << 20 << 10;
        QTest::newRow("window 5") << kFinestra << Estrazioni{{4, 10}, {3, 11}} << 5 << 8 << 5;
    }
    void primoNumero() {
        QFETCH(Regola, regola);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(int, inizio);
        QFETCH(int, numero);
        QFETCH(int, valore0);
        estrai(*amb, estrazioni);
        SerieNumeri s(regola);
        s.NuovoGiro();
        QCOMPARE(amb->caso.estratti, estrazioni.size());
        QCOMPARE(int(s.ContaGiro), 1);
        QCOMPARE(s.figura(), 3);
        QCOMPARE(int(s.NumeroDaPiazzare), numero);
        QCOMPARE(int(s.InizioFinestra), inizio);
        QCOMPARE(s.valore(0), valore0);
        QCOMPARE(s.valore(regola.posti - 1), valore0 + regola.posti - 1);
        QVERIFY(!s.finita());
    }

    // The red places are those of 10 and 20, wherever the window puts them; a new
    // window moves them.
    void rossi_data() {
        QTest::addColumn<Regola>("regola");
        QTest::addColumn<int>("estratto");
        QTest::addColumn<QList<int>>("rossi");
        QTest::newRow("1-20") << kVenti << 0 << QList<int>{9, 19};
        QTest::newRow("10-20") << kDieciVenti << 0 << QList<int>{0, 10};
        QTest::newRow("window 10") << kFinestra << 9 << QList<int>{0, 10};
        QTest::newRow("window 1") << kFinestra << 0 << QList<int>{9};
        QTest::newRow("window 5") << kFinestra << 4 << QList<int>{5};
        QTest::newRow("window 9") << kFinestra << 8 << QList<int>{1};
    }
    void rossi() {
        QFETCH(Regola, regola);
        QFETCH(int, estratto);
        QFETCH(QList<int>, rossi);
        if (regola.inizio == Inizio::Finestra) estrai(*amb, {{estratto, 10}});
        estrai(*amb, {{0, regola.posti}});
        SerieNumeri s(regola);
        s.NuovoGiro();
        QCOMPARE(Rossi(s), rossi);
    }
    void finestraNuovaPerOgniSerie() {
        estrai(*amb, {{9, 10}, {0, 11}});
        SerieNumeri s(kFinestra);
        s.NuovoGiro();
        QCOMPARE(Rossi(s), (QList<int>{0, 10}));
        estrai(*amb, {{1, 11}});
        QCOMPARE(Piazza(s), Passo::Prossimo);
        s.azzera();
        estrai(*amb, {{0, 10}, {0, 11}});
        s.NuovoGiro();
        QCOMPARE(int(s.InizioFinestra), 1);
        QCOMPARE(Rossi(s), QList<int>{9});
        // A new series: every place free again.
        for (int i = 0; i < 11; ++i) QVERIFY(!s.pieno(i));
    }

    // A number whose place is filled is drawn again, with a fresh draw each time, in
    // the same window.
    void ridisegnaIPostiPieni() {
        estrai(*amb, {{2, 10}, {4, 11}});
        SerieNumeri s(kFinestra);
        s.NuovoGiro();
        QCOMPARE(int(s.NumeroDaPiazzare), 7);
        estrai(*amb, {{4, 11}, {4, 11}, {0, 11}});
        const int prima = amb->caso.estratti;
        QCOMPARE(Piazza(s), Passo::Prossimo);
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(int(s.NumeroDaPiazzare), 3);
        QCOMPARE(int(s.InizioFinestra), 3);
        QCOMPARE(int(s.ContaGiro), 2);
        QCOMPARE(s.figura(), 4);
    }

    // Clicks: a wrong place, a filled place, and any place once the series is over.
    void clic() {
        estrai(*amb, {{4, 11}, {6, 11}});
        SerieNumeri s(kDieciVenti);
        s.NuovoGiro();
        QCOMPARE(int(s.NumeroDaPiazzare), 14);
        QCOMPARE(s.prova(5), serie::Esito::Errato);
        QCOMPARE(s.prova(4), serie::Esito::Esatto);
        QVERIFY(s.pieno(4));
        QVERIFY(!s.pieno(5));
        QCOMPARE(s.AltroNumero(MaiCompleta), Passo::Prossimo);
        QCOMPARE(int(s.NumeroDaPiazzare), 16);
        QCOMPARE(s.prova(4), serie::Esito::Errato);
        QCOMPARE(int(s.ContaGiro), 2);
        QCOMPARE(int(s.NumeroDaPiazzare), 16);
        amb->caso.pseudo = true;
        QCOMPARE(Piazza(s), Passo::Prossimo);
        QCOMPARE(Piazza(s), Passo::Prossimo);
        QCOMPARE(Piazza(s), Passo::FineSerie);
        QVERIFY(s.finita());
        QCOMPARE(int(s.ContaGiro), 5);
        for (int i = 0; i < 11; ++i) QCOMPARE(s.prova(i), serie::Esito::Ignorato);
    }

    // Where the guided end is tested: after every right answer but the one that ends
    // a series; an end found there draws nothing more.
    void completamento_data() {
        QTest::addColumn<Regola>("regola");
        QTest::newRow("1-20, seven") << kVenti;
        QTest::newRow("1-20, eight") << kVentiPulsanti;
        QTest::newRow("10-20") << kDieciVenti;
        QTest::newRow("window") << kFinestra;
    }
    void completamento() {
        QFETCH(Regola, regola);
        amb->caso.pseudo = true;
        SerieNumeri s(regola);
        s.NuovoGiro();
        int prove = 0;
        const auto conta = [&prove] {
            ++prove;
            return false;
        };
        for (int k = 1; k < regola.lunghezza; ++k) {
            QCOMPARE(Piazza(s, conta), Passo::Prossimo);
            QCOMPARE(prove, k);
        }
        // The last one of the series: never tested, even when the end was due.
        QCOMPARE(Piazza(s, [] { return true; }), Passo::FineSerie);
        QCOMPARE(int(s.ContaGiro), regola.lunghezza + 1);
        s.azzera();
        QCOMPARE(int(s.ContaGiro), 0);
        s.NuovoGiro();
        const int numero = s.NumeroDaPiazzare;
        const int prima = amb->caso.estratti;
        QCOMPARE(Piazza(s, [] { return true; }), Passo::Completata);
        QCOMPARE(amb->caso.estratti, prima);
        QCOMPARE(int(s.NumeroDaPiazzare), numero);
    }

    // Over many series: the numbers of one series all differ, each comes with its
    // picture 3 to length + 2, and every number comes again in later series.
    void serieLunghe_data() {
        QTest::addColumn<Regola>("regola");
        QTest::newRow("1-20, seven") << kVenti;
        QTest::newRow("1-20, eight") << kVentiPulsanti;
        QTest::newRow("10-20") << kDieciVenti;
        QTest::newRow("window") << kFinestra;
    }
    void serieLunghe() {
        QFETCH(Regola, regola);
        amb->caso.pseudo = true;
        SerieNumeri s(regola);
        QMap<QString, int> numeri, finestre;
        for (int giro = 0; giro < 3000; ++giro) {
            s.azzera();
            s.NuovoGiro();
            if (regola.inizio == Inizio::Finestra) ++finestre[QString::number(s.InizioFinestra)];
            std::set<int> visti;
            for (int k = 1; k <= regola.lunghezza; ++k) {
                QCOMPARE(s.figura(), k + 2);
                QVERIFY(visti.insert(s.NumeroDaPiazzare).second);
                ++numeri[QString::number(s.NumeroDaPiazzare - s.valore(0))];
                QVERIFY(Piazza(s));
            }
            QVERIFY(s.finita());
        }
        QStringList posti;
        for (int i = 0; i < regola.posti; ++i) posti << QString::number(i);
        controllaFrequenze(numeri, uniforme(posti), "places");
        if (regola.inizio == Inizio::Finestra) {
            QStringList inizi;
            for (int i = 1; i <= 10; ++i) inizi << QString::number(i);
            controllaFrequenze(finestre, uniforme(inizi), "windows");
        }
    }
};

PROVA_MAIN_SENZA_FINESTRE(TestSerieNumeri)
#include "test_serie_numeri.moc"
