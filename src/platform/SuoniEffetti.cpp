// The module that plays the sounds (brenvalto_suoni), loaded by SuoniQt: the only
// part of the program that links the multimedia libraries.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "platform/Servizi.h"

namespace {

// Qt paints a changed window on an update request posted at low priority; a sound
// asked for by the same handler is posted below it, so the picture is on the screen
// before the sound starts.
constexpr int kDopoIlDisegno = Qt::LowEventPriority - 1;
const QEvent::Type kSuona = static_cast<QEvent::Type>(QEvent::User + 18);

class Suona : public QEvent {
  public:
    explicit Suona(QSoundEffect* e) : QEvent(kSuona), effetto(e) {}
    QSoundEffect* effetto;
};

class SuoniEffetti : public QObject, public piattaforma::Suoni {
  public:
    explicit SuoniEffetti(int (*durata)(const QString&)) : durata_(durata) {
        dispositivo_ = !QMediaDevices::audioOutputs().isEmpty();
    }
    ~SuoniEffetti() override { qDeleteAll(cache_); }

    void suona(const QString& percorso) override {
        if (QSoundEffect* e = effetto(percorso))
            QCoreApplication::postEvent(this, new Suona(e), kDopoIlDisegno);
    }

    void suonaFinoAllaFine(const QString& percorso) override;

  protected:
    void customEvent(QEvent* evento) override {
        // Only those still loaded: an effect is deleted later, never under this event.
        if (evento->type() != kSuona) return;
        QSoundEffect* e = static_cast<Suona*>(evento)->effetto;
        for (QSoundEffect* c : std::as_const(cache_))
            if (c == e) e->play();
    }

  private:
    QSoundEffect* effetto(const QString& percorso);
    int (*durata_)(const QString&);
    bool dispositivo_ = false;
    QHash<QString, QSoundEffect*> cache_;
    QStringList recenti_;  // the paths of cache_, the last played at the end
};

QSoundEffect* SuoniEffetti::effetto(const QString& percorso) {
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

void SuoniEffetti::suonaFinoAllaFine(const QString& percorso) {
    QSoundEffect* e = effetto(percorso);
    if (!e) return;
    const int durata = durata_(percorso);
    if (durata <= 0) {
        // A length the header does not tell cannot be waited for.
        suona(percorso);
        return;
    }
    // Clicks made meanwhile wait in the queue: every wait below excludes user input.
    auto aspetta = [e](int ms, auto fino) {
        QElapsedTimer t;
        t.start();
        while (!fino() && t.elapsed() < ms) {
            QEventLoop l;
            QObject::connect(e, &QSoundEffect::statusChanged, &l, &QEventLoop::quit);
            QObject::connect(e, &QSoundEffect::playingChanged, &l, &QEventLoop::quit);
            QTimer::singleShot(static_cast<int>(std::min<qint64>(20, ms - t.elapsed())), &l,
                               &QEventLoop::quit);
            l.exec(QEventLoop::ExcludeUserInputEvents);
        }
    };
    // A sound still loading would start late and the wait would end before it does.
    aspetta(2000, [e] {
        return e->status() == QSoundEffect::Ready || e->status() == QSoundEffect::Error;
    });
    if (e->status() != QSoundEffect::Ready) return;
    // Playing again restarts the effect: let the one before end first.
    aspetta(durata, [e] { return !e->isPlaying(); });
    e->play();
    // The length comes from the file; the effect's own signals do not say reliably
    // when a sound has ended, so they only shorten the tail.
    aspetta(durata, [] { return false; });
    aspetta(250, [e] { return !e->isPlaying(); });
}

}  // namespace

extern "C" Q_DECL_EXPORT piattaforma::Suoni* brenvalto_crea_suoni(int (*durata)(const QString&)) {
    return new SuoniEffetti(durata);
}
