/*
 * Holds the fixed list of the 64 exercise screens and answers two questions about it: the whole
 * list, for code that walks every screen, and the row of a screen given its name. Each row gives
 * the screen's name, two position numbers, the event that starts it, its colour, where the guided
 * end is tested, the caption of "avanti", the three menu captions and flags of its own. The rows
 * are constant data with static storage, so pointers and spans into them stay valid for the whole
 * run.
 */
#include "frame/TabellaSchede.h"

#include <array>

namespace {

using enum EventoAvvio;
using enum PuntoCompletamento;

// Menu captions end in runs of blanks that are part of them.
constexpr const char* kAzzera8 = "&Azzera conteggio        ";
// Used by Form03 and by Form30 to Form36.
constexpr const char* kAzzera7 = "&Azzera conteggio       ";
// The SenzaTasto captions are the same text without "&", which in a Qt caption marks the next
// letter as the access key. Only Form04 uses them, together with a plain "Esci", so none of that
// screen's menu entries has an Alt shortcut.
constexpr const char* kAzzera7SenzaTasto = "Azzera conteggio       ";
// Goes with kInfo11, in rows Form37 to Form40 only.
constexpr const char* kAzzera10 = "&Azzera conteggio          ";
// The information caption of every row except Form04, Form37 to Form40 and Form43 to Form46.
constexpr const char* kInfo10 = "&Informazioni          ";
constexpr const char* kInfo10SenzaTasto = "Informazioni          ";
constexpr const char* kInfo11 = "&Informazioni           ";
// Used by Form43 to Form46, each time with kAzzera8.
constexpr const char* kInfo9 = "&Informazioni         ";

// The size must equal the number of rows: more rows do not compile, while fewer compile and leave
// value-initialised rows at the end, which TabellaSchede would hand out too. Most rows test the
// guided end at Avanti. Form03 and Form04 test it at Rilascio, Form30 to Form36 at AltroNumero,
// and Form43 and Form44 at DopoDimensione. Form01 and Form46 are the only rows started with
// LoadEActivate.
constexpr std::array<InfoScheda, 64> kSchede = {{
    {"Form00", 1, 0, Activate, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form01", 1, 1, LoadEActivate, true, 0xFFFF00, Avanti, "a&vanti", true, kAzzera8, kInfo10,
     "&Esci", false},
    {"Form02", 1, 2, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form03", 1, 3, Activate, false, 0xFFC0C0, Rilascio, "a&vanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form04", 1, 4, Activate, false, 0xFFC0C0, Rilascio, "a&vanti", false, kAzzera7SenzaTasto,
     kInfo10SenzaTasto, "Esci", false},
    {"Form05", 1, 5, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form06", 1, 6, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form07", 1, 7, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form08", 1, 8, Activate, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form10", 2, 0, Activate, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form11", 2, 1, Activate, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form12", 2, 2, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form13", 2, 3, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form14", 2, 4, Activate, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form15", 2, 5, Activate, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form16", 2, 6, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form17", 2, 7, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form20", 3, 0, Activate, true, 0xFFFF00, Avanti, "a&vanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form21", 3, 1, Activate, true, 0xFFFF00, Avanti, "a&vanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form22", 3, 2, Load, true, 0xFFFF00, Avanti, "a&vanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form23", 3, 3, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form24", 3, 4, Activate, true, 0xFFFF00, Avanti, "a&vanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form25", 3, 5, Activate, true, 0xFFFF00, Avanti, "a&vanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form26", 3, 6, Load, true, 0xFFFF00, Avanti, "a&vanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form27", 3, 7, Load, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form30", 4, 0, Load, false, 0xFFC0C0, AltroNumero, "avanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form31", 4, 1, Load, false, 0xFFC0C0, AltroNumero, "avanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form32", 4, 2, Load, false, 0xFFC0C0, AltroNumero, "avanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form33", 4, 3, Load, false, 0xFFC0C0, AltroNumero, "avanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form34", 4, 4, Activate, false, 0xFFC0C0, AltroNumero, "avanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form35", 4, 5, Activate, false, 0xFFC0C0, AltroNumero, "avanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form36", 4, 6, Activate, false, 0xFFC0C0, AltroNumero, "avanti", false, kAzzera7, kInfo10,
     "&Esci", false},
    {"Form37", 4, 7, Activate, true, 0x0080FF, Avanti, "avanti", false, kAzzera10, kInfo11, "&Esci",
     false},
    {"Form38", 4, 8, Activate, true, 0x0080FF, Avanti, "avanti", false, kAzzera10, kInfo11, "&Esci",
     false},
    {"Form39", 4, 9, Activate, true, 0x0080FF, Avanti, "avanti", false, kAzzera10, kInfo11, "&Esci",
     false},
    {"Form40", 5, 0, Activate, true, 0x0080FF, Avanti, "avanti", false, kAzzera10, kInfo11, "&Esci",
     false},
    {"Form41", 5, 1, Load, true, 0xFFFF00, Avanti, "avanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form42", 5, 2, Load, true, 0xFFFF00, Avanti, "avanti", false, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form43", 5, 3, Activate, true, 0xFFFF00, DopoDimensione, "avanti", false, kAzzera8, kInfo9,
     "&Esci", true},
    {"Form44", 5, 4, Activate, true, 0xFFFF00, DopoDimensione, "avanti", false, kAzzera8, kInfo9,
     "&Esci", true},
    {"Form45", 5, 5, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo9, "&Esci",
     false},
    {"Form46", 5, 6, LoadEActivate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo9,
     "&Esci", false},
    {"Form50", 6, 0, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form51", 6, 1, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form52", 6, 2, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form53", 6, 3, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form54", 6, 4, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form55", 6, 5, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form56", 6, 6, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form57", 6, 7, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form58", 6, 8, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form59", 6, 9, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form60", 7, 0, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form61", 7, 1, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form62", 7, 2, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form63", 7, 3, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form64", 7, 4, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form65", 7, 5, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form66", 7, 6, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form67", 7, 7, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form68", 7, 8, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form69", 7, 9, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form70", 8, 0, Activate, true, 0xFFFF00, Avanti, "avanti", true, kAzzera8, kInfo10, "&Esci",
     false},
    {"Form71", 8, 1, Activate, true, 0xFFFF00, Avanti, "a&vanti", false, kAzzera8, kInfo10, "&Esci",
     false},
}};

}  // namespace

// The span covers all 64 rows in listed order. Because kSchede has static storage, the span never
// dangles.
std::span<const InfoScheda> TabellaSchede() {
    return kSchede;
}

// Searches the rows one by one, matching the name exactly and case-sensitively; the first matching
// row wins. An unknown name gives nullptr, so callers must test the result. For example, "Form09"
// has no row and returns nullptr.
const InfoScheda* InfoDi(const QString& nome) {
    // The stored bytes are compared as Latin-1 against the QString, with no QString built for each
    // row.
    for (const InfoScheda& i : kSchede)
        if (nome == QLatin1String(i.nome)) return &i;
    return nullptr;
}
