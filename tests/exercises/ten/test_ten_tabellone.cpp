// The pairs-of-ten boards: cards or number tiles dragged into three boxes.

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

#include "Prove.h"
#include "Supporto.h"
#include "app/Registro.h"
#include "exercises/ten/SchedaTabellone.h"
#include "frame/ControlliCondivisi.h"
#include "platform/Controlli.h"
#include "platform/Figura.h"
#include "platform/Trascina.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"

using namespace supporto;

namespace {

// One right and one wrong pair on the board 3, 7, 5, 5, 0, 10, unshuffled.
const std::array<int, 3> kTavola{3, 5, 0};
// Six shuffle draws of 0, one per place, which leave the board in its drawn order. The tavola test
// shows that other draws, such as 3, 1, 4, 1, 5, 2, move the tiles.
const QList<int> kInOrdine{0, 0, 0, 0, 0, 0};

}  // namespace

// Each test lays out a board through mostra, which queues every draw the board will make. It then
// drags tiles with trascina or riempi and checks tags, pictures, captions, counts, sounds and the
// shared Stato().
class TestTabellone : public ProvaSchermi {
    Q_OBJECT
    // Shows a board with the three values drawn and the row's shuffle draws.
    SchedaTabellone* mostra(const QString& nome, std::array<int, 3> valori = kTavola,
                            const QList<int>& mescola = kInOrdine, bool guidata = false) {
        // The draws are queued in the order the board takes them: the deck (Form03 only), then six
        // shuffle draws, then three values. For cards this makes 1 + 6 + 3 = 10 draws, which
        // tavola counts.
        if (nome == "Form03") estrai(*amb, {{0, 3}});
        for (int k : mescola) estrai(*amb, {{k, 6}});
        // Each value v gives the pair v and 10 − v. For example, kTavola's 3, 5, 0 lays out 3, 7,
        // 5, 5, 0, 10.
        for (int v : valori) estrai(*amb, {{v, 11}});
        Schermo* s = schermi::mostra(nome, [guidata](Schermo* s) {
            // The flag is set on the new screen through the callback. fineGuidata needs it for a
            // guided board to end, and senzaRigaNonFinisce shows that a board without it never
            // ends.
            if (guidata) static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga();
        });
        // qobject_cast gives null when the screen shown is not a SchedaTabellone. tavola checks
        // this with QVERIFY(s).
        return qobject_cast<SchedaTabellone*>(s);
    }

    // What a control shows for the value v: a card of deck "a", or the digits.
    static QString mostrato(QLabel* l) {
        const QString p = PercorsoImmagine(l);
        // Card controls carry an image path, and tile controls carry only text. An empty slot
        // gives an empty string either way.
        return p.isEmpty() ? l->text() : p;
    }
    static QString atteso(SchedaTabellone* s, int v) {
        // All boards from mostra queue deck draw 0, which shows deck "a". tavolaPiena queues 1 for
        // the next board and expects deck "b".
        if (s->objectName() == "Form03") return PercorsoCarta("a", v);
        return QString::number(v);
    }

    QWidget* bersaglio(SchedaTabellone* s, const QString& quale) {
        const QStringList p = quale.split(' ');
        // For a one-word target such as "board", value(1) is empty, so i becomes 0 and is not
        // used.
        const auto i = static_cast<size_t>(p.value(1).toInt());
        if (p[0] == "slot") return s->Posti[i];
        if (p[0] == "tile") return s->Pezzi[i];
        if (p[0] == "caption") return s->Label4[i];
        // Any word other than slot, tile or caption drops onto Label5, which lies outside every
        // box.
        return s->controllo<QWidget>("Label5");
    }

    // Each point is (tile, slot), and the drops run in list order. For example, {{1, 1}, {0, 0}}
    // puts the 7 into slot 1, then the 3 into slot 0, and this closes box 0.
    void riempi(SchedaTabellone* s, const QList<QPoint>& mosse) {
        for (const QPoint& m : mosse)
            trascina(s->Pezzi[static_cast<size_t>(m.x())], s->Posti[static_cast<size_t>(m.y())]);
    }

    // With pseudo off, the board draws only what mostra queued. Tests turn it on before any drop
    // that can make a pair, because the success sound takes one more draw (rilascio checks
    // estratti + 1).
    void prepara() override { amb->caso.pseudo = false; }

