// What the screens look like: button faces in exactly their colour, readable
// disabled captions, opaque pictures, pictures decoded at the size shown.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "Ambiente.h"
#include "Prove.h"
#include "app/Registro.h"
#include "platform/Controlli.h"
#include "platform/Riquadro.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "rules/StatoCondiviso.h"
#include "shared/Presentazione.h"

using finti::Ambiente;

namespace {

// The pixels of a widget as the window shows them, the screen under it included.
QImage ComeMostrato(QWidget* w) {
    QWidget* finestra = w->window();
    const QImage tutto = finestra->grab().toImage();
    return tutto.copy(QRect(w->mapTo(finestra, QPoint(0, 0)), w->size()));
}

// Share of a button's pixels that are exactly the colour. A shaded face has a
// different colour on every row; a flat one is that colour wherever the caption
// and the edge are not.
double QuotaDelColore(const QImage& img, const QColor& colore) {
    int giusti = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colore) ++giusti;
    return img.isNull() ? 0.0 : double(giusti) / (img.width() * img.height());
}

// The strongest contrast any caption pixel makes with the face.
double ContrastoMassimo(const QImage& img, const QColor& faccia) {
    double massimo = 1.0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x)
            massimo = std::max(massimo, controlli::Contrasto(img.pixelColor(x, y), faccia));
    return massimo;
}

}  // namespace

class TestAspetto : public supporto::ProvaSchermi {
    Q_OBJECT
    void prepara() override {
        amb->scriviSulDisco("Impostazionizev/alunno.zev", "Tarsolvi\r\nMarta\r\n");
    }

