#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "Ambiente.h"
#include "Prove.h"
#include "app/FormAvvio.h"
#include "app/Registro.h"
#include "guided/PaginaProgressi.h"
#include "platform/Controlli.h"
#include "platform/Schermi.h"
#include "rules/StatoCondiviso.h"

using finti::Ambiente;
using piattaforma::Icona;

namespace {

// Background values compared with controlli::Sfondo: VERDE for a row that meets its threshold, a
// free Avanti and the back button; VERDE_CHIARO for a row still below its threshold; ROSSO for a
// locked Avanti; GRIGIO for a row with no settings, and for rows and Avanti after a disk error.
constexpr uint VERDE = 0xC000;
constexpr uint VERDE_CHIARO = 0x80FF80;
constexpr uint ROSSO = 0xFF;
constexpr uint GRIGIO = 0xE0E0E0;

// Stands in for an exercise that is not part of this test.
class EsercizioFinto : public Schermo {
  public:
    // Only a name is needed, because the launch tests check which screen opened, not what it
    // shows.
    explicit EsercizioFinto(const QString& nome) : Schermo(nome) {}
};

}  // namespace

class TestPercorsoGuidato : public supporto::ProvaSchermi {
    Q_OBJECT
    QStringList testi() {
        // Message texts in the order they were shown, so a single comparison checks both the count
        // and the order.
        QStringList l;
        for (const auto& m : amb->messaggi.mostrati) l << m.testo;
        return l;
    }
    PaginaProgressi* pagina() { return qobject_cast<PaginaProgressi*>(schermi::corrente()); }
    QPushButton* riga(int i) {
        // Row buttons are named like an indexed control array, for example "Command1(3)" for row
        // 3; barra builds "Shape2(3)" the same way.
        return schermi::corrente()->controllo<QPushButton>(QStringLiteral("Command1(%1)").arg(i));
    }
    QPushButton* avanti() { return schermi::corrente()->controllo<QPushButton>("BottoneAvanti"); }
    QWidget* barra(const char* forma, int i) {
        return schermi::corrente()->controllo<QWidget>(QStringLiteral("%1(%2)").arg(forma).arg(i));
    }
    FormMenu* menu() {
        // The menu is shown first so that Command9_Click runs on the live screen.
        schermi::mostra("FormMenu");
        return qobject_cast<FormMenu*>(schermi::corrente());
    }

