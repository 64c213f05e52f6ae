/*
 * Holds a constexpr table with one InfoScheda row per exercise screen. Each row gives its page and
 * index, its start event, whether its background is random or fixed, a design background value,
 * its completion point, its "avanti" caption, its three menu captions, and the Crea<FormNN>
 * factory that builds it. The rows run page by page: 9, 8, 8, 10, 7, 10, 10 and 2 rows for pages 0
 * to 7, 64 in all, the size the array type names. A new row needs that size raised, since too many
 * initialisers fail to compile. TabellaSchede exposes the rows in order and InfoDi finds one by
 * the name its nome() gives. RegistraEsercizi checks every row and hands each to the screen
 * registry.
 */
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
using enum TipoSfondo;

// Menu captions end in runs of blanks that are part of them.
constexpr const char* kAzzera8 = "&Azzera conteggio        ";
// The number in each caption constant's name counts its trailing blanks: kAzzera8 ends in eight,
// this one in seven. Screens whose menus differ by a single blank each keep their own. Seven
// blanks are used by the Fisso rows: page 0 index 3 and page 3 indices 0 to 6.
constexpr const char* kAzzera7 = "&Azzera conteggio       ";
// The same seven blanks with no ampersand, so no letter is marked. Only the row for page 0 index 4
// uses it, and that row also drops the ampersand from its Informazioni and Esci captions.
constexpr const char* kAzzera7SenzaTasto = "Azzera conteggio       ";
// Ten blanks. Used only by the four rows with design background 0x0080FF (page 3 indices 7 to 9
// and page 4 index 0), each paired with kInfo11.
constexpr const char* kAzzera10 = "&Azzera conteggio          ";
// Ten blanks, the most common information caption. Every row uses it except page 0 index 4
// (kInfo10SenzaTasto), the four kAzzera10 rows (kInfo11) and page 4 indices 3 to 6 (kInfo9).
constexpr const char* kInfo10 = "&Informazioni          ";
// Ten blanks with no ampersand, used only by the row for page 0 index 4 beside kAzzera7SenzaTasto.
constexpr const char* kInfo10SenzaTasto = "Informazioni          ";
// Eleven blanks, used only by the rows for page 3 indices 7 to 9 and page 4 index 0.
constexpr const char* kInfo11 = "&Informazioni           ";
// Nine blanks, used only by page 4 indices 3 to 6; the first two of these are also the only rows
// completing at DopoDimensione.
constexpr const char* kInfo9 = "&Informazioni         ";

