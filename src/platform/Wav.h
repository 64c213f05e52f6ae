#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace piattaforma {

// The sound of a WAV file as a sound server takes it: linear PCM or 32-bit floats,
// little-endian, whole frames only.
struct SuonoWav {
    int canali = 0;
    int frequenza = 0;  // frames a second
    int bit = 0;        // of each sample
    bool virgolaMobile = false;
    QByteArray campioni;
};

// The sound of a PCM WAV file; none when the file is missing, damaged, compressed or
// holds no whole frame.
std::optional<SuonoWav> LeggiWav(const QString& percorso);

// Length in milliseconds of a PCM WAV file, from its header; -1 when unreadable.
int DurataWav(const QString& percorso);

}  // namespace piattaforma
