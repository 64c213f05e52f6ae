#include "platform/Wav.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace piattaforma {

namespace {

quint32 Le(const QByteArray& b, int i, int byte) {
    quint32 v = 0;
    for (int k = byte - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[i + k]);
    return v;
}

// What a WAV file's header points at: the fields of the format chunk met before the
// data (the extensible format's 40 bytes when it has them, else 16; none when no
// format chunk came first), and the data chunk, cut at the end of the file.
struct Intestazione {
    QByteArray formato;
    qint64 inizio = 0;
    qint64 byte = 0;
};

std::optional<Intestazione> LeggiIntestazione(QFile& f) {
    const qint64 fine = f.size();
    // False past the end of the file.
    auto leggi = [&f, fine](qint64 dove, int quanti, QByteArray& b) {
        if (dove < 0 || dove + quanti > fine || !f.seek(dove)) return false;
        b = f.read(quanti);
        return b.size() == quanti;
    };
    QByteArray b;
    if (!leggi(0, 12, b) || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return std::nullopt;
    Intestazione h;
    // Every step moves forward by at least a chunk header, so the walk ends at the end
    // of the file whatever the sizes say.
    for (qint64 i = 12; i + 8 <= fine;) {
        if (!leggi(i, 8, b)) return std::nullopt;
        const QByteArray id = b.left(4);
        const qint64 lunghezza = Le(b, 4, 4);
        if (id == "fmt ") {
            if (lunghezza < 16 || !leggi(i + 8, 16, h.formato)) return std::nullopt;
            if (lunghezza >= 40 && leggi(i + 8, 40, b)) h.formato = b;
        } else if (id == "data") {
            h.inizio = i + 8;
            h.byte = std::min(lunghezza, fine - h.inizio);
            return h;
        }
        i += 8 + lunghezza + (lunghezza & 1);
    }
    return std::nullopt;
}

// The extensible format's sub-format: a PCM or float tag, then this.
const QByteArray kCodaSottoformato = QByteArray::fromHex("000000001000800000aa00389b71");

}  // namespace

std::optional<SuonoWav> LeggiWav(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto h = LeggiIntestazione(f);
    if (!h || h->formato.isEmpty()) return std::nullopt;
    const QByteArray& fmt = h->formato;
    quint32 tipo = Le(fmt, 0, 2);
    if (tipo == 0xFFFE) {
        if (fmt.size() < 40 || fmt.mid(26) != kCodaSottoformato) return std::nullopt;
        tipo = Le(fmt, 24, 2);
    }
    SuonoWav s;
    s.canali = static_cast<int>(Le(fmt, 2, 2));
    s.frequenza = static_cast<int>(std::min<quint32>(Le(fmt, 4, 4), 1 << 30));
    const int blocco = static_cast<int>(Le(fmt, 12, 2));
    s.bit = static_cast<int>(Le(fmt, 14, 2));
    s.virgolaMobile = tipo == 3;
    const bool intero = tipo == 1 && (s.bit == 8 || s.bit == 16 || s.bit == 24 || s.bit == 32);
    const bool reale = s.virgolaMobile && s.bit == 32;
    if (!(intero || reale) || s.canali < 1 || s.frequenza < 1 || blocco != s.canali * s.bit / 8)
        return std::nullopt;
    const qint64 byte = h->byte - h->byte % blocco;
    if (byte <= 0 || !f.seek(h->inizio)) return std::nullopt;
    s.campioni = f.read(byte);
    if (s.campioni.size() != byte) return std::nullopt;
    return s;
}

int DurataWav(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const auto h = LeggiIntestazione(f);
    if (!h || h->formato.isEmpty()) return -1;
    const quint32 byteAlSecondo = Le(h->formato, 8, 4);
    if (byteAlSecondo == 0) return -1;
    const double ms = std::round(1000.0 * static_cast<double>(h->byte) / byteAlSecondo);
    return ms <= std::numeric_limits<int>::max() ? static_cast<int>(ms) : -1;
}

}  // namespace piattaforma
