// Screenshots of the screens the appearance checks are about, taken from the X
// server's own picture of the screen:
//   xvfb-run -s "-screen 0 1024x768x24" build/bin/schermate /tmp/schermate-1024
// Started beside a window manager, the pictures show its decoration too. Screen
// names after the folder are shot as well, each as it opens: ... /tmp/s Form17 Form30
// With --risposte after the folder, every exercise is shot after a wrong answer and
// after a right one, with the focus where the screen puts it and on "avanti".
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "Ambiente.h"
#include "Misura.h"
#include "app/Registro.h"
#include "app/SchedeEsercizi.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Controlli.h"
#include "platform/Riquadro.h"
#include "platform/Schermi.h"
#include "platform/Schermo.h"
#include "shared/Presentazione.h"

namespace {

void Salva(const QString& cartella, const QString& nome) {
    // Long enough for the window system's next frame: a box is painted on an update
    // request, which may wait for it.
    QTest::qWait(100);
    QGuiApplication::primaryScreen()->grabWindow(0).save(cartella + QLatin1Char('/') + nome +
                                                         QStringLiteral(".png"));
}

// Shoots the screen after the first wrong answer and the first right one, and with
// the focus on "avanti" too.
void Risposte(const QString& cartella, SchedaEsercizio* s) {
    const QString nome = s->objectName();
    RispondiErrataEGiusta(s, [&](bool giusta) {
        Salva(cartella, nome + (giusta ? QStringLiteral("-giusta") : QStringLiteral("-errata")));
        if (!s->BottoneAvanti->isEnabled()) return;
        QWidget* prima = QApplication::focusWidget();
        s->BottoneAvanti->setFocus();
        Salva(cartella, nome + (giusta ? QStringLiteral("-giusta-avanti")
                                       : QStringLiteral("-errata-avanti")));
        if (!giusta && prima) prima->setFocus();
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    controlli::PreparaAspetto();
    const QString cartella = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(cartella);
    RegistraSchermi();
    finti::Ambiente amb;
    amb.scriviSulDisco(QStringLiteral("Impostazionizev/alunno.zev"), "Tarsolvi\r\nMarta\r\n");
    amb.scriviSulDisco(QStringLiteral("Impostazionizev/impostazioni50.zev"),
                       "Tempo non attivato,10,50\r\n");
    amb.scriviSulDisco(QStringLiteral("eseguito50.zev"), "10,0,5\r\nd\r\n");
    amb.scriviSulDisco(QStringLiteral("Impostazionizev/impostazioni51.zev"),
                       "Tempo non attivato,10,50\r\n");

    if (argc > 2 && QByteArrayLiteral("--risposte") == argv[2]) {
        for (const InfoScheda& info : TabellaSchede()) {
            Schermo* vecchio = schermi::corrente();
            auto* s = qobject_cast<SchedaEsercizio*>(schermi::mostra(info.nome()));
            if (vecchio) schermi::scarica(vecchio);
            if (!s) continue;
            Salva(cartella, info.nome());
            Risposte(cartella, s);
        }
        return 0;
    }

    schermi::mostra(QStringLiteral("FormBarre6"));
    Salva(cartella, QStringLiteral("1-progressi7"));
    schermi::corrente()->vaiA(QStringLiteral("FormBarre5"));
    Salva(cartella, QStringLiteral("2-progressi6"));
    schermi::corrente()->vaiA(QStringLiteral("FormMenuEsercizi6"));
    schermi::corrente()->vaiA(QStringLiteral("FormMenuEsercizi0"));
    Salva(cartella, QStringLiteral("3-catalogo1"));
    schermi::corrente()->vaiA(QStringLiteral("Form50"));
    auto* e = qobject_cast<SchedaEsercizio*>(schermi::corrente());
    auto* riga = e->controllo<QLabel>(QStringLiteral("EtichettaNumero"));
    for (int i = 0; i < 500 && !riga->text().contains(QStringLiteral("10 +  10")); ++i)
        e->ProssimaDomanda();
    Salva(cartella, QStringLiteral("4-form50"));
    // The boxes as the program shows them, over the screen, each shot while it is up.
    piattaforma::MessaggiNellaFinestra box;
    auto scatta = [&](const QString& nome) {
        QTimer::singleShot(0, [&cartella, nome] {
            Salva(cartella, nome);
            if (auto* b = piattaforma::MessaggioAperto()) QTest::keyClick(b, Qt::Key_Escape);
        });
    };
    MostraInformazioni();
    scatta(QStringLiteral("5-informazioni"));
    box.mostra(amb.messaggi.mostrati.value(0).testo, piattaforma::Icona::Informazione,
               piattaforma::Pulsanti::Ok);
    schermi::corrente()->vaiA(QStringLiteral("Form00"));
    scatta(QStringLiteral("6-form00-esci"));
    box.mostra(QStringLiteral("Vuoi tornare al menù?"), piattaforma::Icona::Domanda,
               piattaforma::Pulsanti::SiNo);
    schermi::corrente()->vaiA(QStringLiteral("Form71"));
    Salva(cartella, QStringLiteral("7-form71"));
    schermi::corrente()->vaiA(QStringLiteral("Form43"));
    Salva(cartella, QStringLiteral("8-form43"));
    schermi::corrente()->vaiA(QStringLiteral("FormMenuEsercizi4"));
    Salva(cartella, QStringLiteral("9-catalogo5"));
    for (int i = 2; i < argc; ++i) {
        const QString nome = QString::fromLocal8Bit(argv[i]);
        if (schermi::corrente()->vaiA(nome)) Salva(cartella, nome);
    }
    return 0;
}
