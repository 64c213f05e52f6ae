/*
 * Drives the eight exercise-menu pages, FormMenuEsercizi0 to FormMenuEsercizi7, through the screen
 * registry and checks what each page shows and where its buttons lead. Every slot opens its page
 * through apri, which shows a screen by name and activates whatever the registry then reports as
 * current. The data-driven slot pagine takes one table row per page: the page label, the
 * background, how many buttons have a caption of "&" plus a digit, and the screens opened by
 * Command1 and BottoneAvanti. The registry is reset between those two clicks so that the forward
 * click is judged on its own. The other slots pin single captions with their spacing, a few
 * positions, the guide flag across an exercise launch, and the Alt shortcuts that the ampersands
 * in captions produce.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "app/Registro.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "rules/StatoCondiviso.h"

using finti::Ambiente;

class TestCatalogo : public supporto::ProvaSchermi {
    Q_OBJECT
    Schermo* apri(const QString& nome) {
        // Returns whatever the registry reports as current after showing nome, and activates that
        // window so that focus-dependent checks see it as the active one.
        schermi::mostra(nome);
        Schermo* s = schermi::corrente();
        s->activateWindow();
        return s;
    }

  private slots:
    void pagine_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<uint>("sfondo");
        QTest::addColumn<int>("esercizi");
        QTest::addColumn<QString>("indietro");
        QTest::addColumn<QString>("avanti");
        // Page index 0 is the first page: its back button leads to FormMenu and its forward button
        // to page index 1. Each later row moves both targets on by one.
        QTest::newRow("1") << 0 << "1 / 8" << 0xC0FFFFu << 9 << "FormMenu"
                           << "FormMenuEsercizi1";
        QTest::newRow("2") << 1 << "2 / 8" << 0xFFC0C0u << 8 << "FormMenuEsercizi0"
                           << "FormMenuEsercizi2";
        QTest::newRow("3") << 2 << "3 / 8" << 0x0080FFu << 8 << "FormMenuEsercizi1"
                           << "FormMenuEsercizi3";
        QTest::newRow("4") << 3 << "4 /8" << 0xFFFF80u << 10 << "FormMenuEsercizi2"
                           << "FormMenuEsercizi4";
        QTest::newRow("5") << 4 << "5 / 8" << 0x8080FFu << 7 << "FormMenuEsercizi3"
                           << "FormMenuEsercizi5";
        QTest::newRow("6") << 5 << "6/8" << 0x80FF80u << 10 << "FormMenuEsercizi4"
                           << "FormMenuEsercizi6";
        QTest::newRow("7") << 6 << "7/8" << 0x0000C0u << 10 << "FormMenuEsercizi5"
                           << "FormMenuEsercizi7";
        // The last page has an empty forward target, so the test expects this page to have no
        // BottoneAvanti control at all.
        QTest::newRow("8") << 7 << "8/8" << 0xFF00FFu << 2 << "FormMenuEsercizi6"
                           << "";
    }
    void pagine() {
        QFETCH(int, pagina);
        QFETCH(QString, etichetta);
        QFETCH(uint, sfondo);
        QFETCH(int, esercizi);
        QFETCH(QString, indietro);
        QFETCH(QString, avanti);
        // Screen names count pages from zero and labels count from one, so row "1" opens
        // FormMenuEsercizi0 and expects "1 / 8".
        const QString nome = QStringLiteral("FormMenuEsercizi%1").arg(pagina);
        Schermo* s = apri(nome);
        QCOMPARE(s->controllo<QLabel>("Label1")->text(), etichetta);
        QCOMPARE(s->sfondo(), sfondo);
        int trovati = 0;
        for (QPushButton* b : s->findChildren<QPushButton*>()) {
            const QString t = b->text();
            // Only captions such as "&3 ..." count as exercise buttons. Navigation buttons whose
            // access key is a letter, such as Command1 with Alt+I, are skipped.
            if (t.size() < 2 || t[0] != '&' || !t[1].isDigit()) continue;
            ++trovati;
            // Built exercises open, the others wait for their turn.
            const QString scheda = QStringLiteral("Form%1%2").arg(pagina).arg(t[1]);
            // The exercise screen name joins the page index and the caption digit: page index 2
            // with "&5" gives Form25. The button must be enabled exactly when that screen is
            // registered.
            QCOMPARE(b->isEnabled(), schermi::esiste(scheda));
            // Every numbered button must share one size in design units and one background value.
            QCOMPARE(s->twips(b).size(), QSizeF(4095, 615));
            QCOMPARE(controlli::Sfondo(b), 0xE0E0E0u);
        }
        // Catches missing or extra numbered buttons; the last page expects only 2.
        QCOMPARE(trovati, esercizi);

        s->controllo<QPushButton>("Command1")->click();
        // NomiAperti must list exactly one name, the back target, so the click may open nothing
        // else.
        QCOMPARE(finti::NomiAperti(), QStringList{indietro});
        schermi::azzera();
        // The page is reopened after azzera, and the check below expects only the forward target
        // in NomiAperti.
        s = apri(nome);
        auto* bottoneAvanti = s->controllo<QPushButton>("BottoneAvanti");
        // The forward button exists exactly when the row names a forward target.
        QCOMPARE(bottoneAvanti != nullptr, !avanti.isEmpty());
        if (bottoneAvanti) {
            bottoneAvanti->click();
            QCOMPARE(finti::NomiAperti(), QStringList{avanti});
        }
    }

    void didascalieConLeLoroSpaziature_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("testo");
        // Row names read page/digit: "1/5" is page index 0, the caption with "&5". The caption is
        // compared character for character, so the runs of spaces inside it are part of the check.
        QTest::newRow("1/5") << 0 << "Command11"
                             << "&5                 Sottrazioni";
        QTest::newRow("1/7") << 0 << "Command2"
                             << "&7       Scomponi parole - 20";
        QTest::newRow("5/2") << 4 << "Command13"
                             << "&2                     < > =   2°";
        QTest::newRow("5/6") << 4 << "Command3"
                             << "&6       Scrivi i num. in parola";
        QTest::newRow("6/9") << 5 << "Command8"
                             << "&9           Addizioni  miste - 2";
        QTest::newRow("8/1") << 7 << "Command9"
                             << "&1  Sott. possibili/impossibili";
    }
    void didascalieConLeLoroSpaziature() {
        QFETCH(int, pagina);
        QFETCH(QString, pulsante);
        QFETCH(QString, testo);
        Schermo* s = apri(QStringLiteral("FormMenuEsercizi%1").arg(pagina));
        QCOMPARE(s->controllo<QPushButton>(pulsante)->text(), testo);
    }

    void colonneERighe() {
        Schermo* s = apri("FormMenuEsercizi4");
        // Spot-checks top-left corners as reported by twips on two pages; one of the buttons
        // checked is the forward button.
        QCOMPARE(s->twips(s->controllo<QPushButton>("Command2")).topLeft(), QPointF(4920, 120));
        QCOMPARE(s->twips(s->controllo<QPushButton>("BottoneAvanti")).topLeft(),
                 QPointF(7080, 4680));
        s = apri("FormMenuEsercizi1");
        QCOMPARE(s->twips(s->controllo<QPushButton>("Command10")).topLeft(), QPointF(240, 3600));
    }

    void unEsercizioSiApreSenzaToccareLaGuida() {
        // Launching an exercise from a menu must leave the guide flag as it was. Command9 on page
        // index 7 opens Form71, and GuidaAttiva must still be Vero afterwards.
        Stato().GuidaAttiva = termini::Vero;
        Schermo* s = apri("FormMenuEsercizi7");
        s->controllo<QPushButton>("Command9")->click();
        QCOMPARE(finti::NomiAperti(), QStringList{"Form71"});
        QCOMPARE(Stato().GuidaAttiva, termini::Vero);
    }

    // A caption's "&" gives its button the Alt shortcut; Qt presses the button on it.
    void tastiDiAccesso_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("tasti");
        QTest::newRow("indietro") << 5 << "Command1"
                                  << "Alt+I";
        QTest::newRow("avanti") << 5 << "BottoneAvanti"
                                << "Alt+A";
        // Digit captions give Alt plus that digit, 0 included. Each row name gives the digit and,
        // where it is not page index 5, the page.
        QTest::newRow("indice 0") << 5 << "Command4"
                                  << "Alt+0";
        QTest::newRow("indice 9") << 5 << "Command8"
                                  << "Alt+9";
        QTest::newRow("indice 8, pagina 1") << 0 << "Command3"
                                            << "Alt+8";
        QTest::newRow("indice 1, pagina 8") << 7 << "Command9"
                                            << "Alt+1";
    }
    void tastiDiAccesso() {
        QFETCH(int, pagina);
        QFETCH(QString, pulsante);
        QFETCH(QString, tasti);
        Schermo* s = apri(QStringLiteral("FormMenuEsercizi%1").arg(pagina));
        // The sequence parsed from text such as "Alt+9" must equal the shortcut that Qt derived
        // from the caption's ampersand.
        QCOMPARE(s->controllo<QPushButton>(pulsante)->shortcut(), QKeySequence(tasti));
    }
};

PROVA_MAIN(TestCatalogo)
#include "test_catalogo.moc"
