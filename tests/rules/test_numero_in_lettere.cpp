/*
 * Checks that NumeroInLettere spells whole numbers as joined Italian words in capitals from 0 up
 * to 999,999,999,999, and gives an empty string below or above that range. It also checks the
 * shared word table in Stato().TabellaLettere, which the function fills as it works. Because
 * AzzeraStato clears that shared state before each test function, no function sees words left by
 * another. The parole case calls twice per row, so both a fresh table and an already filled one
 * are covered.
 */
#include <QTest>

#include "Prove.h"
#include "rules/NumeroInLettere.h"
#include "rules/StatoCondiviso.h"

class TestNumeroInLettere : public QObject {
    Q_OBJECT

  private slots:
    void init() { AzzeraStato(); }

    void parole_data();
    void parole();
    void tabellaDopoLaChiamata();
};

void TestNumeroInLettere::parole_data() {
    QTest::addColumn<qlonglong>("numero");
    QTest::addColumn<QString>("attese");

    // Indexed directly by the number, so it needs exactly 21 entries for 0 to 20; ZERO is expected
    // here even though slot 0 of the table stays empty after a call.
    const char* finoAVenti[] = {
        "ZERO",        "UNO",      "DUE",    "TRE",         "QUATTRO",  "CINQUE",     "SEI",
        "SETTE",       "OTTO",     "NOVE",   "DIECI",       "UNDICI",   "DODICI",     "TREDICI",
        "QUATTORDICI", "QUINDICI", "SEDICI", "DICIASSETTE", "DICIOTTO", "DICIANNOVE", "VENTI"};
    for (int n = 0; n <= 20; ++n)
        QTest::addRow("%d", n) << qlonglong(n) << QString::fromLatin1(finoAVenti[n]);

    // These rows pin the joins: 21 is VENTUNO but 101 is CENTOUNO, 1,000 is MILLE but 2,000 is
    // DUEMILA, and one million is UNMILIONE.
    const struct {
        long long numero;
        const char* parole;
    } casi[] = {
        // the tens lose their vowel only before UNO and OTTO
        {21, "VENTUNO"},
        {22, "VENTIDUE"},
        {28, "VENTOTTO"},
        {30, "TRENTA"},
        {31, "TRENTUNO"},
        {38, "TRENTOTTO"},
        {47, "QUARANTASETTE"},
        {99, "NOVANTANOVE"},
        // the hundreds never do
        {100, "CENTO"},
        {101, "CENTOUNO"},
        {108, "CENTOOTTO"},
        {121, "CENTOVENTUNO"},
        {180, "CENTOOTTANTA"},
        {200, "DUECENTO"},
        {999, "NOVECENTONOVANTANOVE"},
        // thousands
        {1'000, "MILLE"},
        {1'001, "MILLEUNO"},
        {2'000, "DUEMILA"},
        {11'000, "UNDICIMILA"},
        {21'000, "VENTUNOMILA"},
        {101'000, "CENTOUNOMILA"},
        {128'008, "CENTOVENTOTTOMILAOTTO"},
        // millions and billions
        {1'000'000, "UNMILIONE"},
        {1'000'001, "UNMILIONEUNO"},
        {2'001'000, "DUEMILIONIMILLE"},
        {31'000'000, "TRENTUNOMILIONI"},
        {1'000'000'000, "UNMILIARDO"},
        {1'001'000'000, "UNMILIARDOUNMILIONE"},
        {2'000'000'021, "DUEMILIARDIVENTUNO"},
        {999'999'999'999,
         "NOVECENTONOVANTANOVEMILIARDINOVECENTONOVANTANOVEMILIONI"
         "NOVECENTONOVANTANOVEMILANOVECENTONOVANTANOVE"},
        // outside the range: nothing
        {-1, ""},
        {1'000'000'000'000, ""},
    };
    for (const auto& c : casi)
        QTest::addRow("%lld", c.numero) << qlonglong(c.numero) << QString::fromLatin1(c.parole);
}

void TestNumeroInLettere::parole() {
    QFETCH(qlonglong, numero);
    QFETCH(QString, attese);
    QCOMPARE(NumeroInLettere(numero), attese);
    // a second call, with the table already filled, says the same
    QCOMPARE(NumeroInLettere(numero), attese);
}

void TestNumeroInLettere::tabellaDopoLaChiamata() {
    // The table is one-based: the word for n sits at index n + 1, so index 1 holds an empty
    // string, index 21 holds VENTI, and TRENTA to NOVANTA fill 22 to 28.
    const QStringList attesa = {"",         "UNO",     "DUE",         "TRE",       "QUATTRO",
                                "CINQUE",   "SEI",     "SETTE",       "OTTO",      "NOVE",
                                "DIECI",    "UNDICI",  "DODICI",      "TREDICI",   "QUATTORDICI",
                                "QUINDICI", "SEDICI",  "DICIASSETTE", "DICIOTTO",  "DICIANNOVE",
                                "VENTI",    "TRENTA",  "QUARANTA",    "CINQUANTA", "SESSANTA",
                                "SETTANTA", "OTTANTA", "NOVANTA"};

    auto& tabella = Stato().TabellaLettere;
    // Index 5 holds the word for 4, which is the very entry the next call reads.
    tabella[5] = QStringLiteral("guasta");  // a damaged entry is written afresh
    QCOMPARE(NumeroInLettere(4), QStringLiteral("QUATTRO"));

    QVERIFY(tabella[0].isEmpty());
    for (int i = 1; i <= 28; ++i) QCOMPARE(tabella[i], attesa[i - 1]);
    // Slots past 28 stay empty, so the table has at least 31 entries but words only in 2 to 28.
    QVERIFY(tabella[29].isEmpty());
    QVERIFY(tabella[30].isEmpty());
}

PROVA_MAIN_SENZA_FINESTRE(TestNumeroInLettere)
#include "test_numero_in_lettere.moc"
