// How the addition and subtraction items are drawn, without any screen: each rule
// with its draws scripted, rejections included.
#include <QTest>
#include <memory>

#include "Estrazioni.h"
#include "Finti.h"
#include "Prove.h"
#include "rules/RegoleAddSub.h"

using addsub::Valori;
using Ambiente = finti::AmbienteServizi;
using supporto::Estrazioni;

// Registers Valori with the Qt meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Valori)

class TestRegoleAddSub : public QObject {
    Q_OBJECT
    std::unique_ptr<Ambiente> amb;

  private slots:
    void init() {
        amb = std::make_unique<Ambiente>();
        amb->caso.pseudo = false;  // a draw more than scripted fails the case
    }
    // Dropping the environment after each row keeps one row's scripted draws from reaching the
    // next.
    void cleanup() { amb.reset(); }

    void regole_data() {
        QTest::addColumn<Valori>("regola");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("operazione");
        // Each pair is a scripted value and the size of its range: here 3 is drawn from a range of
        // 11, giving 10+3=13.
        QTest::newRow("10 + u") << Valori::DieciPiuUnita << Estrazioni{{3, 11}} << "10+3=13";
        QTest::newRow("one-digit addends, first too big")
            << Valori::SommaDaUnaCifra << Estrazioni{{4, 9}, {12, 14}, {6, 14}} << "6+8=14";
        QTest::newRow("one-digit addends, second too big")
            << Valori::SommaDaUnaCifra << Estrazioni{{4, 9}, {3, 14}, {5, 14}} << "5+9=14";
        QTest::newRow("two-digit first addend")
            << Valori::SommaDaDueCifre << Estrazioni{{0, 9}, {4, 11}, {10, 11}} << "10+1=11";
        QTest::newRow("pair drawn again below ten")
            << Valori::AddendiDaUnaCifra << Estrazioni{{2, 10}, {3, 10}, {4, 10}, {7, 10}}
            << "4+7=11";
        // The pair 9, 5 would give 19+5 = 24, which is over twenty, so both are drawn again; 2, 8
        // give 12+8 = 20, which shows that twenty itself is allowed.
        QTest::newRow("pair drawn again above twenty")
            << Valori::DuecifrePiuUnaCifra << Estrazioni{{9, 10}, {5, 10}, {2, 10}, {8, 10}}
            << "12+8=20";
        QTest::newRow("addends up to ten")
            << Valori::AddendiFinoADieci << Estrazioni{{10, 11}, {10, 11}} << "10+10=20";
        QTest::newRow("minuend minus ten")
            << Valori::MinuendoMenoDieci << Estrazioni{{9, 10}} << "19-10=9";
        QTest::newRow("minuend up to twenty")
            << Valori::MinuendoFinoAVenti << Estrazioni{{10, 11}} << "20-10=10";
        QTest::newRow("difference ten") << Valori::RestoDieci << Estrazioni{{3, 11}} << "13-3=10";
        QTest::newRow("difference one to ten")
            << Valori::RestoDaUnoADieci << Estrazioni{{0, 10}, {1, 10}, {2, 10}, {8, 10}}
            << "12-3=9";
        QTest::newRow("one-digit subtrahend")
            << Valori::SottraendoDaUnaCifra << Estrazioni{{0, 10}, {9, 10}, {5, 10}, {5, 10}}
            << "10-5=5";
        // These two draws give 10-10=0, so a zero difference is accepted.
        QTest::newRow("subtraction up to ten")
            << Valori::SottrazioneFinoADieci << Estrazioni{{10, 11}, {0, 11}} << "10-10=0";
    }
    void regole() {
        QFETCH(Valori, regola);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, operazione);
        supporto::estrai(*amb, estrazioni);
        const addsub::Operazione op = addsub::Estrai(regola);
        QCOMPARE(QStringLiteral("%1%2%3=%4")
                     .arg(op.primo)
                     .arg(op.segno())
                     .arg(op.secondo)
                     .arg(op.risultato),
                 operazione);
        // Every scripted draw must be used. With the script empty at the end, and any extra draw
        // failing the case, the number of draws each rule makes is pinned exactly.
        QVERIFY(amb->caso.valori.isEmpty());
    }

    // The mixed levels draw the level first; one level alone costs no draw.
    void livelli() {
        // The first draw, 2 out of 3, picks the third level, DieciPiuUnita, and 7 then gives 17.
        // The single-level list goes straight to its value, so three draws are made in all.
        const addsub::Livelli misti{
            3, {Valori::SommaDaDueCifre, Valori::SommaDaUnaCifra, Valori::DieciPiuUnita}};
        supporto::estrai(*amb, {{2, 3}, {7, 11}});
        QCOMPARE(addsub::Estrai(misti).risultato, 17);
        supporto::estrai(*amb, {{4, 11}});
        QCOMPARE(addsub::Estrai(addsub::Livelli{1, {Valori::DieciPiuUnita}}).risultato, 14);
        QCOMPARE(amb->caso.estratti, 3);
    }

    // The blank and the exchange of the addends, as the row shows them.
    void riga() {
        const addsub::Operazione op{4, 7, 11, false};
        // With the addends exchanged and slot 0 blank, 4+7=11 hides the 7, so the answer is 7.
        // With the addends in place and slot 2 blank, the answer is the result, 11. Shown numbers
        // carry one leading space.
        const addsub::Riga scambiata =
            addsub::ScriviRiga(op, {.vuoto = 0, .addendi = addsub::Addendi::Scambiati});
        QCOMPARE(scambiata.testi, (std::array<QString, 3>{"", " 4", " 11"}));
        QCOMPARE(scambiata.risposta, 7);
        const addsub::Riga risultato =
            addsub::ScriviRiga(op, {.vuoto = 2, .addendi = addsub::Addendi::AlLoroPosto});
        QCOMPARE(risultato.testi, (std::array<QString, 3>{" 4", " 7", ""}));
        QCOMPARE(risultato.risposta, 11);
    }
};

PROVA_MAIN_SENZA_FINESTRE(TestRegoleAddSub)
#include "test_regole_add_sub.moc"