  private slots:
    // The deck (cards only), the six places, then the three values; the design colour
    // stays, the captions of the design are in place.
    void tavola_data() {
        // Three tests share these two rows: one for the cards board and one for the tiles board.
        QTest::addColumn<QString>("nome");
        QTest::newRow("cards") << "Form03";
        QTest::newRow("tiles") << "Form04";
    }
    void tavola() {
        QFETCH(QString, nome);
        // Values 4, 7, 1 give tiles 4, 6, 7, 3, 1, 9. The shuffle draws 3, 1, 4, 1, 5, 2 send them
        // to places 5, 1, 3, 0, 2, 4.
        SchedaTabellone* s = mostra(nome, {4, 7, 1}, {3, 1, 4, 1, 5, 2});
        QVERIFY(s);
        QCOMPARE(s->metaObject()->className(), qPrintable(nome));
        QCOMPARE(amb->caso.estratti, (nome == "Form03" ? 1 : 0) + 6 + 3);
        QCOMPARE(s->sfondo(), 0xFFC0C0u);
        QCOMPARE(Stato().NumeroCorrente, termini::Intero(10));
        const QList<int> valori{4, 6, 7, 3, 1, 9};
        const QList<int> posti{5, 1, 3, 0, 2, 4};
        // The row of tiles lies lower on the tiles board than on the cards board.
        const double alto = nome == "Form03" ? 4200 : 4320;
        for (size_t i = 0; i < 6; ++i) {
            QLabel* p = s->Pezzi[i];
            QCOMPARE(p->objectName(),
                     QString("%1(%2)").arg(nome == "Form03" ? "Image1" : "Label7").arg(i));
            QCOMPARE(mostrato(p), atteso(s, valori[i]));
            QCOMPARE(SchedaTabellone::Tag(p), QString::number(valori[i]));
            // Each place is 1500 twips wide with a 120-twip margin. For example, tile 0 (value 4)
            // in place 5 starts at x = 5 × 1500 + 120 = 7620.
            QCOMPARE(s->twips(p).topLeft(), QPointF(posti[i] * 1500 + 120, alto));
            // "Vuota" is the tag an empty slot carries. A taken slot's tag becomes the value of
            // its tile.
            QCOMPARE(SchedaTabellone::Tag(s->Posti[i]), QString("Vuota"));
            QVERIFY(mostrato(s->Posti[i]).isEmpty());
            QVERIFY(p->isEnabled() && s->Posti[i]->isEnabled());
        }
        for (QLabel* l : s->Label4) QVERIFY(l->text().isEmpty());
        QCOMPARE(testo(s, "Label5"), QString("Forma il numero"));
        QCOMPARE(s->Bot_ricomincia->text(), QString("&Ricomincia"));
        QCOMPARE(avanti(s)->text(), QString("a&vanti"));
        // "avanti" starts disabled and is enabled only when all three boxes are full, as
        // tavolaPiena checks.
        QVERIFY(!avanti(s)->isEnabled());
        QCOMPARE(s->CoppieFormate, termini::Intero(0));
        if (nome == "Form04") {
            QCOMPARE(testo(s, "Label3"), QString("10"));
            // The tiles board's menu texts carry trailing spaces and no access keys. The cards
            // board's menu uses & keys, and boxConUnaTesseraInMano relies on that difference.
            QCOMPARE(s->MenuAzzera->text(), QString("Azzera conteggio       "));
            QCOMPARE(s->MenuInformazioni->text(), QString("Informazioni          "));
            QCOMPARE(s->mnuEsci->text(), QString("Esci"));
            QCOMPARE(controlli::Sfondo(s->Pezzi[0]), 0xC0FFFFu);
            // Opaque: the tile paints its own yellow, nothing of what was there before.
            for (QLabel* l : {s->Pezzi[0], s->Posti[0], s->Label4[0]}) {
                // A widget with WA_NoSystemBackground would leave the old pixels showing. The
                // grabbed pixel must equal the palette's Window colour instead.
                QVERIFY(!l->testAttribute(Qt::WA_NoSystemBackground));
                QCOMPARE(l->grab().toImage().pixelColor(4, 4),
                         l->palette().color(QPalette::Window));
            }
        } else {
            // Label3 exists only on the tiles board.
            QVERIFY(!s->controllo<QLabel>("Label3"));
            QCOMPARE(s->MenuAzzera->text(), QString("&Azzera conteggio       "));
            QCOMPARE(s->mnuEsci->text(), QString("&Esci"));
        }
    }

