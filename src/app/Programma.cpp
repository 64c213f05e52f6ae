#include "app/Programma.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QThread>
#include <QTranslator>
#include <functional>

#include "app/Registro.h"
#include "platform/Caratteri.h"
#include "platform/Controlli.h"
#include "platform/Reali.h"
#include "platform/Riquadro.h"
#include "platform/Servizi.h"

namespace {

// Work that can wait until the first screen is on the display: started from the
// first paint, at a priority below Qt's own update requests, so after the paint.
class DopoIlPrimoDisegno : public QObject {
  public:
    explicit DopoIlPrimoDisegno(std::function<void()> lavoro) : lavoro_(std::move(lavoro)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !inCoda_) {
            inCoda_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 1);
        }
        return false;
    }

  protected:
    void customEvent(QEvent*) override {
        QCoreApplication::instance()->removeEventFilter(this);
        lavoro_();
    }

  private:
    std::function<void()> lavoro_;
    bool inCoda_ = false;
};

}  // namespace

struct Programma::Servizi {
    piattaforma::MessaggiNellaFinestra messaggi;
    piattaforma::ModuloSuoni suoni;
    piattaforma::OrologioSistema orologio;
    piattaforma::CasoUniforme caso;
    QTranslator traduzione;
    std::unique_ptr<DopoIlPrimoDisegno> dopo;
    std::unique_ptr<QThread> caratteri;
};

void Programma::preparaInAnticipo() {
    caratteri::PreparaInAnticipo();
}

Programma::Programma(const QString& cartellaDisco) : s_(std::make_unique<Servizi>()) {
    // The first text drawn needs the machine's font configuration, read since main
    // began, and the list of its fonts: listed meanwhile, beside the first screen.
    s_->caratteri.reset(QThread::create([] {
        caratteri::AttendiConfigurazione();
        QFontDatabase::families();
    }));
    s_->caratteri->start();
    QApplication::setApplicationName(QStringLiteral("Brenvalto"));
    controlli::PreparaAspetto();
    auto& s = piattaforma::servizi();
    s.messaggi = &s_->messaggi;
    s.suoni = &s_->suoni;
    s.orologio = &s_->orologio;
    s.caso = &s_->caso;
    s.cartellaProgramma = QApplication::applicationDirPath();
    s.cartellaDisco = cartellaDisco;
    s.termina = [] { QApplication::quit(); };
    // The program ends only through the main menu's exit question.
    QApplication::setQuitOnLastWindowClosed(false);
}

Programma::~Programma() {
    s_->caratteri->wait();
    piattaforma::servizi() = {};
}

void Programma::avvia() {
    Servizi* s = s_.get();
    s->dopo = std::make_unique<DopoIlPrimoDisegno>([s] {
        // Qt's own texts are first seen in a text box's menu, the icon in a task bar.
        if (s->traduzione.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"),
                               QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&s->traduzione);
        QApplication::setWindowIcon(QIcon(
            piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/icona.png"))));
        s->suoni.prepara();
    });
    RegistraSchermi();
    // Built while the configuration is read; drawn once it is, or Qt would read it
    // all again on its own.
    AvviaProgramma([](Schermo*) { caratteri::AttendiConfigurazione(); });
}