// One row to three lines, each field named; clang-format would give each field a line.
// clang-format off
constexpr std::array<InfoScheda, 64> kSchede = {{
    {.pagina = 0, .indice = 0, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form00>},
    {.pagina = 0, .indice = 1, .avvio = LoadEActivate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form01>},
    {.pagina = 0, .indice = 2, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form02>},
    {.pagina = 0, .indice = 3, .avvio = Activate, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = Rilascio, .avanti = "a&vanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form03>},
    {.pagina = 0, .indice = 4, .avvio = Activate, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = Rilascio, .avanti = "a&vanti", .menuAzzera = kAzzera7SenzaTasto,
     .menuInformazioni = kInfo10SenzaTasto, .menuEsci = "Esci", .crea = Crea<Form04>},
    {.pagina = 0, .indice = 5, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form05>},
    {.pagina = 0, .indice = 6, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form06>},
    {.pagina = 0, .indice = 7, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form07>},
    {.pagina = 0, .indice = 8, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form08>},
    {.pagina = 1, .indice = 0, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form10>},
    {.pagina = 1, .indice = 1, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form11>},
    {.pagina = 1, .indice = 2, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form12>},
    {.pagina = 1, .indice = 3, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form13>},
    {.pagina = 1, .indice = 4, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form14>},
    {.pagina = 1, .indice = 5, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form15>},
    {.pagina = 1, .indice = 6, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form16>},
    {.pagina = 1, .indice = 7, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form17>},
    {.pagina = 2, .indice = 0, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form20>},
    {.pagina = 2, .indice = 1, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form21>},
    {.pagina = 2, .indice = 2, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form22>},
    {.pagina = 2, .indice = 3, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form23>},
    {.pagina = 2, .indice = 4, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form24>},
    {.pagina = 2, .indice = 5, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form25>},
    {.pagina = 2, .indice = 6, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form26>},
    {.pagina = 2, .indice = 7, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form27>},
    {.pagina = 3, .indice = 0, .avvio = Load, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = AltroNumero, .avanti = "avanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form30>},
    {.pagina = 3, .indice = 1, .avvio = Load, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = AltroNumero, .avanti = "avanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form31>},
    {.pagina = 3, .indice = 2, .avvio = Load, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = AltroNumero, .avanti = "avanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form32>},
    {.pagina = 3, .indice = 3, .avvio = Load, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = AltroNumero, .avanti = "avanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form33>},
    {.pagina = 3, .indice = 4, .avvio = Activate, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = AltroNumero, .avanti = "avanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form34>},
    {.pagina = 3, .indice = 5, .avvio = Activate, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = AltroNumero, .avanti = "avanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form35>},
    {.pagina = 3, .indice = 6, .avvio = Activate, .sfondo = Fisso, .sfondoDesign = 0xFFC0C0,
     .completamento = AltroNumero, .avanti = "avanti", .menuAzzera = kAzzera7,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form36>},
    {.pagina = 3, .indice = 7, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0x0080FF,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera10,
     .menuInformazioni = kInfo11, .menuEsci = "&Esci", .crea = Crea<Form37>},
    {.pagina = 3, .indice = 8, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0x0080FF,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera10,
     .menuInformazioni = kInfo11, .menuEsci = "&Esci", .crea = Crea<Form38>},
    {.pagina = 3, .indice = 9, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0x0080FF,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera10,
     .menuInformazioni = kInfo11, .menuEsci = "&Esci", .crea = Crea<Form39>},
    {.pagina = 4, .indice = 0, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0x0080FF,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera10,
     .menuInformazioni = kInfo11, .menuEsci = "&Esci", .crea = Crea<Form40>},
    {.pagina = 4, .indice = 1, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form41>},
    {.pagina = 4, .indice = 2, .avvio = Load, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form42>},
    {.pagina = 4, .indice = 3, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = DopoDimensione, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo9, .menuEsci = "&Esci", .crea = Crea<Form43>},
    {.pagina = 4, .indice = 4, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = DopoDimensione, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo9, .menuEsci = "&Esci", .crea = Crea<Form44>},
    {.pagina = 4, .indice = 5, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo9, .menuEsci = "&Esci", .crea = Crea<Form45>},
    {.pagina = 4, .indice = 6, .avvio = LoadEActivate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo9, .menuEsci = "&Esci", .crea = Crea<Form46>},
    {.pagina = 5, .indice = 0, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form50>},
    {.pagina = 5, .indice = 1, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form51>},
    {.pagina = 5, .indice = 2, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form52>},
    {.pagina = 5, .indice = 3, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form53>},
    {.pagina = 5, .indice = 4, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form54>},
    {.pagina = 5, .indice = 5, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form55>},
    {.pagina = 5, .indice = 6, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form56>},
    {.pagina = 5, .indice = 7, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form57>},
    {.pagina = 5, .indice = 8, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form58>},
    {.pagina = 5, .indice = 9, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form59>},
    {.pagina = 6, .indice = 0, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form60>},
    {.pagina = 6, .indice = 1, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form61>},
    {.pagina = 6, .indice = 2, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form62>},
    {.pagina = 6, .indice = 3, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form63>},
    {.pagina = 6, .indice = 4, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form64>},
    {.pagina = 6, .indice = 5, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form65>},
    {.pagina = 6, .indice = 6, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form66>},
    {.pagina = 6, .indice = 7, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form67>},
    {.pagina = 6, .indice = 8, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form68>},
    {.pagina = 6, .indice = 9, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form69>},
    {.pagina = 7, .indice = 0, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "avanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form70>},
    {.pagina = 7, .indice = 1, .avvio = Activate, .sfondo = Casuale, .sfondoDesign = 0xFFFF00,
     .completamento = Avanti, .avanti = "a&vanti", .menuAzzera = kAzzera8,
     .menuInformazioni = kInfo10, .menuEsci = "&Esci", .crea = Crea<Form71>},
}};
// clang-format on

}  // namespace

// Gives the whole table in declaration order: page 0 index 0 first, page 7 index 1 last. The span
// points into the namespace-scope constexpr array, which has static storage, so it stays valid for
// the whole run and callers may keep it. The screenshot tool walks it to open each exercise screen
// by name and skips any that is not a SchedaEsercizio.
std::span<const InfoScheda> TabellaSchede() {
    // std::array converts to a span of const elements of its fixed size, 64, with no copy of the
    // rows.
    return kSchede;
}

// Finds the row whose nome() equals the given name. The search is linear over all 64 rows and
// stops at the first match. After RegistraEsercizi has run, no two rows share a name, because a
// repeat would have stopped the program.
const InfoScheda* InfoDi(const QString& nome) {
    // Binding i by reference keeps the returned address inside the static table rather than on a
    // loop copy.
    for (const InfoScheda& i : kSchede)
        if (nome == i.nome()) return &i;
    // Every name that is no exercise gives nullptr, for example "FormAvvio" or "FormMenu", so
    // callers must check before using the row.
    return nullptr;
}

// Checks the table once, while registering it, and stops the whole program with qFatal at the
// first bad row rather than registering part of it. Four rules are kept for every row: page in [0,
// nomi::kPagine), index in [0, nomi::kEserciziPerPagina), no (page, index) pair seen before, and
// no name already known to the screen registry. Since page 7 and index 9 both occur in the table,
// it passes only when kPagine exceeds 7 and kEserciziPerPagina exceeds 9.
void RegistraEsercizi() {
    // Pairs accepted so far; std::set::insert returns false in .second when the pair is already
    // there, which is how a repeated position is caught.
    std::set<std::pair<int, int>> visti;
    // Iterating by const reference is required: the factory registered below keeps the address of
    // i, which must be the row inside kSchede.
    for (const InfoScheda& i : kSchede) {
        // The || short-circuits, so the pair is inserted only after all four range checks pass.
        // For example, {3, 4} passes if nothing earlier held page 3 index 4; a second {3, 4} fails
        // the insert; a row with index -1 never reaches it.
        if (i.pagina < 0 || i.pagina >= nomi::kPagine || i.indice < 0 ||
            i.indice >= nomi::kEserciziPerPagina || !visti.insert({i.pagina, i.indice}).second)
            qFatal("exercise table: page %d, index %d is out of place or twice", i.pagina,
                   i.indice);
        // Catches names taken earlier in the run, by an exercise row or by the screens
        // RegistraSchermi registers before this call: FormAvvio, FormMenu and the catalogue and
        // progress pages. Calling RegistraEsercizi a second time therefore stops the program at
        // its first row.
        if (schermi::esiste(i.nome()))
            qFatal("exercise table: %s registered twice", qPrintable(i.nome()));
        // The lambda holds a reference to the table row and passes that same row to its own crea,
        // so each screen is built from the settings of its row. A by-value loop variable here
        // would leave the lambda pointing at an object that no longer exists.
        schermi::registra(i.nome(), [&i] { return i.crea(i); });
    }
}
