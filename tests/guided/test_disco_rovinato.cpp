// A damaged or foreign disk: whatever bytes the files hold, the readers either give
// values or report a disk error, and the pages stay up.
#include <QTest>
#include <memory>
#include <random>

#include "Ambiente.h"
#include "Prove.h"
#include "app/FormAvvio.h"
#include "app/Registro.h"
#include "guided/PaginaProgressi.h"
#include "platform/Schermi.h"
#include "rules/DiscoAlunno.h"

namespace {

// Bytes that look like a pupil-disk file often enough to get deep into the readers.
QByteArray Rovinato(std::mt19937& g) {
    static const char* pezzi[] = {"Tarsolvi", "Tempo non attivato",
                                  ",",        "\r\n",
                                  "\n",       "\r",
                                  "\"",       " ",
                                  "\t",       "-",
                                  "32767",    "32768",
                                  "-32768",   "0",
                                  "7",        "99999999999999999999",
                                  "1.5",      "à",
                                  "\xE0",     "\xFF\xFE",
                                  "\x80",     "\xC3",
                                  "\0",       "abc"};
    std::uniform_int_distribution<int> quanti(0, 24);
    std::uniform_int_distribution<int> quale(0, int(std::size(pezzi)) - 1);
    QByteArray b;
    for (int i = quanti(g); i > 0; --i) {
        const int k = quale(g);
        b += k == 22 ? QByteArray(1, '\0') : QByteArray(pezzi[k]);
    }
    return b;
}

}  // namespace

class TestDiscoRovinato : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { RegistraSchermi(); }

    void lettori() {
        finti::Ambiente amb;
        std::mt19937 g(20261217);
        const QString percorso = amb.disco.path() + "/f.zev";
        int letti = 0;
        int errori = 0;
        for (int i = 0; i < 3000; ++i) {
            amb.scriviSulDisco("f.zev", Rovinato(g));
            for (int lettore = 0; lettore < 3; ++lettore) {
                try {
                    if (lettore == 0) disco::LeggiAlunno(percorso);
                    if (lettore == 1)
                        disco::LeggiImpostazioni(percorso, disco::CampiImpostazioni::Tutti);
                    if (lettore == 2) disco::LeggiUltimoRisultato(percorso);
                    ++letti;
                } catch (const disco::ErroreDisco&) {
                    ++errori;
                }
            }
        }
        // Both outcomes happen, so the bytes really reach past the first field.
        QVERIFY(letti > 100);
        QVERIFY(errori > 100);
    }

    void controlloDelDischetto() {
        std::mt19937 g(7);
        for (int i = 0; i < 300; ++i) {
            finti::Ambiente amb;
            amb.scriviSulDisco("Impostazionizev/alunno.zev", Rovinato(g));
            auto* menu = qobject_cast<FormMenu*>(schermi::mostra("FormMenu"));
            menu->Command9_Click();
            // The request for the disk, then one answer: refused, or the greeting.
            QCOMPARE(amb.messaggi.mostrati.size(), 2);
        }
    }

    void paginaDisegnataDaFileRovinati() {
        std::mt19937 g(4242);
        for (int i = 0; i < 150; ++i) {
            finti::Ambiente amb;
            for (int riga = 0; riga < 3; ++riga) {
                amb.scriviSulDisco(QStringLiteral("Impostazionizev/impostazioni5%1.zev").arg(riga),
                                   Rovinato(g));
                amb.scriviSulDisco(QStringLiteral("eseguito5%1.zev").arg(riga), Rovinato(g));
            }
            schermi::mostra("FormBarre5");
            QVERIFY(amb.messaggi.mostrati.size() <= 1);
            QCOMPARE(finti::NomiAperti(), QStringList{"FormBarre5"});
        }
    }
};

PROVA_MAIN(TestDiscoRovinato)
#include "test_disco_rovinato.moc"
