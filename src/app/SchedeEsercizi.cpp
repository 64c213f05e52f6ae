#include "app/SchedeEsercizi.h"

#include <QtGlobal>
#include <array>
#include <set>

#include "exercises/add_sub/Form71.h"
#include "exercises/add_sub/SchedaRigaOperazione.h"
#include "exercises/add_sub/SchedaRigaRisultato.h"
#include "exercises/order/SchedaCifreParole.h"
#include "exercises/order/SchedaConfronto.h"
#include "exercises/order/SchedaFilaPulsanti.h"
#include "exercises/order/SchedaOrdina.h"
#include "exercises/order/SchedaRettaNumeri.h"
#include "exercises/order/SchedaVicini.h"
#include "exercises/ten/Dieci.h"
#include "exercises/tens_units/SchedaAbaco.h"
#include "exercises/tens_units/SchedaFigure.h"
#include "exercises/tens_units/SchedaSuoni.h"
#include "frame/SchedaEsercizio.h"
#include "platform/Schermi.h"

namespace {

using enum EventoAvvio;
using enum PuntoCompletamento;

// Menu captions end in runs of blanks that are part of them.
constexpr const char* kAzzera8 = "&Azzera conteggio        ";
constexpr const char* kAzzera7 = "&Azzera conteggio       ";
constexpr const char* kAzzera7SenzaTasto = "Azzera conteggio       ";
constexpr const char* kAzzera10 = "&Azzera conteggio          ";
constexpr const char* kInfo10 = "&Informazioni          ";
constexpr const char* kInfo10SenzaTasto = "Informazioni          ";
constexpr const char* kInfo11 = "&Informazioni           ";
constexpr const char* kInfo9 = "&Informazioni         ";

constexpr std::array<InfoScheda, 64> kSchede = {{
    {0, 0, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form00>},
    {0, 1, LoadEActivate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form01>},
    {0, 2, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form02>},
    {0, 3, Activate, false, 0xFFC0C0, Rilascio, "a&vanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form03>},
    {0, 4, Activate, false, 0xFFC0C0, Rilascio, "a&vanti", kAzzera7SenzaTasto, kInfo10SenzaTasto,
     "Esci", false, Crea<Form04>},
    {0, 5, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form05>},
    {0, 6, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form06>},
    {0, 7, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form07>},
    {0, 8, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form08>},
    {1, 0, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form10>},
    {1, 1, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form11>},
    {1, 2, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form12>},
    {1, 3, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form13>},
    {1, 4, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form14>},
    {1, 5, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form15>},
    {1, 6, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form16>},
    {1, 7, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form17>},
    {2, 0, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form20>},
    {2, 1, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form21>},
    {2, 2, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form22>},
    {2, 3, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form23>},
    {2, 4, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form24>},
    {2, 5, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form25>},
    {2, 6, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form26>},
    {2, 7, Load, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form27>},
    {3, 0, Load, false, 0xFFC0C0, AltroNumero, "avanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form30>},
    {3, 1, Load, false, 0xFFC0C0, AltroNumero, "avanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form31>},
    {3, 2, Load, false, 0xFFC0C0, AltroNumero, "avanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form32>},
    {3, 3, Load, false, 0xFFC0C0, AltroNumero, "avanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form33>},
    {3, 4, Activate, false, 0xFFC0C0, AltroNumero, "avanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form34>},
    {3, 5, Activate, false, 0xFFC0C0, AltroNumero, "avanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form35>},
    {3, 6, Activate, false, 0xFFC0C0, AltroNumero, "avanti", kAzzera7, kInfo10, "&Esci", false,
     Crea<Form36>},
    {3, 7, Activate, true, 0x0080FF, Avanti, "avanti", kAzzera10, kInfo11, "&Esci", false,
     Crea<Form37>},
    {3, 8, Activate, true, 0x0080FF, Avanti, "avanti", kAzzera10, kInfo11, "&Esci", false,
     Crea<Form38>},
    {3, 9, Activate, true, 0x0080FF, Avanti, "avanti", kAzzera10, kInfo11, "&Esci", false,
     Crea<Form39>},
    {4, 0, Activate, true, 0x0080FF, Avanti, "avanti", kAzzera10, kInfo11, "&Esci", false,
     Crea<Form40>},
    {4, 1, Load, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false, Crea<Form41>},
    {4, 2, Load, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false, Crea<Form42>},
    {4, 3, Activate, true, 0xFFFF00, DopoDimensione, "avanti", kAzzera8, kInfo9, "&Esci", true,
     Crea<Form43>},
    {4, 4, Activate, true, 0xFFFF00, DopoDimensione, "avanti", kAzzera8, kInfo9, "&Esci", true,
     Crea<Form44>},
    {4, 5, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo9, "&Esci", false,
     Crea<Form45>},
    {4, 6, LoadEActivate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo9, "&Esci", false,
     Crea<Form46>},
    {5, 0, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form50>},
    {5, 1, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form51>},
    {5, 2, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form52>},
    {5, 3, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form53>},
    {5, 4, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form54>},
    {5, 5, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form55>},
    {5, 6, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form56>},
    {5, 7, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form57>},
    {5, 8, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form58>},
    {5, 9, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form59>},
    {6, 0, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form60>},
    {6, 1, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form61>},
    {6, 2, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form62>},
    {6, 3, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form63>},
    {6, 4, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form64>},
    {6, 5, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form65>},
    {6, 6, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form66>},
    {6, 7, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form67>},
    {6, 8, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form68>},
    {6, 9, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form69>},
    {7, 0, Activate, true, 0xFFFF00, Avanti, "avanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form70>},
    {7, 1, Activate, true, 0xFFFF00, Avanti, "a&vanti", kAzzera8, kInfo10, "&Esci", false,
     Crea<Form71>},
}};

}  // namespace

std::span<const InfoScheda> TabellaSchede() {
    return kSchede;
}

const InfoScheda* InfoDi(const QString& nome) {
    for (const InfoScheda& i : kSchede)
        if (nome == i.nome()) return &i;
    return nullptr;
}

void RegistraEsercizi() {
    std::set<std::pair<int, int>> visti;
    for (const InfoScheda& i : kSchede) {
        if (i.pagina < 0 || i.pagina >= nomi::kPagine || i.indice < 0 ||
            i.indice >= nomi::kEserciziPerPagina || !visti.insert({i.pagina, i.indice}).second)
            qFatal("exercise table: page %d, index %d is out of place or twice", i.pagina,
                   i.indice);
        if (schermi::esiste(i.nome()))
            qFatal("exercise table: %s registered twice", qPrintable(i.nome()));
        schermi::registra(i.nome(), [&i] { return i.crea(i); });
    }
}
