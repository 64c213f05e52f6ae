#include "platform/Reali.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAudioDevice>
#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSoundEffect>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <cstring>

namespace piattaforma {

bool MessaggiQt::mostra(const QString& testo, Icona icona, Pulsanti pulsanti) {
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Brenvalto"));
    QString visibile = testo;
    visibile.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(visibile);
    switch (icona) {
        case Icona::Nessuna:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case Icona::Informazione:
            box.setIcon(QMessageBox::Information);
            break;
        case Icona::Domanda:
            box.setIcon(QMessageBox::Question);
            break;
        case Icona::Critico:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    // Big enough for a child to read on any display.
    int alto = 1080;
    if (QScreen* schermo = QGuiApplication::primaryScreen())
        alto = schermo->availableGeometry().height();
    const int px = std::max(16, alto / 38);
    box.setStyleSheet(QStringLiteral("QLabel { font-size: %1px; } "
                                     "QPushButton { font-size: %2px; min-width: %3px; "
                                     "min-height: %4px; }")
                          .arg(px)
                          .arg(px * 9 / 10)
                          .arg(px * 4)
                          .arg(px * 3 / 2));
    if (pulsanti == Pulsanti::SiNo) {
        QPushButton* si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.setDefaultButton(si);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == si;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

SuoniQt::SuoniQt() {
    dispositivo_ = !QMediaDevices::audioOutputs().isEmpty();
}

SuoniQt::~SuoniQt() {
    qDeleteAll(cache_);
}

QSoundEffect* SuoniQt::effetto(const QString& percorso) {
    if (!dispositivo_ || !QFileInfo(percorso).isFile()) return nullptr;
    recenti_.removeOne(percorso);
    recenti_.append(percorso);
    auto it = cache_.find(percorso);
    if (it != cache_.end()) return *it;
    // The effects a screen plays again stay loaded; the rest go, or every sound ever
    // played would stay in memory. One still playing is kept until a later call.
    constexpr qsizetype kTenuti = 8;
    for (qsizetype i = 0; i < recenti_.size() - 1 && cache_.size() >= kTenuti;) {
        QSoundEffect* vecchio = cache_.value(recenti_[i]);
        if (vecchio && vecchio->isPlaying()) {
            ++i;
            continue;
        }
        cache_.remove(recenti_[i]);
        recenti_.removeAt(i);
        // Deleted from the event loop, not under the call that asked for another sound.
        if (vecchio) vecchio->deleteLater();
    }
    auto* e = new QSoundEffect;
    e->setSource(QUrl::fromLocalFile(percorso));
    cache_.insert(percorso, e);
    return e;
}

void SuoniQt::suona(const QString& percorso) {
    if (QSoundEffect* e = effetto(percorso)) e->play();
}

void SuoniQt::suonaFinoAllaFine(const QString& percorso) {
    QSoundEffect* e = effetto(percorso);
    if (!e) return;
    const int durata = DurataWav(percorso);
    if (durata <= 0) return;
    e->play();
    // The length comes from the file: the effect's own signals do not say reliably
    // when a sound has ended. Clicks made meanwhile wait in the queue.
    QEventLoop attesa;
    QTimer::singleShot(durata, &attesa, &QEventLoop::quit);
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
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

int DurataWav(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray d = f.read(4096);
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") return -1;
    auto le32 = [&](int i) {
        return static_cast<quint32>(static_cast<unsigned char>(d[i])) |
               (static_cast<quint32>(static_cast<unsigned char>(d[i + 1])) << 8) |
               (static_cast<quint32>(static_cast<unsigned char>(d[i + 2])) << 16) |
               (static_cast<quint32>(static_cast<unsigned char>(d[i + 3])) << 24);
    };
    quint32 byteAlSecondo = 0;
    int i = 12;
    while (i + 8 <= d.size()) {
        const QByteArray id = d.mid(i, 4);
        const quint32 lunghezza = le32(i + 4);
        if (id == "fmt " && i + 20 <= d.size()) byteAlSecondo = le32(i + 16);
        if (id == "data") {
            if (byteAlSecondo == 0) return -1;
            quint32 dati = lunghezza;
            const qint64 resto = f.size() - (i + 8);
            if (dati > resto) dati = static_cast<quint32>(resto);
            return static_cast<int>(1000.0 * dati / byteAlSecondo + 0.5);
        }
        i += 8 + static_cast<int>(lunghezza) + static_cast<int>(lunghezza & 1);
    }
    return -1;
}

}  // namespace piattaforma
