// The module that plays the sounds (brenvalto_suoni), loaded by ModuloSuoni: the only
// part of the program that talks to the sound server. It uses PulseAudio's own client
// library, and plays each sound on a playback stream of its own, from the data of the
// sounds played lately, kept here. Not from the server's sample cache: the server
// gives every play from there the role of an alert sound, so that a desktop's alert
// volume or mute would silence the exercises; a stream without a role is the
// program's own entry in the mixer. Every call into the library is made under the lock
// of its threaded main loop, whose thread runs the callbacks with the lock held; what
// the callbacks touch is guarded by the same lock.
#include <pulse/pulseaudio.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <optional>
#include <utility>

#include "platform/Servizi.h"
#include "platform/Wav.h"

namespace {

using Orologio = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Qt paints a changed window on an update request posted at low priority; a sound
// asked for by the same handler is posted below it, so the picture is on the screen
// before the sound starts.
constexpr int kDopoIlDisegno = Qt::LowEventPriority - 1;
const QEvent::Type kSuona = static_cast<QEvent::Type>(QEvent::User + 18);
// A sound that has not started within this of being asked for (the server still
// connecting, slow or stopped) is dropped: heard later, it would belong to another
// answer.
constexpr auto kScadenza = 500ms;
// The sounds whose data is kept; the least recently played go.
constexpr size_t kTenuti = 16;
// After the server was lost, the next sound tries a new connection, at most this often.
constexpr auto kRiprova = 3s;
// The largest sound read.
constexpr qint64 kMassimo = 16 * 1024 * 1024;

class Suona : public QEvent {
  public:
    Suona(const QString& p, quint64 n, Orologio::time_point t)
        : QEvent(kSuona), percorso(p), numero(n), chiestoAlle(t) {}
    QString percorso;
    quint64 numero;
    Orologio::time_point chiestoAlle;
};

class Blocco {
  public:
    explicit Blocco(pa_threaded_mainloop* c) : c_(c) { pa_threaded_mainloop_lock(c_); }
    ~Blocco() { pa_threaded_mainloop_unlock(c_); }
    Blocco(const Blocco&) = delete;
    Blocco& operator=(const Blocco&) = delete;

