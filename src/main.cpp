#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <functional>

#include "app/Registro.h"
#include "platform/Controlli.h"
#include "platform/Reali.h"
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

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brenvalto"));
    controlli::PreparaAspetto();

    QString disco = QStringLiteral("/media/floppy");
    const QStringList argomenti = QApplication::arguments();
    for (int i = 1; i < argomenti.size(); ++i) {
        if (argomenti[i] == QLatin1String("--disk") && i + 1 < argomenti.size()) {
            disco = QDir(argomenti[++i]).absolutePath();
        } else {
            std::fprintf(stderr, "uso: brenvalto [--disk CARTELLA]\n");
            return 2;
        }
    }

    QTranslator traduzione;
    if (traduzione.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzione);

    piattaforma::MessaggiQt messaggi;
    piattaforma::SuoniQt suoni;
    piattaforma::OrologioSistema orologio;
    piattaforma::CasoUniforme caso;
    auto& s = piattaforma::servizi();
    s.messaggi = &messaggi;
    s.suoni = &suoni;
    s.orologio = &orologio;
    s.caso = &caso;
    s.cartellaProgramma = QApplication::applicationDirPath();
    s.cartellaDisco = disco;
    s.termina = [] { QApplication::quit(); };
    // The sound output and the icon are not needed for the first screen.
    DopoIlPrimoDisegno dopo([&suoni] {
        QApplication::setWindowIcon(QIcon(
            piattaforma::PercorsoProgramma(QStringLiteral("immagini/interfaccia/icona.png"))));
        suoni.prepara();
    });
    // The program ends only through the main menu's exit question.
    QApplication::setQuitOnLastWindowClosed(false);

    RegistraSchermi();
    AvviaProgramma();
    return QApplication::exec();
}
