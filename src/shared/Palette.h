#pragma once

#include <QString>
#include <cstdint>

// The fonts and colours of the design, each named once. Colours are &HBBGGRR.

inline const QString kArial = QStringLiteral("Arial");
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kComic = QStringLiteral("Comic Sans MS");

inline constexpr uint32_t kBianco = 0xFFFFFF;
inline constexpr uint32_t kNero = 0x000000;
inline constexpr uint32_t kGrigio = 0xE0E0E0;  // the face of buttons
inline constexpr uint32_t kRosso = 0x0000FF;
inline constexpr uint32_t kBlu = 0xFF0000;
inline constexpr uint32_t kVerde = 0x00C000;
inline constexpr uint32_t kVerdeChiaro = 0x80FF80;
inline constexpr uint32_t kGialloChiaro = 0xC0FFFF;
inline constexpr uint32_t kBordoCerchio = 0x404080;  // the rings of the number line