    void registra() override {
        RegistraSchermi();
        for (const char* n : {"Form20", "Form52", "Form53"}) {
            const QString nome = QString::fromLatin1(n);
            if (!schermi::esiste(nome))
                schermi::registra(nome, [nome] { return new EsercizioFinto(nome); });
        }
    }
    void prepara() override {
        // A valid pupil file, the marker line then the name; tests that need a different disk
        // remove or overwrite it.
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "Tarsolvi\r\nMarta\r\n");
    }

  private slots:
    // --- the pupil-disk check ---

    void dischettoRifiutato_data() {
        QTest::addColumn<bool>("discoPresente");
        QTest::addColumn<QByteArray>("alunno");  // empty: no pupil file
        QTest::addColumn<QString>("errore");
        QTest::addColumn<QString>("nomeDopo");
        const QString nonE = "Non è il dischetto esatto!";
        const QString nonHai = "Non hai inserito il dischetto esatto!";
        // With no disk folder the second message is the not-inserted one, and NomeAlunno keeps
        // "prima".
        QTest::newRow("nessun disco") << false << QByteArray() << nonHai << "prima";
        QTest::newRow("nessun file alunno") << true << QByteArray() << nonE << "prima";
        // A wrong marker still lets the name be read and stored, so NomeAlunno becomes "Luca" even
        // though the disk is refused.
        QTest::newRow("marcatore minuscolo")
            << true << QByteArray("tarsolvi\r\nLuca\r\n") << nonE << "Luca";
        QTest::newRow("marcatore con parola in più")
            << true << QByteArray("Tarsolvi due,Luca\r\n") << nonE << "Luca";
        // A marker with no name field gives the same message as a missing disk, and the name is
        // left as it was.
        QTest::newRow("un campo solo") << true << QByteArray("Tarsolvi\r\n") << nonHai << "prima";
    }
    void dischettoRifiutato() {
        QFETCH(bool, discoPresente);
        QFETCH(QByteArray, alunno);
        QFETCH(QString, errore);
        QFETCH(QString, nomeDopo);
        // Pointing cartellaDisco at a folder that does not exist stands for no disk in the drive.
        if (!discoPresente) piattaforma::servizi().cartellaDisco = amb->disco.path() + "/manca";
        // The pupil file written by prepara is removed first, so rows with empty bytes really have
        // no pupil file.
        QFile::remove(amb->disco.path() + "/Impostazionizev/alunno.zev");
        if (!alunno.isEmpty()) amb->scriviSulDisco("Impostazionizev/alunno.zev", alunno);
        Stato().NomeAlunno = "prima";
        Stato().GuidaAttiva = termini::Vero;  // a rejected disk leaves guided mode as it was
        menu()->Command9_Click();
        QCOMPARE(testi(), (QStringList{"Inserisci il tuo floppy.", errore}));
        QCOMPARE(amb->messaggi.mostrati[0].icona, Icona::Informazione);
        QCOMPARE(amb->messaggi.mostrati[1].icona, Icona::Critico);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormMenu"});
        QCOMPARE(Stato().NomeAlunno, nomeDopo);
        QCOMPARE(Stato().GuidaAttiva, termini::Vero);
    }

    void dischettoAccettato() {
        // The comma inside the quotes belongs to the name, so the greeting carries "Rossi,
        // Niccolò" whole.
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "\"Tarsolvi\",\"Rossi, Niccolò\"\r\n");
        menu()->Command9_Click();
        QCOMPARE(testi(),
                 (QStringList{"Inserisci il tuo floppy.",
                              "Ciao Rossi, Niccolò. Ti mostro l'elenco dei tuoi esercizi."}));
        QCOMPARE(amb->messaggi.mostrati[1].icona, Icona::Nessuna);
        QCOMPARE(Stato().GuidaAttiva, termini::Vero);
        // An accepted disk replaces the menu with the first page, FormBarre0.
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre0"});
    }

    // The example disk that the README's guided command runs on: its first page has an
    // exercise to start, with no problem reading the disk.
    void dischettoDiEsempio() {
        const QString esempio = QFINDTESTDATA("../../examples/dischetto");
        // QFINDTESTDATA gives an empty path when the folder is not found, and the test stops here
        // instead of reading nothing.
        QVERIFY(!esempio.isEmpty());
        piattaforma::servizi().cartellaDisco = esempio;
        menu()->Command9_Click();
        QCOMPARE(testi(), (QStringList{"Inserisci il tuo floppy.",
                                       "Ciao Niccolò. Ti mostro l'elenco dei tuoi esercizi."}));
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre0"});
        int prima = 0;
        while (prima < pagina()->righe() && !riga(prima)->isEnabled()) ++prima;
        QVERIFY2(prima < pagina()->righe(), "no exercise to start on the first page");
        riga(prima)->click();
        QVERIFY(testi().last().startsWith("Devi eseguire "));
        // Row i on page 0 opens the screen Form0i; for example row 2 opens Form02.
        QCOMPARE(finti::NomiAperti(), QStringList{QStringLiteral("Form0%1").arg(prima)});
    }

    // --- drawing a row ---

    void riga_data() {
        QTest::addColumn<int>("numPagina");
        QTest::addColumn<int>("numRiga");
        QTest::addColumn<QByteArray>("impostazioni");
        QTest::addColumn<std::optional<QByteArray>>("risultati");
        QTest::addColumn<float>("larghezza");
        QTest::addColumn<bool>("abilitato");
        QTest::addColumn<uint>("colore");
        QTest::addColumn<bool>("avantiLibero");
        using R = std::optional<QByteArray>;
        // The settings fields are a time limit or "Tempo non attivato", the number of exercises
        // required, and the percentage threshold, one per line here.
        const QByteArray off = "Tempo non attivato\r\n10\r\n60\r\n";
        // 7 right and 1 wrong against 10 required: (7-1)/10 is 60%, 3000 of a 5000 bar, which
        // meets a threshold of 60, so the row is VERDE and Avanti is free; spaces around the
        // numbers are accepted.
        QTest::newRow("60 per cento, soglia 60")
            << 5 << 0 << off << R(" 7 \r\n 1 \r\n 30 \r\n01/02/2026\r\n") << 3000.0f << true
            << VERDE << true;
        // The same 60% against a threshold of 61 stays below it: the row is light green and Avanti
        // is locked; comma-separated settings on one line are read too.
        QTest::newRow("60 per cento, soglia 61")
            << 5 << 0 << QByteArray("Tempo non attivato,10,61") << R("7,1,30\r\nx\r\n") << 3000.0f
            << true << VERDE_CHIARO << false;
        // 10 of 10 fills the bar, and a finished row is disabled.
        QTest::newRow("fatto") << 5 << 0 << off << R("10\r\n0\r\n5\r\nd\r\n") << 5000.0f << false
                               << VERDE << true;
        // (12-1)/10 would be 110%, and the width stops at the full 5000.
        QTest::newRow("oltre il richiesto")
            << 5 << 0 << off << R("12\r\n1\r\n5\r\nd\r\n") << 5000.0f << false << VERDE << true;
        // Row 7 of page 0 is 4995 wide when full, so 5 of 10 draws 2497.5.
        QTest::newRow("mezza barra da 4995")
            << 0 << 7 << QByteArray("Tempo non attivato\r\n10\r\n50\r\n")
            << R("5\r\n0\r\n9\r\nd\r\n") << 2497.5f << true << VERDE << true;
        // 9 right in 90 seconds against 60 allowed draws 3000, the 6 of 10 left after the time
        // penalty, not 9.
        QTest::newRow("penalità 90 su 60")
            << 5 << 0 << QByteArray("60\r\n10\r\n60\r\n") << R("9\r\n0\r\n90\r\nd\r\n") << 3000.0f
            << true << VERDE << true;
        // 30 right in 22 seconds against 11 allowed, with 20 required, draws 3500, that is 14 of
        // 20.
        QTest::newRow("penalità 30, 22 su 11 dà 14")
            << 5 << 0 << QByteArray("11\r\n20\r\n70\r\n") << R("30\r\n0\r\n22\r\nd\r\n") << 3500.0f
            << true << VERDE << true;
        // A time equal to the one allowed carries no penalty: 9 of 10 draws 4500.
        QTest::newRow("tempo pari al concesso")
            << 5 << 0 << QByteArray("60\r\n10\r\n90\r\n") << R("9\r\n0\r\n60\r\nd\r\n") << 4500.0f
            << true << VERDE << true;
        // More wrong than right gives a negative count, drawn as an empty bar.
        QTest::newRow("più errori che esatti")
            << 5 << 0 << QByteArray("Tempo non attivato,10,10") << R("2\r\n5\r\n9\r\nd\r\n") << 0.0f
            << true << VERDE_CHIARO << false;
        // With no results file the bar is empty, and 0% still meets a threshold of 0, so Avanti is
        // free.
        QTest::newRow("nessun risultato, soglia 0")
            << 5 << 0 << QByteArray("Tempo non attivato,10,0") << R() << 0.0f << true << VERDE
            << true;
        QTest::newRow("nessun risultato, soglia 20")
            << 5 << 0 << QByteArray("Tempo non attivato,10,20") << R() << 0.0f << true
            << VERDE_CHIARO << false;
        // Only the last of several records counts: 5 of 10 draws 2500, below 60.
        QTest::newRow("conta l'ultimo record")
            << 5 << 0 << off << R("10,0,5\r\nd\r\n9,0,5\r\nd\r\n5,0,5\r\nd\r\n") << 2500.0f << true
            << VERDE_CHIARO << false;
        // An empty results file counts as no progress, not as a disk error.
        QTest::newRow("file risultati vuoto") << 5 << 0 << QByteArray("Tempo non attivato,10,20")
                                              << R("") << 0.0f << true << VERDE_CHIARO << false;
        // With 0 required, any right answer fills the bar and disables the row, unlike the case of
        // 0 right against 0 required in erroreInUnaRiga.
        QTest::newRow("richiesti 0, qualche esatto")
            << 5 << 0 << QByteArray("Tempo non attivato,0,50") << R("2,0,5\r\nd\r\n") << 5000.0f
            << false << VERDE << true;
    }
    void riga() {
        QFETCH(int, numPagina);
        QFETCH(int, numRiga);
        QFETCH(QByteArray, impostazioni);
        QFETCH(std::optional<QByteArray>, risultati);
        QFETCH(float, larghezza);
        QFETCH(bool, abilitato);
        QFETCH(uint, colore);
        QFETCH(bool, avantiLibero);
        // The file key is the page digit, then the row digit, for example "50.zev" for page 5, row
        // 0.
        const QString chiave = QStringLiteral("%1%2.zev").arg(numPagina).arg(numRiga);
        amb->scriviSulDisco("Impostazionizev/impostazioni" + chiave, impostazioni);
        if (risultati) amb->scriviSulDisco("eseguito" + chiave, *risultati);
        schermi::mostra(QStringLiteral("FormBarre%1").arg(numPagina));
        QVERIFY(amb->messaggi.mostrati.isEmpty());
        QCOMPARE(pagina()->larghezzaProgresso(numRiga), larghezza);
        QCOMPARE(riga(numRiga)->isEnabled(), abilitato);
        QCOMPARE(controlli::Sfondo(riga(numRiga)), colore);
        QVERIFY(barra("Shape2", numRiga)->isVisibleTo(pagina()));
        QCOMPARE(avanti()->isEnabled(), avantiLibero);
        QCOMPARE(controlli::Sfondo(avanti()), avantiLibero ? VERDE : ROSSO);
        // The back button is always VERDE, and the cursor is an arrow again once drawing ends.
        QCOMPARE(controlli::Sfondo(pagina()->controllo<QPushButton>("Command3")), VERDE);
        QCOMPARE(pagina()->cursor().shape(), Qt::ArrowCursor);
    }

    void paginaSenzaImpostazioni() {
        // A page with no settings files: every row disabled and grey with both bars hidden, and
        // Avanti free and green.
        schermi::mostra("FormBarre3");
        QVERIFY(amb->messaggi.mostrati.isEmpty());
        for (int i = 0; i < pagina()->righe(); ++i) {
            QVERIFY(!riga(i)->isEnabled());
            QCOMPARE(controlli::Sfondo(riga(i)), GRIGIO);
            QVERIFY(!barra("Shape1", i)->isVisibleTo(pagina()));
            QVERIFY(!barra("Shape2", i)->isVisibleTo(pagina()));
        }
        QVERIFY(avanti()->isEnabled());
        QCOMPARE(controlli::Sfondo(avanti()), VERDE);
    }

    void erroreInUnaRiga_data() {
        QTest::addColumn<QByteArray>("impostazioni");
        QTest::addColumn<QByteArray>("risultati");
        // Each row makes row 1 fail in its own way: 0 right against 0 required, a record cut after
        // two lines, a settings file with only two fields, and a number above 32767.
        QTest::newRow("divisione per zero")
            << QByteArray("Tempo non attivato,0,50") << QByteArray("0,0,5\r\nd\r\n");
        QTest::newRow("record interrotto")
            << QByteArray("Tempo non attivato,10,50") << QByteArray("5\r\n1\r\n");
        QTest::newRow("impostazioni con due campi")
            << QByteArray("Tempo non attivato,10") << QByteArray();
        QTest::newRow("numero oltre 32767")
            << QByteArray("Tempo non attivato,10,50") << QByteArray("40000,0,5\r\nd\r\n");
    }
    void erroreInUnaRiga() {
        QFETCH(QByteArray, impostazioni);
        QFETCH(QByteArray, risultati);
        // Row 0 is valid, row 1 carries the bad data, and row 2 has valid settings but is never
        // reached.
        amb->scriviSulDisco("Impostazionizev/impostazioni60.zev", "Tempo non attivato,10,50");
        amb->scriviSulDisco("eseguito60.zev", "7,1,5\r\nd\r\n");
        amb->scriviSulDisco("Impostazionizev/impostazioni61.zev", impostazioni);
        if (!risultati.isEmpty()) amb->scriviSulDisco("eseguito61.zev", risultati);
        amb->scriviSulDisco("Impostazionizev/impostazioni62.zev", "Tempo non attivato,10,50");
        schermi::mostra("FormBarre6");
        // A single error message, however the row fails.
        QCOMPARE(testi(), QStringList{"Ci sono alcuni problemi con il dischetto."});
        QCOMPARE(amb->messaggi.mostrati[0].icona, Icona::Critico);
        // The row before the error is drawn, the row of the error was enabled on
        // opening its settings, the rest keeps its design state.
        QCOMPARE(pagina()->larghezzaProgresso(0), 3000.0f);
        QCOMPARE(controlli::Sfondo(riga(0)), VERDE);
        QVERIFY(riga(1)->isEnabled());
        QCOMPARE(controlli::Sfondo(riga(1)), GRIGIO);
        QCOMPARE(pagina()->larghezzaProgresso(1), 5000.0f);
        QVERIFY(riga(2)->isEnabled());
        QCOMPARE(controlli::Sfondo(riga(2)), GRIGIO);
        QCOMPARE(pagina()->larghezzaProgresso(2), 5000.0f);
        QVERIFY(avanti()->isEnabled());
        // After an error Avanti is grey, neither the free nor the locked colour, but it stays
        // enabled.
        QCOMPARE(controlli::Sfondo(avanti()), GRIGIO);
        QCOMPARE(pagina()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre6"});
    }

    // A folder that is gone, and a bare mount point: an empty folder left where the
    // disk was, or one that lost its pupil file, even with the settings still there.
    void nessunDisco_data() {
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<bool>("impostazioni");
        // The three rows are a folder that is missing, an empty folder created at the disk path,
        // and the real folder with its pupil file removed.
        QTest::newRow("cartella assente") << "manca" << false;
        QTest::newRow("cartella vuota") << "vuota" << false;
        QTest::newRow("senza file alunno") << "" << true;
    }
    void nessunDisco() {
        QFETCH(QString, cartella);
        QFETCH(bool, impostazioni);
        // The settings and a finished result for row 0 are still there, yet the missing pupil file
        // reports the error, and row 0 keeps its design width of 5000.
        if (impostazioni) {
            amb->scriviSulDisco("Impostazionizev/impostazioni00.zev", "Tempo non attivato,10,50");
            amb->scriviSulDisco("eseguito00.zev", "10,0,5\r\nd\r\n");
        }
        QFile::remove(amb->disco.path() + "/Impostazionizev/alunno.zev");
        // An empty folder name leaves cartellaDisco on the real disk folder.
        if (!cartella.isEmpty()) {
            piattaforma::servizi().cartellaDisco = amb->disco.path() + "/" + cartella;
            if (cartella == "vuota") QVERIFY(QDir().mkpath(piattaforma::servizi().cartellaDisco));
        }
        schermi::mostra("FormBarre0");
        QCOMPARE(testi(), QStringList{"Ci sono alcuni problemi con il dischetto."});
        QCOMPARE(amb->messaggi.mostrati[0].icona, Icona::Critico);
        // Every row is left enabled and grey, the design state after the error.
        for (int i = 0; i < pagina()->righe(); ++i) {
            QVERIFY(riga(i)->isEnabled());
            QCOMPARE(controlli::Sfondo(riga(i)), GRIGIO);
        }
        QCOMPARE(pagina()->larghezzaProgresso(0), 5000.0f);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre0"});
    }

    void ultimaPaginaSenzaAvanti() {
        amb->scriviSulDisco("Impostazionizev/impostazioni71.zev", "Tempo non attivato,10,90");
        schermi::mostra("FormBarre7");
        // Page 7 has no Avanti, so avanti() returns null; row 1, with settings and no results, is
        // light green and enabled.
        QVERIFY(!avanti());
        QCOMPARE(controlli::Sfondo(riga(1)), VERDE_CHIARO);
        QVERIFY(riga(1)->isEnabled());
    }

    // --- launching a row ---

    void lancio_data() {
        QTest::addColumn<QByteArray>("impostazioni");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("tempoAttivo");
        QTest::newRow("senza tempo")
            << QByteArray("Tempo non attivato\r\n5\r\n60\r\n") << "Devi eseguire 5 esercizi." << 0;
        QTest::newRow("con tempo")
            << QByteArray("90,12,60") << "Devi eseguire 12 esercizi in 90 secondi." << -1;
    }
    void lancio() {
        QFETCH(QByteArray, impostazioni);
        QFETCH(QString, messaggio);
        QFETCH(int, tempoAttivo);
        amb->scriviSulDisco("Impostazionizev/impostazioni52.zev", impostazioni);
        amb->scriviSulDisco("Impostazionizev/impostazioni53.zev", "45,3,60");
        Stato().SecondiConcessi = 7;
        schermi::mostra("FormBarre5");  // row 3, drawn last, leaves its own values
        // The 3 required by row 3 is what Stato holds after drawing, so clicking row 2 must reread
        // its own settings to announce its count.
        QCOMPARE(int(Stato().EserciziRichiesti), 3);
        riga(2)->click();
        QCOMPARE(testi(), QStringList{messaggio});
        QCOMPARE(amb->messaggi.mostrati[0].icona, Icona::Nessuna);
        // ChiaveEsercizio is the page and row digits followed by ".zev".
        QCOMPARE(Stato().ChiaveEsercizio, QString("52.zev"));
        QCOMPARE(int(Stato().TempoAttivo), tempoAttivo);
        QCOMPARE(finti::NomiAperti(), QStringList{"Form52"});
    }

    void lancioSenzaImpostazioniRestaSullaPagina() {
        amb->scriviSulDisco("Impostazionizev/impostazioni52.zev", "Tempo non attivato,5,60");
        schermi::mostra("FormBarre5");
        // The settings are removed after the page is drawn, so the click rereads the file, fails,
        // and the page stays open.
        QFile::remove(amb->disco.path() + "/Impostazionizev/impostazioni52.zev");
        riga(2)->click();
        QCOMPARE(testi(), QStringList{"Ci sono alcuni problemi con il dischetto."});
        QCOMPARE(amb->messaggi.mostrati[0].icona, Icona::Critico);
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre5"});
    }

    void escSullaTerzaPagina() {
        amb->scriviSulDisco("Impostazionizev/impostazioni20.zev", "Tempo non attivato,5,60");
        schermi::mostra("FormBarre2");
        // On page 2, Escape starts the exercise of row 0 and opens Form20.
        QTest::keyClick(pagina(), Qt::Key_Escape);
        QCOMPARE(testi(), QStringList{"Devi eseguire 5 esercizi."});
        QCOMPARE(finti::NomiAperti(), QStringList{"Form20"});
    }

    // --- moving between pages ---

    void navigazione_data() {
        QTest::addColumn<QString>("da");
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("a");
        // Command3 goes back a page, or to the menu from page 0, and BottoneAvanti goes forward;
        // GuidaAttiva is checked again after the move.
        QTest::newRow("indietro dalla prima") << "FormBarre0"
                                              << "Command3"
                                              << "FormMenu";
        QTest::newRow("indietro") << "FormBarre4"
                                  << "Command3"
                                  << "FormBarre3";
        QTest::newRow("indietro dall'ultima") << "FormBarre7"
                                              << "Command3"
                                              << "FormBarre6";
        QTest::newRow("avanti") << "FormBarre0"
                                << "BottoneAvanti"
                                << "FormBarre1";
        QTest::newRow("avanti alla penultima") << "FormBarre6"
                                               << "BottoneAvanti"
                                               << "FormBarre7";
    }
    void navigazione() {
        QFETCH(QString, da);
        QFETCH(QString, pulsante);
        QFETCH(QString, a);
        Stato().GuidaAttiva = termini::Vero;
        schermi::mostra(da);
        schermi::corrente()->controllo<QPushButton>(pulsante)->click();
        QCOMPARE(finti::NomiAperti(), QStringList{a});
        QCOMPARE(Stato().GuidaAttiva, termini::Vero);
    }

    void esciDallaPagina() {
        Stato().GuidaAttiva = termini::Vero;
        schermi::mostra("FormBarre3");
        Stato().QuantiEsatti = 4;
        Stato().QuantiErrati = 2;
        // The first question is answered no, so the page and the counters stay; the second is
        // answered yes, so the menu opens, both counters return to 0 and GuidaAttiva is unchanged.
        amb->messaggi.risposte = {false, true};
        pagina()->mnuEsci_Click();
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre3"});
        QCOMPARE(int(Stato().QuantiEsatti), 4);
        pagina()->mnuEsci_Click();
        QCOMPARE(testi(), (QStringList{"Vuoi tornare al menù?", "Vuoi tornare al menù?"}));
        QCOMPARE(finti::NomiAperti(), QStringList{"FormMenu"});
        QCOMPARE(int(Stato().QuantiEsatti), 0);
        QCOMPARE(int(Stato().QuantiErrati), 0);
        QCOMPARE(Stato().GuidaAttiva, termini::Vero);
    }

    // The whole road, with the real screens: disk, greeting, pages, a row, the exercise
    // to its end, the report, the record, and the page redrawn from it.
    void stradaCompleta() {
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "Tarsolvi\r\nMarta\r\n");
        amb->scriviSulDisco("Impostazionizev/impostazioni50.zev",
                            "Tempo non attivato\r\n3\r\n60\r\n");
        AvviaProgramma();
        schermi::corrente()->controllo<QPushButton>("Command1")->click();
        schermi::corrente()->controllo<QPushButton>("Command9")->click();
        QCOMPARE(testi().last(), QString("Ciao Marta. Ti mostro l'elenco dei tuoi esercizi."));
        // Five Avanti clicks from page 0 reach page 5, since the pages have no results yet.
        for (int p = 0; p < 5; ++p) avanti()->click();
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre5"});
        // With no results the bar is empty, the row is light green, and Avanti is locked by the
        // threshold of 60.
        QCOMPARE(pagina()->larghezzaProgresso(0), 0.0f);
        QCOMPARE(controlli::Sfondo(riga(0)), VERDE_CHIARO);
        QVERIFY(!avanti()->isEnabled());

        // The fake clock reads 50000 when the exercise starts and 50042.9 at the last answer; the
        // record stores 42, so the fraction of a second is dropped.
        amb->orologio.secondi = 50000;
        riga(0)->click();
        QCOMPARE(testi().last(), QString("Devi eseguire 3 esercizi."));
        QCOMPARE(finti::NomiAperti(), QStringList{"Form50"});
        for (int i = 0; i < 3; ++i) {
            Schermo* e = schermi::corrente();
            // The label reads like "a + b =": splitting on '+' and then on '=' gives the two
            // addends.
            const QStringList termini = e->controllo<QLabel>("EtichettaNumero")->text().split('+');
            const int somma =
                termini[0].trimmed().toInt() + termini[1].split('=')[0].trimmed().toInt();
            auto* casella = e->controllo<QLineEdit>("Text1");
            casella->setText(QString::number(somma));
            // Return enters the answer, and then BottoneAvanti moves on to the next item.
            QTest::keyClick(casella, Qt::Key_Return);
            if (i == 2) amb->orologio.secondi = 50042.9;
            e->controllo<QPushButton>("BottoneAvanti")->click();
        }
        QVERIFY(
            testi().last().startsWith("Hai terminato questo esercizio, Marta.\r\n\r\n"
                                      "Non hai commesso errori.\r\n"));
        // The record holds the right answers, the wrong answers and the seconds, each padded by
        // spaces, then a date line.
        QCOMPARE(amb->leggiDalDisco("eseguito50.zev"),
                 QByteArray(" 3 \r\n 0 \r\n 42 \r\n17/12/2026\r\n"));
        QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre5"});
        // The page is redrawn from the new record: 3 of 3 fills the bar, disables the row and
        // frees Avanti.
        QCOMPARE(pagina()->larghezzaProgresso(0), 5000.0f);
        QVERIFY(!riga(0)->isEnabled());
        QCOMPARE(controlli::Sfondo(riga(0)), VERDE);
        QVERIFY(avanti()->isEnabled());
        // Runs the events still queued by the clicks before the test ends.
        QCoreApplication::processEvents();
    }

    void didascalieEdEtichette() {
        schermi::mostra("FormBarre5");
        // Page 5 has 10 rows and page 0 has 9; the caption counts pages from 1 out of 8, and row
        // tops are 480 twips apart.
        QCOMPARE(pagina()->righe(), 10);
        QCOMPARE(riga(8)->text(), QString("&8    Addizioni  miste - 1"));
        QCOMPARE(pagina()->controllo<QLabel>("Label1")->text(), QString("pagina 6/8"));
        QCOMPARE(pagina()->twips(riga(1)).top() - pagina()->twips(riga(0)).top(), 480.0);
        schermi::mostra("FormBarre0");
        QCOMPARE(pagina()->righe(), 9);
        QCOMPARE(pagina()->larghezzaPiena(6), 5000.0f);
        // Row 7 of page 0 is full at 4995 rather than 5000.
        QCOMPARE(pagina()->larghezzaPiena(7), 4995.0f);
        QCOMPARE(riga(8)->text(), QString("&8       Scrivi i numeri "));
    }
};

PROVA_MAIN(TestPercorsoGuidato)
#include "test_percorso_guidato.moc"
