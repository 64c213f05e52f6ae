/*
 * Checks the routine that ends an exercise: how elapsed seconds are counted from two time
 * readings, the report box shown to the pupil, the record appended on the disk, and the error box
 * shown when no record can be written. Each case works on the shared Stato() and on the fakes in
 * amb. The message fake records every box shown and can run a callback while one is open, and the
 * fake disk is read back to see what was written.
 */
#include <QDirIterator>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "rules/StatoCondiviso.h"
#include "shared/FineEsercizio.h"

using finti::Ambiente;

class TestFineEsercizio : public supporto::ProvaSchermi {
    Q_OBJECT
    // No screen but those a case shows itself.
    void registra() override {}
    void prepara() override {
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "Tarsolvi\r\nLuca\r\n");
    }

  private slots:
    // Worked rows: 195.2 − 100.9 = 94.3 gives 94, so the difference is cut to whole seconds.
    // Across midnight, 86400 − 86390.5 + 20 = 29.5 gives 29. A span of 40000 seconds is held at
    // 32767.
    void secondiTrascorsi_data() {
        QTest::addColumn<double>("inizio");
        QTest::addColumn<double>("fine");
        QTest::addColumn<int>("secondi");
        QTest::newRow("frazioni") << 100.9 << 195.2 << 94;
        QTest::newRow("nessun secondo") << 500.0 << 500.99 << 0;
        QTest::newRow("oltre la mezzanotte") << 86390.5 << 20.0 << 29;
        QTest::newRow("oltre 32767") << 0.0 << 40000.0 << 32767;
    }
    void secondiTrascorsi() {
        QFETCH(double, inizio);
        QFETCH(double, fine);
        QFETCH(int, secondi);
        QCOMPARE(int(SecondiTrascorsi(inizio, fine)), secondi);
    }

    void rapportoPoiRecord() {
        auto& s = Stato();
        s.NomeAlunno = "Luca";
        s.QuantiEsatti = 8;
        s.QuantiErrati = 2;
        s.SecondiImpiegati = 95;
        s.ChiaveEsercizio = "52.zev";
        QByteArray mentreIlRapporto = "non letto";
        // The callback runs while the report box is open, so the read shows the record file as it
        // was before anything was written to it.
        amb->messaggi.mentreAperto = [&](const finti::Messaggio&) {
            mentreIlRapporto = amb->leggiDalDisco("eseguito52.zev");
        };
        FineEsercizio();
        // The report is shown before the disk is touched.
        QCOMPARE(mentreIlRapporto, QByteArray());
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        QVERIFY(
            amb->messaggi.mostrati[0].testo.startsWith("Hai terminato questo esercizio, Luca."));
        QCOMPARE(amb->messaggi.mostrati[0].icona, piattaforma::Icona::Nessuna);
        // A second end appends a second record after the first rather than replacing it. Each
        // record is four lines: right answers, wrong answers, seconds and the date, with the
        // numbers padded by a space on each side.
        FineEsercizio();
        QCOMPARE(
            amb->leggiDalDisco("eseguito52.zev"),
            QByteArray(" 8 \r\n 2 \r\n 95 \r\n17/12/2026\r\n 8 \r\n 2 \r\n 95 \r\n17/12/2026\r\n"));
    }

    // A folder that is a plain file takes no record; neither does a bare mount point
    // (the empty folder left when the disk is out), nor a disk that lost its pupil file.
    void recordNonScrittoSiDiceESiVaAvanti_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("cartella che è un file") << "file";
        QTest::newRow("cartella vuota") << "vuota";
        QTest::newRow("senza file alunno") << "senzaAlunno";
    }
    void recordNonScrittoSiDiceESiVaAvanti() {
        QFETCH(QString, caso);
        QString cartella = amb->disco.path();
        if (caso == "file") {
            cartella += "/non-una-cartella";
            QFile f(cartella);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (caso == "vuota") {
            cartella += "/floppy";
            QVERIFY(QDir().mkpath(cartella));
        } else {
            QVERIFY(QFile::remove(cartella + "/Impostazionizev/alunno.zev"));
        }
        // Points the disk service at the folder for the case. In the last case the folder is the
        // disk itself, with its pupil file removed.
        piattaforma::servizi().cartellaDisco = cartella;
        Stato().ChiaveEsercizio = "50.zev";
        FineEsercizio();
        // Two boxes are expected: the report first, then the critical error about the save.
        QCOMPARE(amb->messaggi.mostrati.size(), 2);
        QCOMPARE(amb->messaggi.mostrati[1].icona, piattaforma::Icona::Critico);
        QVERIFY(amb->messaggi.mostrati[1].testo.startsWith(
            "Non è stato possibile salvare il risultato sul dischetto."));
        // The record is nowhere under the disk folder.
        QDirIterator it(amb->disco.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) QVERIFY2(!it.next().contains("eseguito"), qPrintable(it.filePath()));
    }
};

PROVA_MAIN(TestFineEsercizio)
#include "test_fine_esercizio.moc"