  private:
    pa_threaded_mainloop* c_;
};

// A play stopped, started, or still on its way: known only for the plays a caller waits for.
enum class Esito { Attesa, Avviato, Perso };
struct Stato {
    Esito esito = Esito::Attesa;
    Orologio::time_point avvio;
    int attese = 0;  // callers waiting for it
};

// A sound as the server takes it.
struct Dati {
    pa_sample_spec formato{};
    QByteArray campioni;
    Orologio::time_point usato;
};

class SuoniPulse;

// A play and its stream, from the request until the server has played it all.
struct Flusso {
    SuoniPulse* suoni = nullptr;
    QString percorso;
    quint64 numero = 0;
    Orologio::time_point chiestoAlle;
    Orologio::time_point creatoAlle;
    Dati dati;
    qint64 scritti = 0;
    pa_stream* flusso = nullptr;   // none while the connection is on its way
    pa_operation* fine = nullptr;  // the wait for the last byte played
    bool avviato = false;          // its first data written in time
    bool superato = false;         // played again before it started: it gives way
};

void Lascia(pa_operation* o) {
    if (o) pa_operation_unref(o);
}

std::optional<Dati> Leggi(const QString& percorso) {
    const QFileInfo file(percorso);
    if (!file.isFile() || file.size() > kMassimo) return std::nullopt;
    const auto wav = piattaforma::LeggiWav(percorso);
    if (!wav || wav->canali > 255) return std::nullopt;
    Dati d;
    d.formato.rate = static_cast<uint32_t>(wav->frequenza);
    d.formato.channels = static_cast<uint8_t>(wav->canali);
    if (wav->virgolaMobile)
        d.formato.format = PA_SAMPLE_FLOAT32LE;
    else if (wav->bit == 8)
        d.formato.format = PA_SAMPLE_U8;
    else if (wav->bit == 16)
        d.formato.format = PA_SAMPLE_S16LE;
    else if (wav->bit == 24)
        d.formato.format = PA_SAMPLE_S24LE;
    else
        d.formato.format = PA_SAMPLE_S32LE;
    if (!pa_sample_spec_valid(&d.formato)) return std::nullopt;
    d.campioni = wav->campioni;
    return d;
}

// Waits in a local event loop that excludes user input (clicks made meanwhile wait in
// the queue, they are not lost) until done or until the deadline.
template <typename F>
void Aspetta(F fatto, Orologio::time_point entro) {
    while (!fatto()) {
        const auto resta = std::chrono::ceil<std::chrono::milliseconds>(entro - Orologio::now());
        if (resta <= 0ms) return;
        QEventLoop l;
        QTimer::singleShot(std::min(resta, 10ms), &l, &QEventLoop::quit);
        l.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

class SuoniPulse : public QObject, public piattaforma::Suoni {
  public:
    SuoniPulse();
    ~SuoniPulse() override;
    SuoniPulse(const SuoniPulse&) = delete;
    SuoniPulse& operator=(const SuoniPulse&) = delete;

    void suona(const QString& percorso) override;
    void suonaFinoAllaFine(const QString& percorso) override;
    long long avviati() const { return avviati_; }

  protected:
    void customEvent(QEvent* evento) override;

  private:
    // The number of the play of that sound waiting in the queue, posted if none is.
    quint64 accoda(const QString& percorso);
    // Main thread: the sound's data, read from its file unless kept; none when it
    // cannot be played.
    std::optional<Dati> dati(const QString& percorso);
    // The functions below run with the lock held; the callbacks on its thread.
    void connetti();
    void avvia(const Suona& e, const Dati& d);
    bool fermo(Orologio::time_point adesso) const;
    void crea(Flusso& f);
    void scrivi(Flusso& f);
    void chiudi(Flusso& f);
    void esito(quint64 numero, Esito e);
    void perdiTutto();
    static void statoContesto(pa_context* c, void* dati);
    static void statoFlusso(pa_stream* s, void* dati);
    static void scriviFlusso(pa_stream* s, size_t quanti, void* dati);
    static void suonato(pa_stream* s, int riuscito, void* dati);

    pa_threaded_mainloop* ciclo_ = nullptr;
    pa_context* contesto_ = nullptr;
    bool pronto_ = false;  // connected
    bool perso_ = false;   // the connection failed or ended
    Orologio::time_point persoAlle;
    std::list<Flusso> flussi_;
    std::map<quint64, Stato> attesi_;
    std::atomic<long long> avviati_ = 0;
    // Main thread only.
    std::map<QString, Dati> tenuti_;
    // Main thread only: the plays posted and not yet started, by sound. A sound asked
    // for again before its play came out of the queue starts once: playing it again
    // restarts it anyway, and a child's quick tries do not pile up plays on the server.
    std::map<QString, quint64> inCoda_;
    quint64 prossimo_ = 0;
};

SuoniPulse::SuoniPulse() {
    ciclo_ = pa_threaded_mainloop_new();
    if (!ciclo_) return;
    pa_threaded_mainloop_set_name(ciclo_, "brenvalto-suoni");
    if (pa_threaded_mainloop_start(ciclo_) < 0) {
        pa_threaded_mainloop_free(ciclo_);
        ciclo_ = nullptr;
        return;
    }
    Blocco b(ciclo_);
    connetti();
}

SuoniPulse::~SuoniPulse() {
    if (!ciclo_) return;
    pa_threaded_mainloop_lock(ciclo_);
    if (contesto_) {
        pa_context_set_state_callback(contesto_, nullptr, nullptr);
        // The server ends the streams with the connection: sounds still playing stop
        // with the program.
        pronto_ = false;
        while (!flussi_.empty()) chiudi(flussi_.front());
        pa_context_disconnect(contesto_);
        pa_context_unref(contesto_);
        contesto_ = nullptr;
    }
    pa_threaded_mainloop_unlock(ciclo_);
    pa_threaded_mainloop_stop(ciclo_);
    pa_threaded_mainloop_free(ciclo_);
}

void SuoniPulse::connetti() {
    if (contesto_) {
        pa_context_set_state_callback(contesto_, nullptr, nullptr);
        pa_context_disconnect(contesto_);
        pa_context_unref(contesto_);
    }
    pronto_ = false;
    perso_ = false;
    contesto_ = pa_context_new(pa_threaded_mainloop_get_api(ciclo_), "Brenvalto");
    if (!contesto_) {
        perso_ = true;
        persoAlle = Orologio::now();
        return;
    }
    pa_context_set_state_callback(contesto_, &SuoniPulse::statoContesto, this);
    // Asynchronous: the program never waits for the server. A server not running is
    // not started for the program.
    if (pa_context_connect(contesto_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && !perso_)
        perdiTutto();
}

quint64 SuoniPulse::accoda(const QString& percorso) {
    auto [it, nuovo] = inCoda_.try_emplace(percorso, prossimo_ + 1);
    if (nuovo)
        QCoreApplication::postEvent(this, new Suona(percorso, ++prossimo_, Orologio::now()),
                                    kDopoIlDisegno);
    return it->second;
}

void SuoniPulse::suona(const QString& percorso) {
    if (ciclo_) accoda(percorso);
}

void SuoniPulse::suonaFinoAllaFine(const QString& percorso) {
    if (!ciclo_ || !QFileInfo(percorso).isFile()) return;
    const int durata = piattaforma::DurataWav(percorso);
    bool collegato = false;
    {
        Blocco b(ciclo_);
        collegato = pronto_;
    }
    // Without a server there is nothing to wait for; a length the header does not tell
    // cannot be waited for.
    if (!collegato || durata <= 0) {
        suona(percorso);
        return;
    }
    const quint64 numero = accoda(percorso);
    {
        Blocco b(ciclo_);
        ++attesi_[numero].attese;
    }
    Stato s;
    auto partito = [&] {
        Blocco b(ciclo_);
        s = attesi_[numero];
        return s.esito != Esito::Attesa;
    };
    // The window is painted first, then the server starts the sound.
    Aspetta(partito, Orologio::now() + kScadenza);
    {
        Blocco b(ciclo_);
        if (--attesi_[numero].attese == 0) attesi_.erase(numero);
    }
    // The length comes from the file's header.
    if (s.esito == Esito::Avviato)
        Aspetta([] { return false; }, s.avvio + std::chrono::milliseconds(durata));
}

std::optional<Dati> SuoniPulse::dati(const QString& percorso) {
    const auto adesso = Orologio::now();
    if (const auto it = tenuti_.find(percorso); it != tenuti_.end()) {
        it->second.usato = adesso;
        return it->second;
    }
    auto d = Leggi(percorso);
    if (!d) return std::nullopt;
    if (tenuti_.size() >= kTenuti)
        tenuti_.erase(std::min_element(tenuti_.begin(), tenuti_.end(), [](auto& a, auto& b) {
            return a.second.usato < b.second.usato;
        }));
    d->usato = adesso;
    tenuti_.emplace(percorso, *d);
    return d;
}

void SuoniPulse::customEvent(QEvent* evento) {
    if (evento->type() != kSuona) return;
    const auto* e = static_cast<Suona*>(evento);
    inCoda_.erase(e->percorso);
    // The file is read before the lock is taken: the server's thread never waits for
    // the disk.
    const auto d = dati(e->percorso);
    Blocco b(ciclo_);
    if (!d) {
        // Missing or unplayable: silent.
        esito(e->numero, Esito::Perso);
        return;
    }
    if (perso_ && Orologio::now() - persoAlle >= kRiprova) connetti();
    avvia(*e, *d);
}

void SuoniPulse::avvia(const Suona& e, const Dati& d) {
    const auto adesso = Orologio::now();
    // The plays still waiting for the connection when they should have started go.
    for (auto it = flussi_.begin(); it != flussi_.end();) {
        Flusso& f = *it++;
        if (!f.flusso && adesso - f.chiestoAlle > kScadenza) {
            esito(f.numero, Esito::Perso);
            chiudi(f);
        }
    }
    if (perso_ || adesso - e.chiestoAlle > kScadenza || fermo(adesso)) {
        esito(e.numero, Esito::Perso);
        return;
    }
    // Playing a sound again restarts it: a play of it that has not started gives way
    // now, one that plays stops when the new one starts; different sounds overlap.
    for (auto it = flussi_.begin(); it != flussi_.end();) {
        Flusso& f = *it++;
        if (f.percorso != e.percorso || f.avviato) continue;
        esito(f.numero, Esito::Perso);
        // A stream the server has not made yet is ended once it has.
        if (f.flusso)
            f.superato = true;
        else
            chiudi(f);
    }
    Flusso& f = flussi_.emplace_back();
    f.suoni = this;
    f.percorso = e.percorso;
    f.numero = e.numero;
    f.chiestoAlle = e.chiestoAlle;
    f.dati = d;
    if (pronto_) crea(f);
}

bool SuoniPulse::fermo(Orologio::time_point adesso) const {
    // A server that has not made a stream for so long is stopped or swamped: more
    // requests would only pile up on it.
    return std::any_of(flussi_.begin(), flussi_.end(), [adesso](const Flusso& f) {
        return f.flusso && pa_stream_get_state(f.flusso) == PA_STREAM_CREATING &&
               adesso - f.creatoAlle > kScadenza;
    });
}

void SuoniPulse::crea(Flusso& f) {
    pa_channel_map canali;
    pa_channel_map_init_extend(&canali, f.dati.formato.channels, PA_CHANNEL_MAP_DEFAULT);
    // Named after its file; the server knows the program by the connection's name.
    f.flusso = pa_stream_new(contesto_, QFileInfo(f.percorso).fileName().toUtf8().constData(),
                             &f.dati.formato, &canali);
    if (!f.flusso) {
        esito(f.numero, Esito::Perso);
        chiudi(f);
        return;
    }
    f.creatoAlle = Orologio::now();
    pa_stream_set_state_callback(f.flusso, &SuoniPulse::statoFlusso, &f);
    pa_stream_set_write_callback(f.flusso, &SuoniPulse::scriviFlusso, &f);
    // Room for the whole sound at once (up to the server's limit); the server would
    // wait for that much before it starts, but the end of the data is marked as soon
    // as it is written, and so it starts at once.
    pa_buffer_attr memoria;
    memoria.maxlength = static_cast<uint32_t>(-1);
    memoria.tlength = static_cast<uint32_t>(f.dati.campioni.size());
    memoria.prebuf = static_cast<uint32_t>(-1);
    memoria.minreq = static_cast<uint32_t>(-1);
    memoria.fragsize = static_cast<uint32_t>(-1);
    if (pa_stream_connect_playback(f.flusso, nullptr, &memoria, PA_STREAM_NOFLAGS, nullptr,
                                   nullptr) < 0) {
        esito(f.numero, Esito::Perso);
        chiudi(f);
    }
}

void SuoniPulse::scrivi(Flusso& f) {
    // Late, or played again meanwhile: it goes before any of it is heard.
    if (!f.avviato && (f.superato || Orologio::now() - f.chiestoAlle > kScadenza)) {
        esito(f.numero, Esito::Perso);
        chiudi(f);
        return;
    }
    const size_t spazio = pa_stream_writable_size(f.flusso);
    const qint64 resto = f.dati.campioni.size() - f.scritti;
    if (spazio == static_cast<size_t>(-1)) {
        esito(f.numero, Esito::Perso);
        chiudi(f);
        return;
    }
    const auto parte = static_cast<size_t>(std::min<qint64>(resto, static_cast<qint64>(spazio)));
    if (parte == 0) return;
    if (pa_stream_write(f.flusso, f.dati.campioni.constData() + f.scritti, parte, nullptr, 0,
                        PA_SEEK_RELATIVE) < 0) {
        esito(f.numero, Esito::Perso);
        chiudi(f);
        return;
    }
    f.scritti += static_cast<qint64>(parte);
    const bool primo = !f.avviato;
    if (primo) {
        f.avviato = true;
        ++avviati_;
        esito(f.numero, Esito::Avviato);
        // The earlier play of the same sound stops as this one starts.
        for (auto it = flussi_.begin(); it != flussi_.end();) {
            Flusso& g = *it++;
            if (&g != &f && g.percorso == f.percorso && g.avviato) chiudi(g);
        }
    }
    if (f.scritti == f.dati.campioni.size()) {
        if (!f.fine) f.fine = pa_stream_drain(f.flusso, &SuoniPulse::suonato, &f);
        if (!f.fine) chiudi(f);
    } else if (primo) {
        // Longer than the server takes at once: it starts with what it has.
        Lascia(pa_stream_trigger(f.flusso, nullptr, nullptr));
    }
}

void SuoniPulse::chiudi(Flusso& f) {
    if (f.fine) {
        pa_operation_cancel(f.fine);
        pa_operation_unref(f.fine);
    }
    if (f.flusso) {
        // Nothing of the stream reaches the record once it is gone.
        pa_stream_set_state_callback(f.flusso, nullptr, nullptr);
        pa_stream_set_write_callback(f.flusso, nullptr, nullptr);
        if (pronto_ && pa_stream_get_state(f.flusso) == PA_STREAM_READY)
            pa_stream_disconnect(f.flusso);
        pa_stream_unref(f.flusso);
    }
    flussi_.remove_if([&f](const Flusso& x) { return &x == &f; });
}

void SuoniPulse::esito(quint64 numero, Esito e) {
    const auto it = attesi_.find(numero);
    if (it == attesi_.end() || it->second.esito != Esito::Attesa) return;
    it->second.esito = e;
    it->second.avvio = Orologio::now();
}

void SuoniPulse::perdiTutto() {
    pronto_ = false;
    perso_ = true;
    persoAlle = Orologio::now();
    // The streams end with the connection.
    while (!flussi_.empty()) {
        esito(flussi_.front().numero, Esito::Perso);
        chiudi(flussi_.front());
    }
}

void SuoniPulse::statoContesto(pa_context* c, void* dati) {
    auto* s = static_cast<SuoniPulse*>(dati);
    switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY: {
            s->pronto_ = true;
            const auto adesso = Orologio::now();
            for (auto it = s->flussi_.begin(); it != s->flussi_.end();) {
                Flusso& f = *it++;
                if (f.flusso) continue;
                if (adesso - f.chiestoAlle > kScadenza) {
                    s->esito(f.numero, Esito::Perso);
                    s->chiudi(f);
                } else {
                    s->crea(f);
                }
            }
            break;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            s->perdiTutto();
            break;
        default:
            break;
    }
}

void SuoniPulse::statoFlusso(pa_stream* s, void* dati) {
    auto* f = static_cast<Flusso*>(dati);
    switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            f->suoni->scrivi(*f);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            f->suoni->esito(f->numero, Esito::Perso);
            f->suoni->chiudi(*f);
            break;
        default:
            break;
    }
}

void SuoniPulse::scriviFlusso(pa_stream*, size_t, void* dati) {
    auto* f = static_cast<Flusso*>(dati);
    f->suoni->scrivi(*f);
}

void SuoniPulse::suonato(pa_stream*, int, void* dati) {
    auto* f = static_cast<Flusso*>(dati);
    pa_operation_unref(std::exchange(f->fine, nullptr));
    f->suoni->chiudi(*f);
}

}  // namespace

extern "C" Q_DECL_EXPORT piattaforma::Suoni* brenvalto_crea_suoni() {
    return new SuoniPulse;
}

// How many plays the server started: each stream made within the time allowed and
// its first data written.
extern "C" Q_DECL_EXPORT long long brenvalto_suoni_avviati(const piattaforma::Suoni* suoni) {
    return static_cast<const SuoniPulse*>(suoni)->avviati();
}
