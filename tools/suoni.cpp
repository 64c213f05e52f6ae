// Feedback tones, synthesised note by note: a few harmonics under an envelope that
// starts and ends at silence, so no tone clicks.
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

#include "media.h"

namespace media {

namespace {

// Sample rate used both for synthesis and for the WAV header.
constexpr int kFrequenza = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Timbro {
    std::vector<double> armoniche;  // amplitude of the fundamental, octave, ...
    double attacco;                 // seconds of rise
    double decadimento;             // exponential decay per second of the fundamental
};

struct Nota {
    double inizio;  // seconds
    double durata;  // seconds, release included
    int midi;       // 69 is A4 = 440 Hz
    double volume;
};

// Equal temperament with 12 steps per octave. For example, MIDI 72 gives 440 * 2^(3/12), about
// 523.3 Hz.
double Frequenza(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Sums notes into a buffer of doubles that grows to cover the latest note end. Overlapping notes
// add together, and the result is scaled only in pcm().
class Mixer {
  public:
    void aggiungi(const Nota& n, const Timbro& t) {
        // Start and length are rounded to whole samples. For example, 0.09 s * 22050 = 1984.5
        // rounds to 1985.
        const auto inizio = static_cast<size_t>(std::lround(n.inizio * kFrequenza));
        const auto lunghezza = static_cast<size_t>(std::lround(n.durata * kFrequenza));
        if (campioni_.size() < inizio + lunghezza) campioni_.resize(inizio + lunghezza, 0.0);
        const double f = Frequenza(n.midi);
        // The release lasts 40 ms or a quarter of the note, whichever is shorter. A 0.14 s note
        // gets 35 ms.
        const double rilascio = std::min(0.04, n.durata / 4);
        for (size_t i = 0; i < lunghezza; ++i) {
            const double s = static_cast<double>(i) / kFrequenza;
            double inviluppo = std::exp(-s * t.decadimento);
            // A raised-cosine rise from 0 to 1 over the attack. It divides by attacco, which is
            // positive in every Timbro defined here.
            if (s < t.attacco) inviluppo *= 0.5 - 0.5 * std::cos(kPi * s / t.attacco);
            const double resto = n.durata - s;
            // A matching raised-cosine fall that reaches zero at the note's end, so the note ends
            // without a click.
            if (resto < rilascio) inviluppo *= 0.5 - 0.5 * std::cos(kPi * resto / rilascio);
            double valore = 0;
            for (size_t k = 0; k < t.armoniche.size(); ++k) {
                const double fk = f * static_cast<double>(k + 1);
                // Harmonics above 0.45 * 22050 = 9922.5 Hz, below the 11025 Hz Nyquist limit, are
                // left out. The loop breaks at the first one because each later harmonic is higher
                // still.
                if (fk > kFrequenza * 0.45) break;
                // Upper harmonics fade sooner, as on a struck bar.
                valore += t.armoniche[k] *
                          std::exp(-s * t.decadimento * 0.6 * static_cast<double>(k)) *
                          std::sin(2 * kPi * fk * s);
            }
            campioni_[inizio + i] += n.volume * inviluppo * valore;
        }
    }

    // Scaled to the given peak, with a short silence after the end.
    QList<qint16> pcm(double picco) const {
        // The loudest sample is mapped to picco * 32767. An all-silent buffer gets a scale of 0
        // instead of dividing by zero.
        double massimo = 0;
        for (double v : campioni_) massimo = std::max(massimo, std::abs(v));
        const double scala = massimo > 0 ? picco * 32767.0 / massimo : 0;
        QList<qint16> pcm;
        pcm.reserve(static_cast<qsizetype>(campioni_.size()) + kFrequenza / 50);
        for (double v : campioni_) pcm.append(static_cast<qint16>(std::lround(v * scala)));
        // Appends 22050/50 = 441 zero samples, which is 20 ms of trailing silence.
        pcm.append(QList<qint16>(kFrequenza / 50, 0));
        return pcm;
    }

  private:
    std::vector<double> campioni_;
};

// Each timbre lists its harmonic amplitudes, attack time in seconds and decay rate per second.
const Timbro kCampanella{{1.0, 0.35, 0.15, 0.06}, 0.006, 4.0};
const Timbro kMarimba{{1.0, 0.2, 0.08}, 0.004, 6.0};
const Timbro kMorbido{{1.0, 0.15, 0.04}, 0.02, 3.0};
const Timbro kPieno{{1.0, 0.7, 0.45, 0.3, 0.2, 0.12, 0.07}, 0.015, 3.2};
const Timbro kLucido{{1.0, 0.25, 0.05}, 0.004, 9.0};

struct Suono {
    const char* nome;
    const Timbro* timbro;
    std::vector<Nota> note;
    double picco;
};

// C major up to the octave; a "ta-da" in G; a D major run with a sparkle; a bouncing F.
const std::vector<Suono>& Suoni() {
    // The table is built on the first call and reused afterwards.
    static const std::vector<Suono> suoni = {
        {"suoni/si1.wav",
         &kCampanella,
         {{0.00, 0.22, 72, 1}, {0.09, 0.22, 76, 1}, {0.18, 0.22, 79, 1}, {0.27, 0.50, 84, 1}},
         0.7},
        {"suoni/si2.wav",
         &kMarimba,
         {{0.00, 0.14, 74, 1}, {0.13, 0.60, 79, 0.8}, {0.13, 0.60, 83, 0.6}, {0.13, 0.60, 86, 0.6}},
         0.7},
        {"suoni/si3.wav",
         &kCampanella,
         {{0.00, 0.16, 74, 1},
          {0.07, 0.16, 78, 1},
          {0.14, 0.16, 81, 1},
          {0.21, 0.45, 86, 1},
          {0.30, 0.30, 93, 0.3},
          {0.36, 0.30, 98, 0.2}},
         0.7},
        {"suoni/si4.wav",
         &kMarimba,
         {{0.00, 0.14, 77, 1},
          {0.08, 0.14, 81, 1},
          {0.16, 0.14, 84, 1},
          {0.24, 0.14, 81, 1},
          {0.32, 0.45, 89, 1}},
         0.7},
        // A soft falling third: "oh-oh", quieter than the jingles.
        {"suoni/no.wav", &kMorbido, {{0.00, 0.24, 67, 1}, {0.20, 0.40, 64, 1}}, 0.45},
        {"suoni/suonoda.wav", &kPieno, {{0.00, 0.60, 55, 1}}, 0.75},
        {"suoni/suonou.wav", &kLucido, {{0.00, 0.25, 84, 1}}, 0.6},
    };
    return suoni;
}

// Writes little-endian bytes, the order the WAV header and samples require.
void Aggiungi32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void Aggiungi16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

}  // namespace

// Writes a 44-byte RIFF/WAVE header followed by the samples. The RIFF size is the file size minus
// 8, that is 36 + the data bytes. For example, 441 samples give 882 data bytes and a RIFF size of
// 918. The byte rate is frequenza * 2 and the block align is 2, for 16-bit mono.
QByteArray CodificaWav(const QList<qint16>& campioni, int frequenza) {
    const auto dati = static_cast<quint32>(campioni.size() * 2);
    QByteArray b;
    b.reserve(static_cast<qsizetype>(44 + dati));
    b.append("RIFF", 4);
    Aggiungi32(b, 36 + dati);
    b.append("WAVEfmt ", 8);
    Aggiungi32(b, 16);
    Aggiungi16(b, 1);  // PCM
    Aggiungi16(b, 1);  // mono
    Aggiungi32(b, static_cast<quint32>(frequenza));
    Aggiungi32(b, static_cast<quint32>(frequenza) * 2);
    Aggiungi16(b, 2);
    Aggiungi16(b, 16);
    b.append("data", 4);
    Aggiungi32(b, dati);
    // Casting to quint16 keeps the two's-complement bit pattern, so negative samples are stored
    // correctly.
    for (qint16 s : campioni) Aggiungi16(b, static_cast<quint16>(s));
    return b;
}

// Each sound gets a fresh Mixer, so no samples carry over between files. The loop stops at the
// first failed write.
bool ScriviSuoni(Uscita& uscita) {
    for (const Suono& s : Suoni()) {
        Mixer mixer;
        for (const Nota& n : s.note) mixer.aggiungi(n, *s.timbro);
        if (!uscita.scrivi(QString::fromLatin1(s.nome),
                           CodificaWav(mixer.pcm(s.picco), kFrequenza)))
            return false;
    }
    return true;
}

}  // namespace media
