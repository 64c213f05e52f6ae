// The table of the 64 exercise screens against the catalogue pages, the progress
// pages and the registered screens.
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "app/Registro.h"
#include "app/SchedeEsercizi.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Schermi.h"

using finti::Ambiente;

// Only the screen registry may mark a screen unloaded: a screen marked by anyone else
// would never be hidden nor freed.
template <class T>
concept SegnaDaFuori = requires(T& s) {
    s.segnaScaricato();
};
static_assert(!SegnaDaFuori<Schermo>);

namespace {

// The catalogue button of an exercise: its caption starts with "&" and the index.
QPushButton* PulsanteCatalogo(Schermo* pagina, int indice) {
    const QString inizio = QStringLiteral("&%1").arg(indice);
    for (QPushButton* b : pagina->findChildren<QPushButton*>())
        if (b->text().startsWith(inizio) && b->objectName() != "BottoneAvanti") return b;
    return nullptr;
}

}  // namespace

class TestTabellaSchede : public supporto::ProvaSchermi {
    Q_OBJECT
  private slots:
    void sessantaquattroRighe() {
        const auto tabella = TabellaSchede();
        QCOMPARE(tabella.size(), size_t{64});
        QSet<QString> nomi;
        QList<int> perPagina(nomi::kPagine, 0);
        for (const InfoScheda& i : tabella) {
            QVERIFY2(!nomi.contains(i.nome()), qPrintable(i.nome()));
            nomi.insert(i.nome());
            ++perPagina[i.pagina];
            QCOMPARE(InfoDi(i.nome()), &i);
        }
        QCOMPARE(perPagina, (QList<int>{9, 8, 8, 10, 7, 10, 10, 2}));
        for (const char* ignoto : {"Form09", "Form72", "FormMenu", "Form5", ""})
            QVERIFY2(!InfoDi(ignoto), ignoto);
    }

    // Every row has its catalogue button and its progress row, and its screen opens
    // from its button as itself, of its own class, with its own row.
    void ogniRigaHaIlSuoPostoELaSuaScheda() {
        for (const InfoScheda& i : TabellaSchede()) {
            const QString nome = i.nome();
            Schermo* catalogo = schermi::mostra(i.catalogo());
            QVERIFY(catalogo);
            QPushButton* b = PulsanteCatalogo(catalogo, i.indice);
            QVERIFY2(b, qPrintable(nome));
            QVERIFY(b->isEnabled());
            Schermo* progressi = schermi::mostra(i.progressi());
            QVERIFY(
                progressi->controllo<QPushButton>(QStringLiteral("Command1(%1)").arg(i.indice)));
            schermi::azzera();

            QVERIFY(schermi::esiste(nome));
            b = PulsanteCatalogo(schermi::mostra(i.catalogo()), i.indice);
            b->click();
            auto* s = qobject_cast<SchedaEsercizio*>(schermi::corrente());
            QVERIFY2(s, qPrintable(nome));
            QCOMPARE(s->objectName(), nome);
            QCOMPARE(QString(s->metaObject()->className()), nome);
            QCOMPARE(&s->info(), &i);
            QCOMPARE(finti::NomiAperti(), QStringList{nome});  // the page closed behind it
            schermi::azzera();
        }
    }

    // A catalogue page offers no button that no row stands behind.
    void nessunPulsanteSenzaRiga() {
        for (int p = 0; p < nomi::kPagine; ++p) {
            Schermo* pagina = schermi::mostra(nomi::Catalogo(p));
            int esercizi = 0;
            for (QPushButton* b : pagina->findChildren<QPushButton*>()) {
                const QString t = b->text();
                if (t.size() < 2 || t[0] != '&' || !t[1].isDigit()) continue;
                ++esercizi;
                QVERIFY2(InfoDi(nomi::Esercizio(p, t[1].digitValue())), qPrintable(t));
            }
            int righe = 0;
            for (const InfoScheda& i : TabellaSchede()) righe += i.pagina == p;
            QCOMPARE(esercizi, righe);
            schermi::azzera();
        }
    }
};

PROVA_MAIN(TestTabellaSchede)
#include "test_tabella_schede.moc"
