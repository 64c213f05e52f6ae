// The screens that show a number as the picture of its ten and of its units; the child
// types the number in figures or in words.

#include <QTemporaryDir>
#include <memory>

#include "ProvaFigure.h"
#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/tens_units/SchedaFigure.h"
#include "frame/SchedaScritta.h"
#include "rules/StatoCondiviso.h"

using namespace supporto;
using namespace prova_figure;
using C = RegolaScritta::Confronto;

namespace {

// Returns null when the current screen is not a SchedaComponiFigure; callers use the result
// without checking.
SchedaComponiFigure* scheda() {
    return qobject_cast<SchedaComponiFigure*>(schermi::corrente());
}
// Place 0 holds the tens picture and place 1 the units picture. An empty path means no picture was
// set.
QString posto(int i) {
    return PercorsoImmagine(scheda()->Image1[i]);
}
// The text as typed, then Enter released over the box.
void scrivi(const QString& t, Qt::Key invio = Qt::Key_Return) {
    QLineEdit* c = scheda()->Text1;
    c->setText(t);
    QTest::keyClick(c, invio);
}

// Form20 and Form24 show playing cards; the other screens show symbols.
bool carte(const QString& schermo) {
    return schermo == QLatin1String("Form20") || schermo == QLatin1String("Form24");
}
// Cards take four draws: colour, deck (here always 1), tens out of 2 and units out of 11. Symbols
// take three, with units out of 10 when there is no ten. So domanda("Form21", 0, 9) gives 9 and
// domanda("Form21", 1, 10) gives 20.
Estrazioni domanda(const QString& schermo, int t, int u) {
    if (carte(schermo)) return {{0, 18}, {1, 3}, {t, 2}, {u, 11}};
    return {{0, 18}, {t, 2}, {u, t == 0 ? 10 : 11}};
}

// It starts with 20 but has too many digits to read as a number. It is wrong for 20 even though
// its first figures match.
const QString kCifreTroppe = QStringLiteral("20") + QString(400, QLatin1Char('0'));

}  // namespace

class TestFigureComponi : public ProvaSchermi {
    Q_OBJECT
    // The item with the tens t and the units u, cards from the deck "b".
    SchedaComponiFigure* apri(const QString& schermo, int t, int u) {
        estrai(*amb, domanda(schermo, t, u));
        schermi::mostra(schermo);
        return scheda();
    }

    // Each test starts with `pseudo` off; frequenze and disposizione turn it on themselves.
    void prepara() override { amb->caso.pseudo = false; }

