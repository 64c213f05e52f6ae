// The module that plays the sounds (brenvalto_suoni), loaded by ModuloSuoni: the only
// part of the program that talks to the sound server. It uses PulseAudio's own client
// library: each sound is uploaded once into the server's sample cache, and each play
// is one request that the server mixes and ends by itself, so nothing of a playing
// sound lives here. Every call into the library is made under the lock of its
// threaded main loop, whose thread runs the callbacks with the lock held; what the
// callbacks touch is guarded by the same lock.
#include <pulse/pulseaudio.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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
// A sound that cannot start within this (the server still connecting or the sound
// still uploading) is dropped: heard later, it would belong to another answer.
constexpr auto kScadenza = 500ms;
// The sounds kept in the server's cache; the least recently played go.
constexpr size_t kTenuti = 16;
// After the server was lost, the next sound tries a new connection, at most this often.
constexpr auto kRiprova = 3s;
// The largest sound the server caches.
constexpr qint64 kMassimo = 16 * 1024 * 1024;

class Suona : public QEvent {
  public:
    Suona(const QString& p, quint64 n) : QEvent(kSuona), percorso(p), numero(n) {}
    QString percorso;
    quint64 numero;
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

class SuoniPulse;

// A sound of the program and its copy in the server's cache.
struct Campione {
    SuoniPulse* suoni = nullptr;
    QString percorso;
    QByteArray nome;  // in the server's cache
    pa_sample_spec formato{};
    QByteArray dati;  // until uploaded
    qint64 scritti = 0;
    bool finito = false;          // all written
    pa_stream* carico = nullptr;  // the upload under way
    bool pronto = false;          // in the server's cache
    quint64 inAttesa = 0;         // the play waiting for the connection or the upload
    Orologio::time_point chiestoAlle;
    quint64 ultimo = 0;                    // the last play sent
    uint32_t suonando = PA_INVALID_INDEX;  // the server's stream of that play
    Orologio::time_point usato;
};

// A play sent, until the server answers.
struct Invio {
    SuoniPulse* suoni;
    QString percorso;
    quint64 numero;
};

void Lascia(pa_operation* o) {
    if (o) pa_operation_unref(o);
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

  protected:
    void customEvent(QEvent* evento) override;

  private:
    // The number of the play of that sound waiting in the queue, posted if none is.
    quint64 accoda(const QString& percorso);
    // The functions below run with the lock held; the callbacks on its thread.
    void connetti();
    void avvia(const QString& percorso, quint64 numero);
    Campione& campione(const QString& percorso);
    void carica(Campione& k);
    void invia(Campione& k, quint64 numero);
    void esito(quint64 numero, Esito e);
    void perdiTutto();
    static void statoContesto(pa_context* c, void* dati);
    static void statoCarico(pa_stream* s, void* dati);
    static void scriviCarico(pa_stream* s, size_t quanti, void* dati);
    static void avviato(pa_context* c, uint32_t indice, void* dati);

    pa_threaded_mainloop* ciclo_ = nullptr;
    pa_proplist* proprieta_ = nullptr;
    pa_context* contesto_ = nullptr;
    bool pronto_ = false;  // connected
    bool perso_ = false;   // the connection failed or ended
    Orologio::time_point persoAlle;
    std::map<QString, std::unique_ptr<Campione>> campioni_;
    std::list<Invio> invii_;
    std::map<quint64, Stato> attesi_;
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
    proprieta_ = pa_proplist_new();
    pa_proplist_sets(proprieta_, PA_PROP_MEDIA_ROLE, "event");
    Blocco b(ciclo_);
    connetti();
}

SuoniPulse::~SuoniPulse() {
    if (!ciclo_) return;
    pa_threaded_mainloop_lock(ciclo_);
    // The program's sounds leave the server's cache with it; a server that does not
    // answer is not waited for long.
    std::vector<pa_operation*> tolti;
    if (pronto_)
        for (const auto& [percorso, k] : campioni_)
            if (k->pronto)
                if (pa_operation* o =
                        pa_context_remove_sample(contesto_, k->nome.constData(), nullptr, nullptr))
                    tolti.push_back(o);
    const auto entro = Orologio::now() + 300ms;
    for (pa_operation* o : tolti) {
        while (pa_operation_get_state(o) == PA_OPERATION_RUNNING && Orologio::now() < entro) {
            pa_threaded_mainloop_unlock(ciclo_);
            std::this_thread::sleep_for(1ms);
            pa_threaded_mainloop_lock(ciclo_);
        }
        pa_operation_unref(o);
    }
    if (contesto_) {
        // Ends the uploads too: their streams fail and let go of themselves.
        pa_context_disconnect(contesto_);
        pa_context_set_state_callback(contesto_, nullptr, nullptr);
        pa_context_unref(contesto_);
        contesto_ = nullptr;
    }
    pa_threaded_mainloop_unlock(ciclo_);
    pa_threaded_mainloop_stop(ciclo_);
    pa_threaded_mainloop_free(ciclo_);
    pa_proplist_free(proprieta_);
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
    if (nuovo) QCoreApplication::postEvent(this, new Suona(percorso, ++prossimo_), kDopoIlDisegno);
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

void SuoniPulse::customEvent(QEvent* evento) {
    if (evento->type() != kSuona) return;
    const auto* e = static_cast<Suona*>(evento);
    inCoda_.erase(e->percorso);
    // The file is read before the lock is taken: the server's thread never waits for
    // the disk.
    bool daLeggere = true;
    {
        Blocco b(ciclo_);
        const auto it = campioni_.find(e->percorso);
        daLeggere = it == campioni_.end() ||
                    (!it->second->pronto && !it->second->carico && it->second->dati.isEmpty());
    }
    std::optional<piattaforma::SuonoWav> wav;
    pa_sample_spec formato{PA_SAMPLE_INVALID, 0, 0};
    if (daLeggere) {
        const QFileInfo file(e->percorso);
        if (file.isFile() && file.size() <= kMassimo) wav = piattaforma::LeggiWav(e->percorso);
        if (wav) {
            formato.rate = static_cast<uint32_t>(wav->frequenza);
            formato.channels = static_cast<uint8_t>(std::min(wav->canali, 255));
            if (wav->virgolaMobile)
                formato.format = PA_SAMPLE_FLOAT32LE;
            else if (wav->bit == 8)
                formato.format = PA_SAMPLE_U8;
            else if (wav->bit == 16)
                formato.format = PA_SAMPLE_S16LE;
            else if (wav->bit == 24)
                formato.format = PA_SAMPLE_S24LE;
            else
                formato.format = PA_SAMPLE_S32LE;
        }
        if (!wav || wav->canali > 255 || !pa_sample_spec_valid(&formato)) {
            // Missing or unplayable: silent.
            Blocco b(ciclo_);
            esito(e->numero, Esito::Perso);
            return;
        }
    }
    Blocco b(ciclo_);
    if (perso_ && Orologio::now() - persoAlle >= kRiprova) connetti();
    if (perso_) {
        esito(e->numero, Esito::Perso);
        return;
    }
    Campione& k = campione(e->percorso);
    if (wav && !k.pronto && !k.carico) {
        k.dati = wav->campioni;
        k.formato = formato;
    }
    avvia(e->percorso, e->numero);
}

void SuoniPulse::avvia(const QString& percorso, quint64 numero) {
    Campione& k = campione(percorso);
    k.usato = Orologio::now();
    if (k.pronto && pronto_) {
        invia(k, numero);
        return;
    }
    // Waits for the connection or the upload; a play of the same sound asked for
    // meanwhile takes its place.
    if (k.inAttesa) esito(k.inAttesa, Esito::Perso);
    k.inAttesa = numero;
    k.chiestoAlle = Orologio::now();
    if (pronto_ && !k.carico && !k.pronto) carica(k);
}

Campione& SuoniPulse::campione(const QString& percorso) {
    if (const auto it = campioni_.find(percorso); it != campioni_.end()) return *it->second;
    while (campioni_.size() >= kTenuti) {
        // The least recently played that is neither uploading nor waiting to play.
        auto vecchio = campioni_.end();
        for (auto it = campioni_.begin(); it != campioni_.end(); ++it)
            if (!it->second->carico && !it->second->inAttesa &&
                (vecchio == campioni_.end() || it->second->usato < vecchio->second->usato))
                vecchio = it;
        if (vecchio == campioni_.end()) break;
        // A play still sounding keeps its data in the server.
        if (vecchio->second->pronto && pronto_)
            Lascia(pa_context_remove_sample(contesto_, vecchio->second->nome.constData(), nullptr,
                                            nullptr));
        campioni_.erase(vecchio);
    }
    auto k = std::make_unique<Campione>();
    k->suoni = this;
    k->percorso = percorso;
    // Named after the file and its version: another run of the program finds the same
    // names, so a run that could not take its sounds away leaves no more behind.
    const QFileInfo file(percorso);
    const QByteArray chiave = percorso.toUtf8() + '\n' + QByteArray::number(file.size()) + '\n' +
                              QByteArray::number(file.lastModified().toMSecsSinceEpoch());
    k->nome = "brenvalto." + QCryptographicHash::hash(chiave, QCryptographicHash::Md5).toHex();
    return *campioni_.emplace(percorso, std::move(k)).first->second;
}

void SuoniPulse::carica(Campione& k) {
    if (k.dati.isEmpty()) {
        esito(std::exchange(k.inAttesa, 0), Esito::Perso);
        return;
    }
    pa_channel_map canali;
    pa_channel_map_init_extend(&canali, k.formato.channels, PA_CHANNEL_MAP_DEFAULT);
    k.carico = pa_stream_new(contesto_, k.nome.constData(), &k.formato, &canali);
    if (!k.carico) {
        esito(std::exchange(k.inAttesa, 0), Esito::Perso);
        return;
    }
    k.scritti = 0;
    k.finito = false;
    pa_stream_set_state_callback(k.carico, &SuoniPulse::statoCarico, &k);
    pa_stream_set_write_callback(k.carico, &SuoniPulse::scriviCarico, &k);
    if (pa_stream_connect_upload(k.carico, static_cast<size_t>(k.dati.size())) < 0) {
        pa_stream_set_state_callback(k.carico, nullptr, nullptr);
        pa_stream_set_write_callback(k.carico, nullptr, nullptr);
        pa_stream_unref(k.carico);
        k.carico = nullptr;
        esito(std::exchange(k.inAttesa, 0), Esito::Perso);
    }
}

void SuoniPulse::invia(Campione& k, quint64 numero) {
    // Playing a sound again restarts it; different sounds overlap.
    if (k.suonando != PA_INVALID_INDEX)
        Lascia(pa_context_kill_sink_input(contesto_, k.suonando, nullptr, nullptr));
    k.suonando = PA_INVALID_INDEX;
    k.ultimo = numero;
    invii_.push_back({this, k.percorso, numero});
    pa_operation* o = pa_context_play_sample_with_proplist(contesto_, k.nome.constData(), nullptr,
                                                           PA_VOLUME_INVALID, proprieta_, &avviato,
                                                           &invii_.back());
    if (!o) {
        invii_.pop_back();
        esito(numero, Esito::Perso);
    }
    Lascia(o);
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
    // The plays sent get no answer; the uploads fail and let go of their streams.
    for (const Invio& i : invii_) esito(i.numero, Esito::Perso);
    invii_.clear();
    for (auto& [percorso, k] : campioni_) {
        esito(std::exchange(k->inAttesa, 0), Esito::Perso);
        k->pronto = false;
        k->suonando = PA_INVALID_INDEX;
        if (!k->carico) k->dati.clear();
    }
}

void SuoniPulse::statoContesto(pa_context* c, void* dati) {
    auto* s = static_cast<SuoniPulse*>(dati);
    switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            s->pronto_ = true;
            for (auto& [percorso, k] : s->campioni_) {
                if (!k->inAttesa) continue;
                if (Orologio::now() - k->chiestoAlle > kScadenza)
                    s->esito(std::exchange(k->inAttesa, 0), Esito::Perso);
                else
                    s->carica(*k);
            }
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            s->perdiTutto();
            break;
        default:
            break;
    }
}

void SuoniPulse::scriviCarico(pa_stream* s, size_t quanti, void* dati) {
    auto* k = static_cast<Campione*>(dati);
    const qint64 resto = k->dati.size() - k->scritti;
    const auto parte = static_cast<size_t>(std::min<qint64>(resto, static_cast<qint64>(quanti)));
    if (parte > 0 && pa_stream_write(s, k->dati.constData() + k->scritti, parte, nullptr, 0,
                                     PA_SEEK_RELATIVE) < 0) {
        pa_stream_disconnect(s);
        return;
    }
    k->scritti += static_cast<qint64>(parte);
    if (k->scritti == k->dati.size() && !k->finito) {
        k->finito = true;
        pa_stream_finish_upload(s);
    }
}

void SuoniPulse::statoCarico(pa_stream* s, void* dati) {
    auto* k = static_cast<Campione*>(dati);
    const pa_stream_state_t stato = pa_stream_get_state(s);
    if (stato != PA_STREAM_TERMINATED && stato != PA_STREAM_FAILED) return;
    SuoniPulse* suoni = k->suoni;
    // Ended after the last byte, with the server still there: the sound is in its cache.
    k->pronto = stato == PA_STREAM_TERMINATED && k->finito && suoni->pronto_;
    pa_stream_set_state_callback(s, nullptr, nullptr);
    pa_stream_set_write_callback(s, nullptr, nullptr);
    pa_stream_unref(s);
    k->carico = nullptr;
    k->dati.clear();
    const quint64 numero = std::exchange(k->inAttesa, 0);
    if (!numero) return;
    if (k->pronto && Orologio::now() - k->chiestoAlle <= kScadenza)
        suoni->invia(*k, numero);
    else
        suoni->esito(numero, Esito::Perso);
}

void SuoniPulse::avviato(pa_context* c, uint32_t indice, void* dati) {
    auto* i = static_cast<Invio*>(dati);
    SuoniPulse* s = i->suoni;
    const auto it = s->campioni_.find(i->percorso);
    Campione* k = it == s->campioni_.end() ? nullptr : it->second.get();
    if (indice == PA_INVALID_INDEX) {
        s->esito(i->numero, Esito::Perso);
        // The cache lost the sound (another run of the program took it away), or the
        // server has no output: uploaded again next time, for nothing in the second case.
        if (k && pa_context_errno(c) == PA_ERR_NOENTITY) k->pronto = false;
    } else {
        s->esito(i->numero, Esito::Avviato);
        if (k && k->ultimo == i->numero)
            k->suonando = indice;
        else  // played again while this one was on its way: it gives way
            Lascia(pa_context_kill_sink_input(c, indice, nullptr, nullptr));
    }
    s->invii_.remove_if([i](const Invio& x) { return &x == i; });
}

}  // namespace

extern "C" Q_DECL_EXPORT piattaforma::Suoni* brenvalto_crea_suoni() {
    return new SuoniPulse;
}