  private slots:
    void facciaNelSuoColore_data() {
        QTest::addColumn<uint>("bgr");
        QTest::addColumn<bool>("abilitato");
        QTest::newRow("verde") << 0xC000u << true;
        QTest::newRow("verde disabilitato") << 0xC000u << false;
        QTest::newRow("rosso") << 0xFFu << true;
        QTest::newRow("rosso disabilitato") << 0xFFu << false;
        QTest::newRow("grigio") << 0xE0E0E0u << true;
        QTest::newRow("grigio disabilitato") << 0xE0E0E0u << false;
        QTest::newRow("verde chiaro") << 0x80FF80u << true;
        QTest::newRow("rosso scuro disabilitato") << 0x0000C0u << false;
    }
    void facciaNelSuoColore() {
        QFETCH(uint, bgr);
        QFETCH(bool, abilitato);
        QWidget fondo;
        controlli::ImpostaSfondo(&fondo, 0xFF00FF);
        fondo.resize(300, 120);
        auto* b = new QPushButton(QStringLiteral("&0 Trova la somma"), &fondo);
        b->setGeometry(20, 20, 260, 70);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setBold(true);
        f.setPixelSize(16);
        b->setFont(f);
        controlli::ImpostaSfondo(b, bgr);
        b->setEnabled(abilitato);
        fondo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fondo));
        const QImage img = ComeMostrato(b);
        const QColor faccia = controlli::ColoreVB(bgr);
        QVERIFY(QuotaDelColore(img, faccia) > 0.7);
        // The caption reads well on its face, enabled or not, and a disabled one
        // is still told apart from an enabled one.
        QVERIFY2(ContrastoMassimo(img, faccia) >= 3.0,
                 qPrintable(QString::number(ContrastoMassimo(img, faccia))));
        const QColor testo = b->palette().color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY(controlli::Contrasto(testo, faccia) >= 3.0);
        QVERIFY(testo != b->palette().color(QPalette::Active, QPalette::ButtonText));
    }

    // A progress page with a row done, and one not reached: green face, red "avanti",
    // as the running program shows them.
    void paginaDeiProgressi() {
        amb->scriviSulDisco("Impostazionizev/impostazioni50.zev", "Tempo non attivato,10,50");
        amb->scriviSulDisco("eseguito50.zev", "10,0,5\r\nd\r\n");
        amb->scriviSulDisco("Impostazionizev/impostazioni51.zev", "Tempo non attivato,10,50");
        Schermo* s = schermi::mostra(QStringLiteral("FormBarre5"));
        QVERIFY(QTest::qWaitForWindowExposed(s->window()));
        auto* fatto = s->controllo<QPushButton>(QStringLiteral("Command1(0)"));
        auto* avanti = s->controllo<QPushButton>(QStringLiteral("BottoneAvanti"));
        QVERIFY(!fatto->isEnabled());
        QVERIFY(QuotaDelColore(ComeMostrato(fatto), QColor(0, 0xC0, 0)) > 0.5);
        QVERIFY(ContrastoMassimo(ComeMostrato(fatto), QColor(0, 0xC0, 0)) >= 3.0);
        QVERIFY(QuotaDelColore(ComeMostrato(avanti), QColor(0xFF, 0, 0)) > 0.5);
        QVERIFY(
            QuotaDelColore(ComeMostrato(s->controllo<QPushButton>(QStringLiteral("Command1(1)"))),
                           QColor(0x80, 0xFF, 0x80)) > 0.5);
    }

    // Picture1 is white under its picture, whatever screen came before.
    void figuraSuFondoBianco_data() {
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("poi");
        QTest::newRow("catalogo") << "FormMenuEsercizi6"
                                  << "FormMenuEsercizi5";
        QTest::newRow("progressi") << "FormBarre6"
                                   << "FormBarre5";
    }
    void figuraSuFondoBianco() {
        QFETCH(QString, prima);
        QFETCH(QString, poi);
        Schermo* s = schermi::mostra(prima);
        QVERIFY(QTest::qWaitForWindowExposed(s->window()));
        s->vaiA(poi);
        Schermo* dopo = schermi::corrente();
        QCOMPARE(dopo->objectName(), poi);
        auto* figura = dopo->controllo<QLabel>(QStringLiteral("Picture1"));
        const QImage img = ComeMostrato(figura);
        int bianchi = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                QVERIFY(c != controlli::ColoreVB(dopo->sfondo()));
                if (c == Qt::white) ++bianchi;
            }
        // The corners of the picture are clear, so its white shows there.
        QVERIFY(img.pixelColor(0, 0) == Qt::white);
        QVERIFY(bianchi > 0);
    }

    // Message boxes grow with the display as the screens do, and the about box keeps
    // its four lines at every size.
    void messaggi_data() {
        QTest::addColumn<QSize>("schermo");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void messaggi() {
        QFETCH(QSize, schermo);
        MostraInformazioni();
        QCOMPARE(amb->messaggi.mostrati.size(), 1);
        const QString informazioni = amb->messaggi.mostrati[0].testo;
        piattaforma::RiquadroMessaggio box(informazioni, piattaforma::Icona::Informazione,
                                           piattaforma::Pulsanti::Ok, schermo);
        box.show();
        auto* testo = box.findChild<QLabel*>(QStringLiteral("testo"));
        QVERIFY(testo);
        // The text is a quarter of a screen's 48-point numbers, whatever the display.
        const double scala = std::min(schermo.width() / 9600.0, schermo.height() / 7200.0);
        const double numeri = 48 * 20 * scala;
        QCOMPARE(testo->font().pixelSize(), piattaforma::PixelMessaggio(schermo));
        QVERIFY(testo->font().pixelSize() >= numeri / 4 - 1);
        QVERIFY(testo->font().pixelSize() <= numeri / 4 + 1);
        const QFontMetrics fm(testo->font());
        const QStringList righe = testo->text().split(QLatin1Char('\n'));
        QCOMPARE(righe.size(), 4);
        for (const QString& r : righe)
            QVERIFY2(fm.horizontalAdvance(r) <= testo->contentsRect().width(), qPrintable(r));
        QVERIFY(testo->height() < 5 * fm.lineSpacing());
        QVERIFY(box.width() <= schermo.width());
        QVERIFY(box.height() <= schermo.height());
        // The title strip shows the program's name whole, across the box.
        auto* titolo = box.findChild<QLabel*>(QStringLiteral("titolo"));
        QVERIFY(titolo);
        QCOMPARE(titolo->text(), QString("Brenvalto"));
        QVERIFY(QFontMetrics(titolo->font()).horizontalAdvance(titolo->text()) <=
                titolo->contentsRect().width());
        QCOMPARE(titolo->width(), box.contentsRect().width());

        piattaforma::RiquadroMessaggio domanda(QStringLiteral("Vuoi uscire dal programma?"),
                                               piattaforma::Icona::Domanda,
                                               piattaforma::Pulsanti::SiNo, schermo);
        const QList<QPushButton*> tasti = domanda.findChildren<QPushButton*>();
        QCOMPARE(tasti.size(), 2);
        for (QPushButton* t : tasti)
            QCOMPARE(t->font().pixelSize(), piattaforma::PixelMessaggio(schermo) * 9 / 10);
    }

    // The label holds the picture at the size it shows, and follows it when it grows.
    void immagineAllaMisuraMostrata() {
        Schermo* s = schermi::mostra(QStringLiteral("FormMenuEsercizi0"));
        auto* figura = s->controllo<QLabel>(QStringLiteral("Picture1"));
        QCOMPARE(figura->pixmap().size(), figura->size());
        s->window()->resize(s->window()->size() * 2);
        s->resize(s->window()->size());
        QCOMPARE(figura->pixmap().size(), figura->size());
        QVERIFY(figura->width() > 0);
    }
};

PROVA_MAIN(TestAspetto)
#include "test_aspetto.moc"