  private slots:
    // The two checks: the leading number of the whole text, and the word in capitals
    // with every blank kept.
    void controlli_data() {
        QTest::addColumn<C>("confronto");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("giusta");
        // As a number, blanks and tabs inside are skipped, so "1 2" reads 12. A letter ends the
        // number: "12a" reads 12, but "1a2" reads 1.
        const C v = C::ValoreIniziale;
        QTest::newRow("0") << v << "0" << 0 << true;
        QTest::newRow("letters read as 0") << v << "abc" << 0 << true;
        QTest::newRow("letters are not 12") << v << "a12" << 12 << false;
        QTest::newRow("blanks only read as 0") << v << "   " << 0 << true;
        QTest::newRow("leading blank") << v << " 12" << 12 << true;
        QTest::newRow("blank inside") << v << "1 2" << 12 << true;
        QTest::newRow("tab inside") << v << "2\t0" << 20 << true;
        QTest::newRow("figures then a letter") << v << "12a" << 12 << true;
        QTest::newRow("figures, letter, figures") << v << "1a2" << 12 << false;
        QTest::newRow("leading zeros") << v << "007" << 7 << true;
        QTest::newRow("zero decimals") << v << "12.0" << 12 << true;
        QTest::newRow("a decimal part") << v << "12.5" << 12 << false;
        // A plus sign is accepted. A minus keeps its sign, so "-3" is not 3, and "x-3" reads 0.
        QTest::newRow("plus sign") << v << "+20" << 20 << true;
        QTest::newRow("minus sign") << v << "-3" << 3 << false;
        QTest::newRow("minus zero") << v << "-0" << 0 << true;
        QTest::newRow("digits only, sign dropped would be 3") << v << "x-3" << 3 << false;
        QTest::newRow("20 and 400 zeros is not 20") << v << kCifreTroppe << 20 << false;
        QTest::newRow("400 nines is not 0") << v << QString(400, QLatin1Char('9')) << 0 << false;
        QTest::newRow("minus 400 nines is not 0")
            << v << "-" + QString(400, QLatin1Char('9')) << 0 << false;
        // 65556 - 65536 = 20, so narrowing the value to 16 bits would wrongly match 20.
        QTest::newRow("beyond 16 bits is not narrowed") << v << "65556" << 20 << false;
        // As a word, letter case is ignored but blanks are not.
        const C p = C::Parola;
        QTest::newRow("ZERO") << p << "ZERO" << 0 << true;
        QTest::newRow("zero in small letters") << p << "zero" << 0 << true;
        QTest::newRow("mixed letters") << p << "dIcIoTtO" << 18 << true;
        QTest::newRow("dieci") << p << "dieci" << 10 << true;
        QTest::newRow("blank before") << p << " DIECI" << 10 << false;
        QTest::newRow("blank after") << p << "DIECI " << 10 << false;
        QTest::newRow("DIECI for 11") << p << "DIECI" << 11 << false;
        QTest::newRow("VENTI") << p << "Venti" << 20 << true;
        QTest::newRow("figures are not words") << p << "20" << 20 << false;
        QTest::newRow("blank inside") << p << "DICIAS SETTE" << 17 << false;
    }
    void controlli() {
        QFETCH(C, confronto);
        QFETCH(QString, testo);
        QFETCH(int, numero);
        QFETCH(bool, giusta);
        QCOMPARE(RispostaGiusta(testo, confronto, numero), giusta);
    }

