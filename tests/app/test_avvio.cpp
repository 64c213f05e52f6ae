// The program's own start: the first screen is complete when it is first drawn, and
// only what it does not show waits until after that.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "Prove.h"
#include "app/Programma.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "platform/Servizi.h"

class TestAvvio : public QObject {
    Q_OBJECT

  private slots:
    void primoSchermoCompletoPrimaDelRinviato() {
        Programma::preparaInAnticipo();
        Programma programma(QStringLiteral("/nessun/dischetto"));
        const QByteArray media = qgetenv("BRENVALTO_MEDIA");
        if (!media.isEmpty())
            piattaforma::servizi().cartellaProgramma = QString::fromLocal8Bit(media);
        programma.avvia();

        // No event has run yet: what is drawn now is the first frame.
        Schermo* s = schermi::corrente();
        QVERIFY(s);
        QCOMPARE(s->objectName(), QString("FormAvvio"));
        const QImage primo = s->window()->grab().toImage();
        QVERIFY(!primo.isNull());
        // Every text in the design's font as this machine has it, not a fallback.
        for (const char* nome : {"Label2(0)", "Label2(1)", "Label2(2)", "Command1"}) {
            const QWidget* w = s->controllo<QWidget>(QString::fromLatin1(nome));
            QVERIFY2(w, nome);
            QVERIFY2(w->isVisible(), nome);
            QCOMPARE(QFontInfo(w->font()).family(), QString("Comic Neue"));
        }
        QVERIFY(!s->controllo<QPushButton>("Command1")->icon().isNull());
        QCOMPARE(s->cursor().shape(), Qt::BitmapCursor);
        // The window icon is for a task bar: not before the first frame.
        QVERIFY(QApplication::windowIcon().isNull());
    }
};

PROVA_MAIN(TestAvvio)
#include "test_avvio.moc"
