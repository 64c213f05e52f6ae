#include "platform/Reali.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace piattaforma {

int PixelMessaggio(const QSize& schermo) {
    // 12 points on the 9600 x 7200 twips canvas, scaled as the screens are.
    const double scala = std::min(schermo.width() / 9600.0, schermo.height() / 7200.0);
    return std::max(12, static_cast<int>(std::lround(12 * 20 * scala)));
}

std::unique_ptr<QDialog> CreaMessaggio(const QString& testo, Icona icona, Pulsanti pulsanti,
                                       const QSize& schermo) {
    auto box = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::WindowTitleHint |
                                                      Qt::CustomizeWindowHint |
                                                      Qt::MSWindowsFixedSizeDialogHint);
    box->setObjectName(QStringLiteral("messaggio"));
    box->setWindowTitle(QStringLiteral("Brenvalto"));
    box->setModal(true);
    const int px = PixelMessaggio(schermo);
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPixelSize(px);

    auto* riga = new QHBoxLayout;
    riga->setSpacing(px);
    QStyle::StandardPixmap figura = QStyle::SP_CustomBase;
    if (icona == Icona::Informazione) figura = QStyle::SP_MessageBoxInformation;
    if (icona == Icona::Domanda) figura = QStyle::SP_MessageBoxQuestion;
    if (icona == Icona::Critico) figura = QStyle::SP_MessageBoxCritical;
    if (figura != QStyle::SP_CustomBase) {
        auto* simbolo = new QLabel;
        simbolo->setObjectName(QStringLiteral("icona"));
        simbolo->setPixmap(box->style()->standardIcon(figura).pixmap(px * 2, px * 2));
        riga->addWidget(simbolo, 0, Qt::AlignTop);
    }
    QString visibile = testo;
    visibile.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* etichetta = new QLabel(visibile);
    etichetta->setObjectName(QStringLiteral("testo"));
    etichetta->setTextFormat(Qt::PlainText);
    etichetta->setFont(carattere);
    // Lines break where the text breaks them; only one wider than the display wraps.
    const int massimo = schermo.width() * 9 / 10 - px * 4;
    if (QFontMetrics(carattere).boundingRect(QRect(0, 0, 100000, 100000), 0, visibile).width() >
        massimo) {
        etichetta->setWordWrap(true);
        etichetta->setFixedWidth(massimo);
    }
    riga->addWidget(etichetta, 1);

    auto* tasti = new QDialogButtonBox;
    tasti->setCenterButtons(true);
    QFont carattereTasti = carattere;
    carattereTasti.setPixelSize(px * 9 / 10);
    auto aggiungi = [&](const QString& didascalia, QDialogButtonBox::ButtonRole ruolo) {
        QPushButton* b = tasti->addButton(didascalia, ruolo);
        b->setFont(carattereTasti);
        b->setMinimumSize(px * 4, px * 3 / 2);
        return b;
    };
    if (pulsanti == Pulsanti::SiNo) {
        QPushButton* si = aggiungi(QStringLiteral("Sì"), QDialogButtonBox::YesRole);
        aggiungi(QStringLiteral("No"), QDialogButtonBox::NoRole);
        si->setDefault(true);
        si->setFocus();
    } else {
        aggiungi(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    }
    QObject::connect(
        tasti, &QDialogButtonBox::clicked, box.get(), [b = box.get(), tasti](QAbstractButton* t) {
            b->done(tasti->buttonRole(t) == QDialogButtonBox::YesRole ? QDialog::Accepted
                                                                      : QDialog::Rejected);
        });

    auto* colonna = new QVBoxLayout(box.get());
    colonna->setContentsMargins(px, px, px, px);
    colonna->setSpacing(px);
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    colonna->addLayout(riga);
    colonna->addWidget(tasti);
    return box;
}

bool MessaggiQt::mostra(const QString& testo, Icona icona, Pulsanti pulsanti) {
    QSize schermo(1920, 1080);
    if (QScreen* s = QGuiApplication::primaryScreen()) schermo = s->availableGeometry().size();
    const std::unique_ptr<QDialog> box = CreaMessaggio(testo, icona, pulsanti, schermo);
    // Escape answers No, as the close of the box would.
    return box->exec() == QDialog::Accepted && pulsanti == Pulsanti::SiNo;
}

ModuloSuoni::ModuloSuoni() = default;
ModuloSuoni::~ModuloSuoni() = default;

void ModuloSuoni::prepara() {
    if (provato_) return;
    provato_ = true;
    QLibrary modulo(QCoreApplication::applicationDirPath() + QStringLiteral("/brenvalto_suoni"));
    using Crea = Suoni* (*)();
    using Avviati = long long (*)(const Suoni*);
    if (auto crea = reinterpret_cast<Crea>(modulo.resolve("brenvalto_crea_suoni")))
        vero_.reset(crea());
    if (vero_) avviati_ = reinterpret_cast<Avviati>(modulo.resolve("brenvalto_suoni_avviati"));
}

void ModuloSuoni::suona(const QString& percorso) {
    prepara();
    if (vero_) vero_->suona(percorso);
}

void ModuloSuoni::suonaFinoAllaFine(const QString& percorso) {
    prepara();
    if (vero_) vero_->suonaFinoAllaFine(percorso);
}

long long ModuloSuoni::avviati() const {
    return vero_ && avviati_ ? avviati_(vero_.get()) : -1;
}

double OrologioSistema::secondiDallaMezzanotte() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QString OrologioSistema::dataOdierna() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

double CasoUniforme::prossimo() {
    // xorshift64*: small, fast and plenty for drawing items.
    stato_ ^= stato_ >> 12;
    stato_ ^= stato_ << 25;
    stato_ ^= stato_ >> 27;
    const unsigned long long x = stato_ * 0x2545F4914F6CDD1DULL;
    return static_cast<double>(x >> 11) * (1.0 / 9007199254740992.0);
}

void CasoUniforme::semina(double seme) {
    unsigned long long bit = 0;
    std::memcpy(&bit, &seme, sizeof bit);
    stato_ = bit ^ 0x9E3779B97F4A7C15ULL;
    if (stato_ == 0) stato_ = 0x2545F4914F6CDD1DULL;
    for (int i = 0; i < 4; ++i) prossimo();
}

}  // namespace piattaforma