    // The draws in their order. Cards: colour, deck, tens, units of 11. Symbols: colour,
    // tens, units of 10 under an empty place and of 11 under the ten.
    void estrazioniDellaDomanda_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<Estrazioni>("estrazioni");
        QTest::addColumn<QString>("decine");  // path tail, empty: no picture
        QTest::addColumn<QString>("unita");
        QTest::addColumn<int>("numero");
        // The deck draw picks the letter in the card's name: 0 gives "a", 1 gives "b", 2 gives
        // "C". With no ten the tens place stays empty, and card 10 alone makes 10.
        QTest::newRow("Form20 empty tens, card 10")
            << "Form20" << Estrazioni{{3, 18}, {0, 3}, {0, 2}, {10, 11}} << QString()
            << "/immagini/carte10/a10.jpg" << 10;
        QTest::newRow("Form20 ten and card 0")
            << "Form20" << Estrazioni{{4, 18}, {1, 3}, {1, 2}, {0, 11}}
            << "/immagini/carte10/b10.jpg"
            << "/immagini/carte10/b0.jpg" << 10;
        // A ten plus card 10 makes 20.
        QTest::newRow("Form24 ten and card 10, deck C")
            << "Form24" << Estrazioni{{5, 18}, {2, 3}, {1, 2}, {10, 11}}
            << "/immagini/carte10/C10.jpg"
            << "/immagini/carte10/C10.jpg" << 20;
        QTest::newRow("Form21 empty tens, symbol 9")
            << "Form21" << Estrazioni{{6, 18}, {0, 2}, {9, 10}} << QString()
            << "/immagini/simboli/9.jpg" << 9;
        // Under a ten the units go up to 10, so symbol 10 plus a ten makes 20.
        QTest::newRow("Form21 ten and symbol 10")
            << "Form21" << Estrazioni{{7, 18}, {1, 2}, {10, 11}} << "/immagini/simboli/10.jpg"
            << "/immagini/simboli/10.jpg" << 20;
        QTest::newRow("Form25 ten and symbol 0")
            << "Form25" << Estrazioni{{8, 18}, {1, 2}, {0, 11}} << "/immagini/simboli/10.jpg"
            << "/immagini/simboli/0.jpg" << 10;
    }
    void estrazioniDellaDomanda() {
        QFETCH(QString, schermo);
        QFETCH(Estrazioni, estrazioni);
        QFETCH(QString, decine);
        QFETCH(QString, unita);
        QFETCH(int, numero);

        Schermo* s = apriConEstrazioni(*amb, schermo, estrazioni);
        // A null result means a check inside apriConEstrazioni has already failed.
        if (!s) return;
        QCOMPARE(int(Stato().NumeroCorrente), numero);
        if (decine.isEmpty())
            QVERIFY(posto(0).isEmpty());
        else
            QVERIFY2(posto(0).endsWith(decine), qPrintable(posto(0)));
        QVERIFY2(posto(1).endsWith(unita), qPrintable(posto(1)));
        // The design text is gone before the child sees the box, and the box has the
        // focus: the child types at once.
        QVERIFY(casella(s)->text().isEmpty());
        QCOMPARE(s->focusWidget(), casella(s));
    }

    // Answers typed on the screens, each in a fresh item.
    void risposteSulloSchermo_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<int>("decine");
        QTest::addColumn<int>("unita");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("giusta");
        QTest::newRow("Form20 0") << "Form20" << 0 << 0 << "0" << true;
        QTest::newRow("Form20 0 as a letter") << "Form20" << 0 << 0 << "b" << true;
        QTest::newRow("Form20 0 as blanks") << "Form20" << 0 << 0 << "  " << true;
        QTest::newRow("Form20 10 as ten and 0") << "Form20" << 1 << 0 << "10" << true;
        QTest::newRow("Form20 17 with a letter") << "Form20" << 1 << 7 << "17a" << true;
        QTest::newRow("Form20 17 with a decimal") << "Form20" << 1 << 7 << "17.5" << false;
        // Units 10 under a ten is the item 20, which the over-long text does not match.
        QTest::newRow("Form20 too many digits") << "Form20" << 1 << 10 << kCifreTroppe << false;
        // The deck is fixed at 1 by `domanda`, and units 10 with no ten is the item 10.
        QTest::newRow("Form24 dieci") << "Form24" << 0 << 10 << "dieci" << true;
        QTest::newRow("Form24 DIECI with a blank") << "Form24" << 0 << 10 << "DIECI " << false;
        QTest::newRow("Form24 DIECI for 11") << "Form24" << 1 << 1 << "DIECI" << false;
        QTest::newRow("Form24 figures") << "Form24" << 1 << 1 << "11" << false;
        QTest::newRow("Form21 9") << "Form21" << 0 << 9 << "9" << true;
        QTest::newRow("Form25 venti") << "Form25" << 1 << 10 << "VENTI" << true;
    }
    void risposteSulloSchermo() {
        QFETCH(QString, schermo);
        QFETCH(int, decine);
        QFETCH(int, unita);
        QFETCH(QString, scritto);
        QFETCH(bool, giusta);
        estrai(*amb, domanda(schermo, decine, unita));
        // The draw with a range of 4 is used only on a right answer, to pick the success sound. A
        // wrong answer plays no.wav.
        estrai(*amb, {{3, 4}});
        Schermo* s = schermi::mostra(schermo);
        scrivi(scritto);
        QCOMPARE(int(Stato().QuantiEsatti), giusta ? 1 : 0);
        QCOMPARE(int(Stato().QuantiErrati), giusta ? 0 : 1);
        QCOMPARE(testo(s, giusta ? "EtichettaEsatti" : "EtichettaErrati"), QString(" 1"));
        // Every answer plays exactly one sound.
        QCOMPARE(amb->suoni.suonati.size(), 1);
        QVERIFY(amb->suoni.suonati[0].endsWith(giusta ? "/suoni/si4.wav" : "/suoni/no.wav"));
        QCOMPARE(avanti(s)->isEnabled(), giusta);
        QCOMPARE(casella(s)->isEnabled(), !giusta);
        // Right: "avanti" takes the focus. Wrong: the text stays and the box keeps it.
        QCOMPARE(s->focusWidget(), giusta ? static_cast<QWidget*>(avanti(s)) : casella(s));
        // The box keeps the text after both right and wrong answers.
        QCOMPARE(casella(s)->text(), scritto);
    }

    // Only a release of Enter over a non-empty box answers; each one counts.
    void soloInvioRisponde() {
        Schermo* s = apri("Form20", 1, 3);
        // Typing alone, with no Enter, gives no answer.
        QTest::keyClicks(casella(s), "13");
        QCOMPARE(int(Stato().QuantiEsatti), 0);
        casella(s)->clear();
        // Enter on an empty box gives no answer and plays no sound.
        QTest::keyClick(casella(s), Qt::Key_Return);
        QCOMPARE(int(Stato().QuantiErrati), 0);
        QVERIFY(amb->suoni.suonati.isEmpty());
        scrivi("31");
        // Return and keypad Enter both answer, and each wrong answer counts on its own.
        scrivi("31", Qt::Key_Enter);
        QCOMPARE(int(Stato().QuantiErrati), 2);
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 2"));
        estrai(*amb, {{0, 4}});
        // The right answer then takes the success-sound draw scripted just before it.
        scrivi("13", Qt::Key_Enter);
        QCOMPARE(int(Stato().QuantiEsatti), 1);
        // The box is off and has let the focus go: no second answer to the same item.
        QVERIFY(!casella(s)->isEnabled());
        QCOMPARE(s->focusWidget(), avanti(s));
        QCOMPARE(int(Stato().QuantiErrati), 2);
    }

    // "avanti": the next item, the box back on and empty, "avanti" off; the box ends
    // up with the focus so the child can type the next answer at once.
    void avantiFaLaDomandaSeguente() {
        Schermo* s = apri("Form21", 0, 4);
        // Form21 with no ten and symbol 4; "4" answers it.
        estrai(*amb, {{0, 4}});
        scrivi("4");
        QCOMPARE(s->focusWidget(), avanti(s));
        const uint32_t sfondo = colore(*amb, 11);
        // The next item: colour 11, tens 1 and units 6 out of 11, which makes 16.
        estrai(*amb, {{11, 18}, {1, 2}, {6, 11}});
        const int prima = amb->caso.estratti;
        // Space on the focused "avanti" moves on like a click.
        QTest::keyClick(avanti(s), Qt::Key_Space);
        QCOMPARE(amb->caso.estratti - prima, 3);
        QCOMPARE(s->sfondo(), sfondo);
        QCOMPARE(int(Stato().NumeroCorrente), 16);
        QVERIFY(posto(0).endsWith("/immagini/simboli/10.jpg"));
        QVERIFY(posto(1).endsWith("/immagini/simboli/6.jpg"));
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(casella(s)->isEnabled());
        QVERIFY(casella(s)->text().isEmpty());
        QCOMPARE(s->focusWidget(), casella(s));
        // The feedback keeps the last answer.
        QVERIFY(scheda()->ComandoIconaSi->isVisible());
        estrai(*amb, {{1, 4}});
        QTest::keyClicks(casella(s), "16");
        QTest::keyClick(casella(s), Qt::Key_Return);
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 2"));
    }

    // The chances of the items: cards give the 22 pairs alike, symbols give 0 to 9 under
    // an empty place and 10 to 20 under the ten.
    void frequenze_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<Distribuzione>("attese");
        Distribuzione carte;
        Distribuzione simboli;
        for (int t = 0; t <= 1; ++t)
            for (int u = 0; u <= 10; ++u) {
                const QString k = QStringLiteral("%1,%2").arg(t).arg(u);
                carte[k] = 1.0 / 22;
                if (t == 1) simboli[k] = 1.0 / 22;
                if (t == 0 && u < 10) simboli[k] = 1.0 / 20;
            }
        QTest::newRow("cards") << int(figure::Tipo::Carte) << carte;
        QTest::newRow("symbols") << int(figure::Tipo::Simboli) << simboli;
    }
    void frequenze() {
        QFETCH(int, tipo);
        QFETCH(Distribuzione, attese);
        amb->caso.pseudo = true;
        QMap<QString, int> visti;
        QMap<QString, int> mazzi;
        // 6000 draws per row; controllaFrequenze judges how far the counts stray from the expected
        // chances.
        for (int i = 0; i < 6000; ++i) {
            const figure::Composizione c = figure::EstraiComposizione(figure::Tipo(tipo));
            ++visti[QStringLiteral("%1,%2").arg(c.decine).arg(c.unita)];
            ++mazzi[c.mazzo];
        }
        controllaFrequenze(visti, attese, QStringLiteral("items"));
        // Card decks come out evenly among "a", "b" and "C". Symbols have only the empty deck
        // name.
        if (figure::Tipo(tipo) == figure::Tipo::Carte)
            controllaFrequenze(mazzi, uniforme({"a", "b", "C"}), QStringLiteral("decks"));
        else
            QCOMPARE(mazzi.keys(), QStringList{QString()});
    }

    // Without the picture files the places stay empty and the item still works.
    void figureMancanti() {
        QTemporaryDir vuota;
        // An empty temporary folder as the program folder means no picture files can be found.
        piattaforma::servizi().cartellaProgramma = vuota.path();
        Schermo* s = apri("Form24", 1, 5);
        QVERIFY(scheda()->Image1[0]->pixmap().isNull());
        QVERIFY(scheda()->Image1[1]->pixmap().isNull());
        estrai(*amb, {{0, 4}});
        // The answer still counts without pictures: "quindici" is right for 15.
        scrivi("quindici");
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
    }

    void figureCaricate() {
        // With the default program folder both places get a picture.
        apri("Form20", 1, 5);
        QVERIFY(!scheda()->Image1[0]->pixmap().isNull());
        QVERIFY(!scheda()->Image1[1]->pixmap().isNull());
    }

    void completamentoGuidato() {
        // Colour 0, tens 1 and units 2 make 12. The last draw is for the success sound, and the
        // record goes under "25.zev".
        apriGuidato(*amb, "Form25", "25.zev", {{0, 18}, {1, 2}, {2, 11}, {0, 4}});
        scrivi("dodici");
        avanti(scheda())->click();
        // The completing "avanti" opens FormBarre2 and writes "eseguito25.zev".
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre2"});
        QVERIFY(!amb->leggiDalDisco("eseguito25.zev").isEmpty());
        QCoreApplication::processEvents();
    }

    void disposizione_data() {
        QTest::addColumn<QString>("schermo");
        QTest::addColumn<QSizeF>("box");
        // The figure screens use the tall box and the word screens the wide, short one.
        for (const char* n : {"Form20", "Form21"}) QTest::newRow(n) << n << QSizeF(2775, 1815);
        for (const char* n : {"Form24", "Form25"}) QTest::newRow(n) << n << QSizeF(7335, 780);
    }
    void disposizione() {
        QFETCH(QString, schermo);
        QFETCH(QSizeF, box);
        // `pseudo` is on here because no draws are scripted for this test.
        amb->caso.pseudo = true;
        Schermo* s = schermi::mostra(schermo);
        const QRectF decine = s->twips(s->controllo<QWidget>("Image1(0)"));
        const QRectF unita = s->twips(s->controllo<QWidget>("Image1(1)"));
        // The tens picture spans 3000 to 4575 and the units picture starts at 4680, so the two do
        // not touch.
        QCOMPARE(decine, QRectF(3000, 360, 1575, 2055));
        QCOMPARE(unita, QRectF(4680, 360, 1575, 2055));
        const QRectF t = s->twips(casella(s));
        QCOMPARE(t.size(), box);
        // The box lies entirely below the pictures.
        QVERIFY(t.top() >= decine.bottom());
        QVERIFY(casella(s)->alignment() & Qt::AlignHCenter);
        QVERIFY(casella(s)->font().bold());
        QCOMPARE(casella(s)->font().family(), QString("Arial"));
        // Neither the pictures nor the box may cover any control of the frame.
        QCOMPARE(sovrapposti(s, ControlliDellaCornice() << "Image1(0)"
                                                        << "Image1(1)"
                                                        << "Text1"),
                 QString());
    }
};

PROVA_MAIN(TestFigureComponi)
#include "test_figure_componi.moc"