    // Each drop, by board, tile and target, after the drops before it.
    void rilascio_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<QPoint>>("prima");  // (tile, slot)
        QTest::addColumn<int>("pezzo");
        QTest::addColumn<QString>("dove");
        QTest::addColumn<QString>("esito");  // taken, pair, wrong, nothing
        QTest::addColumn<int>("scatola");
        QTest::addColumn<QString>("didascalia");
        // One drop case, run on both boards. prima lists the drops made first, and pezzo is
        // dropped onto dove. esito is the expected outcome, and scatola is the box whose caption
        // must read didascalia.
        struct Riga {
            const char* nome;
            QList<QPoint> prima;
            int pezzo;
            const char* dove;
            const char* esito;
            int scatola;
            const char* didascalia;
        };
        // Tiles 0–5 hold 3, 7, 5, 5, 0, 10. Slots 2k and 2k + 1 form box k. A box with one tile
        // shows that value, and a full box shows the left value first, e.g. "7 e 3 = 10". A wrong
        // drop leaves the caption as it was.
        const Riga righe[] = {
            {"first tile in the right slot", {}, 1, "slot 1", "taken", 0, "7"},
            {"first tile in the left slot", {}, 4, "slot 4", "taken", 2, "0"},
            {"3 on a 7", {{1, 1}}, 0, "slot 0", "pair", 0, "3 e 7 = 10"},
            {"7 left of a 3: left first", {{0, 1}}, 1, "slot 0", "pair", 0, "7 e 3 = 10"},
            {"two fives", {{2, 2}}, 3, "slot 3", "pair", 1, "5 e 5 = 10"},
            {"10 after 0", {{5, 4}}, 4, "slot 5", "pair", 2, "10 e 0 = 10"},
            {"5 on a 7", {{1, 1}}, 2, "slot 0", "wrong", 0, "7"},
            {"7 on a 10", {{5, 0}}, 1, "slot 1", "wrong", 0, "10"},
            {"a full slot takes nothing", {{1, 1}}, 0, "slot 1", "nothing", 0, "7"},
            {"onto another tile", {{1, 1}}, 0, "tile 2", "nothing", 0, "7"},
            {"onto a box caption", {{1, 1}}, 0, "caption 0", "nothing", 0, "7"},
            {"off the boxes", {}, 0, "board", "nothing", 0, ""},
            {"other box, own first", {{1, 1}}, 0, "slot 2", "taken", 1, "3"},
        };
        // Every case runs on both boards, and the row name is the board name followed by the case
        // name.
        for (const char* nome : {"Form03", "Form04"})
            for (const Riga& r : righe)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(nome, r.nome)))
                    << QString(nome) << r.prima << r.pezzo << QString(r.dove) << QString(r.esito)
                    << r.scatola << QString(r.didascalia);
    }
    void rilascio() {
        QFETCH(QString, nome);
        QFETCH(QList<QPoint>, prima);
        QFETCH(int, pezzo);
        QFETCH(QString, dove);
        QFETCH(QString, esito);
        QFETCH(int, scatola);
        QFETCH(QString, didascalia);
        SchedaTabellone* s = mostra(nome);
        // No prima list completes a pair, so these drops take no extra draw while pseudo is still
        // off.
        riempi(s, prima);
        const QString esattiPrima = testo(s, "EtichettaEsatti");
        const int suoniPrima = amb->suoni.suonati.size();
        const int estrattiPrima = amb->caso.estratti;
        amb->caso.pseudo = true;  // the success sound's draw
        QLabel* p = s->Pezzi[static_cast<size_t>(pezzo)];
        const QString valore = SchedaTabellone::Tag(p);
        QWidget* b = bersaglio(s, dove);
        // The target's tag is kept so that a refused drop can be shown to leave the target
        // untouched.
        const QString tagBersaglio = SchedaTabellone::Tag(b);
        trascina(p, b);
        // After any drop, the drag must be over and its floating "trascinato" snapshot removed.
        QVERIFY(!s->trascinamento->inCorso());
        QVERIFY(!s->controllo<QLabel>("trascinato"));
        QCOMPARE(s->Label4[static_cast<size_t>(scatola)]->text(), didascalia);
        const bool preso = esito == "taken" || esito == "pair";
        if (preso) {
            // A drop is taken only on a slot, so dove here always has the form "slot n".
            const int slot = dove.split(' ')[1].toInt();
            QLabel* posto = s->Posti[static_cast<size_t>(slot)];
            QCOMPARE(mostrato(posto), atteso(s, valore.toInt()));
            QVERIFY(mostrato(p).isEmpty());
            QVERIFY(!p->isEnabled());
            // A taken tile and its slot are both disabled. trascinamentoVero shows that a disabled
            // tile can't be dragged again.
            QVERIFY(!posto->isEnabled());
            QCOMPARE(SchedaTabellone::Tag(posto), valore);
            // The placed tile's tag records which slot it went into, so the tile stays linked to
            // that slot.
            QCOMPARE(SchedaTabellone::Tag(p), QString("Messa nel  %1").arg(slot));
        } else {
            QCOMPARE(mostrato(p), atteso(s, valore.toInt()));
            QVERIFY(p->isEnabled());
            QCOMPARE(SchedaTabellone::Tag(p), valore);
            QCOMPARE(SchedaTabellone::Tag(b), tagBersaglio);
        }
        // Only the sounds played by this drop are counted.
        const QStringList suoni = amb->suoni.suonati.mid(suoniPrima);
        if (esito == "pair") {
            // Changed counts are shown with a leading space, e.g. " 1", and a negative count shows
            // its sign (ricominciaDopoAzzera gets "-2"). The untouched count reads "0".
            QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 1"));
            QCOMPARE(suoni.size(), 1);
            QVERIFY(suoni[0].contains("/suoni/si"));
            // The success sound is picked with one draw of its own, which is why the test sets
            // pseudo before the drop.
            QCOMPARE(amb->caso.estratti, estrattiPrima + 1);
            QVERIFY(s->ComandoIconaSi->isVisible() && !s->ComandoIconaNo->isVisible());
            QCOMPARE(s->CoppieFormate, termini::Intero(1));
        } else {
            QCOMPARE(testo(s, "EtichettaEsatti"), esattiPrima);
            QCOMPARE(s->CoppieFormate, termini::Intero(0));
        }
        if (esito == "wrong") {
            QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
            // A wrong drop plays exactly no.wav and shows the No icon in place of the Si icon.
            QCOMPARE(suoni, QStringList{piattaforma::PercorsoProgramma("suoni/no.wav")});
            QVERIFY(!s->ComandoIconaSi->isVisible() && s->ComandoIconaNo->isVisible());
        } else {
            QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));
        }
        // A drop that is neither a pair nor wrong plays no sound at all.
        if (esito != "pair") QVERIFY(esito == "wrong" || suoni.isEmpty());
        // No single case fills the board, so "avanti" stays disabled.
        QVERIFY(!avanti(s)->isEnabled());
    }

    // Any 3 goes with any 7 when a board holds two equal pairs.
    void coppieUguali() {
        // Values 3, 7, 0 lay out 3, 7, 7, 3, 0, 10, so tile 2 is a 7 and tile 3 is a 3.
        SchedaTabellone* s = mostra("Form04", {3, 7, 0});
        amb->caso.pseudo = true;
        QCOMPARE(SchedaTabellone::Tag(s->Pezzi[2]), QString("7"));
        // The 3 in tile 0 is paired with the 7 in tile 2, and the 3 in tile 3 with the 7 in tile
        // 1. Both boxes count, which shows that a pair is judged by its values, not by which tiles
        // were drawn together.
        riempi(s, {{0, 0}, {2, 1}, {3, 2}, {1, 3}});
        QCOMPARE(s->Label4[0]->text(), QString("3 e 7 = 10"));
        QCOMPARE(s->Label4[1]->text(), QString("3 e 7 = 10"));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 2"));
    }

    // The snapshot follows the pointer; a disabled tile and the right button drag
    // nothing; released over nothing, nothing happens.
    void trascinamentoVero() {
        SchedaTabellone* s = mostra("Form03");
        QLabel* p = s->Pezzi[0];
        // This grab point inside the tile must stay under the pointer as the snapshot moves.
        const QPoint presa(5, 7);
        QTest::mousePress(p, Qt::LeftButton, {}, presa);
        auto* immagine = s->controllo<QLabel>("trascinato");
        QVERIFY(immagine && immagine->isVisible());
        QVERIFY(s->trascinamento->inCorso());
        QCOMPARE(immagine->size(), p->size());
        // The second move goes well beyond the tile, and the snapshot still follows it.
        for (const QPoint d : {QPoint(40, -30), QPoint(200, -150)}) {
            const QPoint globale = p->mapToGlobal(presa + d);
            QMouseEvent mossa(QEvent::MouseMove, QPointF(presa + d), QPointF(globale), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(p, &mossa);
            // The snapshot keeps the grab offset: its point (5, 7) maps to the pointer's global
            // position.
            QCOMPARE(immagine->mapToGlobal(presa), globale);
        }
        // Released where there is no slot, far outside the board.
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(-5000, -5000));
        // A release away from every slot ends the drag and counts nothing. The tile stays where it
        // was and remains enabled.
        QVERIFY(!s->trascinamento->inCorso());
        QVERIFY(!s->controllo<QLabel>("trascinato"));
        QVERIFY(p->isEnabled());
        QCOMPARE(testo(s, "EtichettaErrati"), QString("0"));

        // A right-button press starts no drag.
        QTest::mousePress(p, Qt::RightButton, {}, presa);
        QVERIFY(!s->trascinamento->inCorso());
        QTest::mouseRelease(p, Qt::RightButton, {}, presa);

        trascina(s->Pezzi[1], s->Posti[1]);
        QLabel* messo = s->Pezzi[1];
        QVERIFY(!messo->isEnabled());
        // Tile 1 is already placed and disabled, so a left press on it starts no drag and creates
        // no snapshot.
        QTest::mousePress(messo, Qt::LeftButton, {}, presa);
        QVERIFY(!s->trascinamento->inCorso());
        QVERIFY(!s->controllo<QLabel>("trascinato"));
    }

    // A placed card is shown as it is, not greyed out by its slot being disabled.
    void cartaMessaNonSbiadita() {
        SchedaTabellone* s = mostra("Form03");
        trascina(s->Pezzi[1], s->Posti[1]);
        QLabel* posto = s->Posti[1];
        QVERIFY(!posto->isEnabled());
        QVERIFY(!posto->pixmap().isNull());
        const QRect dentro = posto->contentsRect();
        // The slot is grabbed while disabled. Once it is enabled, its inner area must match pixel
        // for pixel.
        const QImage spento = posto->grab().toImage().copy(dentro);
        posto->setEnabled(true);
        QCOMPARE(spento, posto->grab().toImage().copy(dentro));
    }

    // The third full box lets "avanti" on, without the focus; "avanti" lays out a new
    // board with the friendly picture on top.
    void tavolaPiena_data() { tavola_data(); }
    void tavolaPiena() {
        QFETCH(QString, nome);
        SchedaTabellone* s = mostra(nome);
        amb->caso.pseudo = true;
        // The 5 dropped beside the 7 is wrong, so tile 2 stays free and can be placed again next.
        riempi(s, {{1, 1}, {2, 0}});  // one wrong answer on the way
        // These drops close boxes 0 and 1 and leave box 2 holding only the 0, so "avanti" stays
        // off.
        riempi(s, {{0, 0}, {2, 2}, {3, 3}, {4, 4}});
        QVERIFY(!avanti(s)->isEnabled());
        // The 10 closes the third box. This gives CoppieFormate 3 and enables "avanti", but focus
        // does not move to it.
        riempi(s, {{5, 5}});
        QCOMPARE(s->CoppieFormate, termini::Intero(3));
        QVERIFY(avanti(s)->isEnabled());
        QVERIFY(s->focusWidget() != avanti(s));
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 3"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        // The last answer was right; make the wrong picture show before "avanti".
        s->ComandoIconaSi->setVisible(false);
        // This checks that "avanti" resets the icons and does not leave them as they were.
        s->ComandoIconaNo->setVisible(true);

        // pseudo is turned off again so that the next board is laid out only from the draws queued
        // below.
        amb->caso.pseudo = false;
        const QString nuovoMazzo = nome == "Form03" ? QString("b") : QString();
        if (nome == "Form03") estrai(*amb, {{1, 3}});
        for (int k : kInOrdine) estrai(*amb, {{k, 6}});
        // Deck draw 1 gives deck "b". Values 9, 8, 6 give the unshuffled board 9, 1, 8, 2, 6, 4.
        estrai(*amb, {{9, 11}, {8, 11}, {6, 11}});
        avanti(s)->click();
        QVERIFY(!avanti(s)->isEnabled());
        QVERIFY(s->ComandoIconaSi->isVisible() && !s->ComandoIconaNo->isVisible());
        QCOMPARE(s->CoppieFormate, termini::Intero(0));
        const QList<int> valori{9, 1, 8, 2, 6, 4};
        for (size_t i = 0; i < 6; ++i) {
            QVERIFY(s->Pezzi[i]->isEnabled() && s->Posti[i]->isEnabled());
            QCOMPARE(SchedaTabellone::Tag(s->Pezzi[i]), QString::number(valori[i]));
            const QString visto = mostrato(s->Pezzi[i]);
            QCOMPARE(visto,
                     nome == "Form03" ? PercorsoCarta("b", valori[i]) : QString::number(valori[i]));
            QVERIFY(mostrato(s->Posti[i]).isEmpty());
            QCOMPARE(SchedaTabellone::Tag(s->Posti[i]), QString("Vuota"));
        }
        for (QLabel* l : s->Label4) QVERIFY(l->text().isEmpty());
        // The counts go on over boards.
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 3"));
    }

    // "Ricomincia" takes one right answer back per full box and every tile back to
    // its own place; "avanti" stays as it was; filling again counts again.
    void ricomincia_data() { tavola_data(); }
    void ricomincia() {
        QFETCH(QString, nome);
        // The shuffled layout records where each tile starts, so that after "Ricomincia" each tile
        // must return to exactly that rectangle.
        SchedaTabellone* s = mostra(nome, kTavola, {3, 1, 4, 1, 5, 2});
        amb->caso.pseudo = true;
        QList<QRectF> posti;
        for (QLabel* p : s->Pezzi) posti << s->twips(p);
        // The 5 beside the 7 is one wrong drop. The remaining drops fill all three boxes, giving 3
        // right answers.
        riempi(s, {{1, 1}, {2, 0}, {0, 0}, {3, 2}, {2, 3}, {5, 4}, {4, 5}});
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 3"));
        QVERIFY(avanti(s)->isEnabled());
        s->Bot_ricomincia->click();
        // One right answer is taken back for each of the three full boxes: 3 − 3 = 0. The wrong
        // count stays " 1".
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 0"));
        QCOMPARE(testo(s, "EtichettaErrati"), QString(" 1"));
        // "Ricomincia" leaves "avanti" as it found it, here still enabled.
        QVERIFY(avanti(s)->isEnabled());
        QCOMPARE(s->CoppieFormate, termini::Intero(0));
        const QList<int> valori{3, 7, 5, 5, 0, 10};
        for (size_t i = 0; i < 6; ++i) {
            QLabel* p = s->Pezzi[i];
            QVERIFY(p->isEnabled() && s->Posti[i]->isEnabled());
            QCOMPARE(mostrato(p), atteso(s, valori[i]));
            QCOMPARE(SchedaTabellone::Tag(p), QString::number(valori[i]));
            QCOMPARE(s->twips(p), posti[static_cast<int>(i)]);
            QVERIFY(mostrato(s->Posti[i]).isEmpty());
            QCOMPARE(SchedaTabellone::Tag(s->Posti[i]), QString("Vuota"));
        }
        for (QLabel* l : s->Label4) QVERIFY(l->text().isEmpty());
        // Filling the same board again counts its three pairs again.
        riempi(s, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 3"));
    }

    // A box with one tile gives nothing back; its tile comes home too.
    void ricominciaMezzaTavola() {
        SchedaTabellone* s = mostra("Form04");
        amb->caso.pseudo = true;
        // Box 0 is full, and box 2 holds only the 0 in slot 5.
        riempi(s, {{0, 0}, {1, 1}, {4, 5}});
        s->Bot_ricomincia->click();
        // Only one box was full, so the count goes from 1 to 0.
        QCOMPARE(testo(s, "EtichettaEsatti"), QString(" 0"));
        QCOMPARE(s->Pezzi[4]->text(), QString("0"));
        QVERIFY(s->Pezzi[4]->isEnabled());
        // The half-filled box is emptied too, and its tile goes back to its place.
        QVERIFY(s->Posti[5]->text().isEmpty());
    }

    // A count reset with full boxes, then "Ricomincia": the count goes below 0.
    void ricominciaDopoAzzera() {
        SchedaTabellone* s = mostra("Form03");
        amb->caso.pseudo = true;
        riempi(s, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
        // The reset sets the shown count to "0" while two boxes are still full.
        s->MenuAzzera->trigger();
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("0"));
        s->Bot_ricomincia->click();
        // "Ricomincia" still takes back one answer per full box, so 0 − 2 = −2, both on screen and
        // in Stato().
        QCOMPARE(testo(s, "EtichettaEsatti"), QString("-2"));
        QCOMPARE(Stato().QuantiEsatti, termini::Intero(-2));
    }

    // A guided board ends right after the drop that brings the count to the number
    // asked, even in the middle: one record, the progress page, and the screen freed
    // once the drop is over.
    void fineGuidata_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("richiesti");
        QTest::addColumn<QList<QPoint>>("mosse");
        QTest::addColumn<int>("esatti");
        // Each row gives the board, how many pairs are asked for, the drops and the right count
        // expected in the record.
        QTest::newRow("cards, first pair") << "Form03" << 1 << QList<QPoint>{{1, 1}, {0, 0}} << 1;
        QTest::newRow("tiles, second pair, mid-board")
            << "Form04" << 2 << QList<QPoint>{{1, 1}, {0, 0}, {2, 2}, {3, 3}} << 2;
        // When 0 or fewer pairs are asked for, the first drop ends the board, even one that only
        // takes a slot.
        QTest::newRow("none asked: the first tile ends it")
            << "Form04" << 0 << QList<QPoint>{{1, 1}} << 0;
        QTest::newRow("fewer than none asked, cards")
            << "Form03" << -1 << QList<QPoint>{{1, 1}} << 0;
    }
    void fineGuidata() {
        QFETCH(QString, nome);
        QFETCH(int, richiesti);
        QFETCH(QList<QPoint>, mosse);
        QFETCH(int, esatti);
        auto& st = Stato();
        st.GuidaAttiva = termini::Vero;
        finti::PreparaAlunno();
        st.EserciziRichiesti = static_cast<termini::Intero>(richiesti);
        // The key becomes "03.zev" or "04.zev" from the board's last character. The record is read
        // back under "eseguito" plus this key.
        st.ChiaveEsercizio = "0" + nome.right(1) + ".zev";
        st.NomeAlunno = "Anna";
        // A QPointer is used so the test can see the screen being deleted.
        QPointer<SchedaTabellone> s = mostra(nome, kTavola, kInOrdine, true);
        amb->caso.pseudo = true;
        for (int i = 0; i < mosse.size(); ++i) {
            // The screen must still be loaded before every drop, so the board cannot end one drop
            // early.
            QVERIFY(s && !s->scaricato());
            const QPoint m = mosse[i];
            trascina(s->Pezzi[static_cast<size_t>(m.x())], s->Posti[static_cast<size_t>(m.y())]);
        }
        QVERIFY(s && s->scaricato());
        // Only the progress page "FormBarre0" is open afterwards, and exactly one message has been
        // shown.
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre0"});
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        const QByteArray record = amb->leggiDalDisco("eseguito" + st.ChiaveEsercizio);
        // The record's first line is the right count with a space on each side, e.g. " 1 \r\n".
        // The whole record has four CRLF line ends.
        QVERIFY2(record.startsWith(" " + QByteArray::number(esatti) + " \r\n"), record.constData());
        QCOMPARE(record.count("\r\n"), 4);
        // The screen is freed only after the drop is over, so events are processed before the
        // QPointer is expected to be null.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!s);
    }

    // Free practice, or opened from its catalogue page, never ends.
    void senzaRigaNonFinisce() {
        Stato().GuidaAttiva = termini::Vero;
        // The board is guided and asks for one pair, but mostra does not flag it as started from a
        // row.
        finti::PreparaAlunno();
        Stato().EserciziRichiesti = 1;
        SchedaTabellone* s = mostra("Form04");
        amb->caso.pseudo = true;
        riempi(s, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        QCOMPARE(finti::NomiAperti(), QStringList{"Form04"});
        QVERIFY(avanti(s)->isEnabled());
        // A full board leaves Form04 open with "avanti" enabled and shows no message.
        QVERIFY(amb->messaggi.mostrati.isEmpty());
    }

    // A box opened while a tile is held (the way back, by its access key on the cards
    // board, through the menu by keys on the tile board, whose menu has none): the
    // drag ends in the box, and the release after it judges nothing.
    void boxConUnaTesseraInMano_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("tastoDiAccesso");
        QTest::newRow("Form03, Alt+E") << "Form03" << true;
        QTest::newRow("Form04, Alt, right, right, Enter") << "Form04" << false;
    }
    void boxConUnaTesseraInMano() {
        QFETCH(QString, nome);
        QFETCH(bool, tastoDiAccesso);
        SchedaTabellone* s = mostra(nome);
        // The window is made active so that the key presses below reach the shortcuts and the menu
        // bar.
        QApplication::setActiveWindow(schermi::finestra());
        auto esci = [s, tastoDiAccesso] {
            if (tastoDiAccesso) {
                QTest::keyClick(s, Qt::Key_E, Qt::AltModifier);
                return;
            }
            // On the tiles board, Alt moves to the menu bar. Each following key goes to whatever
            // widget holds focus at that moment.
            QTest::keyClick(s->focusWidget(), Qt::Key_Alt);
            for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
                QTest::keyClick(QApplication::focusWidget(), k);
        };
        bool trascinaNelBox = true;
        // This runs while the question is open and records whether the drag was still on at that
        // point.
        amb->messaggi.mentreAperto = [&](const finti::Messaggio&) {
            trascinaNelBox = s->trascinamento->inCorso();
        };
        QTest::mousePress(s->Pezzi[0], Qt::LeftButton, {}, s->Pezzi[0]->rect().center());
        QVERIFY(s->trascinamento->inCorso());
        esci();
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        QCOMPARE(amb->messaggi.mostrati[0].testo, QString("Vuoi tornare al menù?"));
        // The drag must already be over while the box is open, not merely after it closes.
        QVERIFY(!trascinaNelBox);
        QVERIFY(!s->trascinamento->inCorso());
        // The release that follows the box is not judged: the slot stays empty, the tile still
        // shows its 3, and no count or sound changes.
        QTest::mouseRelease(s->Posti[0], Qt::LeftButton, {}, s->Posti[0]->rect().center());
        QCOMPARE(mostrato(s->Posti[0]), QString());
        QCOMPARE(mostrato(s->Pezzi[0]), atteso(s, 3));
        QCOMPARE(int(Stato().QuantiEsatti) + int(Stato().QuantiErrati), 0);
        QVERIFY(amb->suoni.suonati.isEmpty());
        // And the way back still answers.
        esci();
        QCOMPARE(amb->messaggi.mostrati.size(), 2);
        // The screen stays open after both questions, and the way back still opens the box a
        // second time.
        QCOMPARE(finti::NomiAperti(), QStringList{nome});
    }

    // The inputs of a random run on the tile board in free practice: afterwards no drag
    // is left on, and the way back opens the question.
    void tessereDopoIngressiCasuali() {
        amb->caso.pseudo = true;
        SchedaTabellone* s = mostra("Form04");
        QApplication::setActiveWindow(schermi::finestra());
        // These inputs take no slot and count nothing. They include an Alt key, typing on the
        // button, a click on a caption, and drops onto a line and a caption.
        QTest::keyClick(s, Qt::Key_1, Qt::AltModifier);
        QTest::keyClicks(s->Bot_ricomincia, "qzx");
        QTest::mouseClick(s->Label4[1], Qt::LeftButton);
        for (const char* verso : {"Line1(0)", "Line3(2)", "Label4(2)"})
            trascina(s->Pezzi[2], s->controllo<QWidget>(verso));
        QVERIFY(!s->trascinamento->inCorso());
        s->Bot_ricomincia->setFocus();
        QTest::keyClick(s->Bot_ricomincia, Qt::Key_Escape);
        QTest::keyClick(s->Bot_ricomincia, Qt::Key_Escape);
        // Five presses with auto-repeat and a single release must not leave a drag on or move the
        // focus.
        for (int i = 0; i < 5; ++i) QTest::keyPress(s->Bot_ricomincia, Qt::Key_6, {}, -1);
        QTest::keyRelease(s->Bot_ricomincia, Qt::Key_6);
        QVERIFY(!s->trascinamento->inCorso());
        QCOMPARE(QApplication::focusWidget(), s->Bot_ricomincia);
        QCOMPARE(int(Stato().QuantiEsatti) + int(Stato().QuantiErrati), 0);
        // Even after all these inputs, the menu path Alt, Right, Right, Enter still reaches the
        // question for the way back.
        QTest::keyClick(s->Bot_ricomincia, Qt::Key_Alt);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
            QTest::keyClick(QApplication::focusWidget(), k);
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        QCOMPARE(amb->messaggi.mostrati[0].testo, QString("Vuoi tornare al menù?"));
    }
};

PROVA_MAIN(TestTabellone)
#include "test_ten_tabellone.moc"
