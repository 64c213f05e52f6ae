#pragma once

#include <QString>
#include <cstdint>

#include "shared/NomiSchermi.h"

class SchedaEsercizio;
struct InfoScheda;

// The 64 exercise screens as data: what the frame needs to know of each.
enum class EventoAvvio { Load, Activate, LoadEActivate };
enum class PuntoCompletamento {
    Avanti,          // first step of "avanti"
    DopoDimensione,  // in "avanti", once the size of the next set is chosen
    Rilascio,        // at the end of every drop
    AltroNumero,     // after a right answer that does not end a series
};
// Bools of their own, so that neither takes the place of the other nor of a number.
enum class TipoSfondo {
    Fisso,    // the design's colour throughout
    Casuale,  // a new colour per item, drawn before the item
};

// Builds the screen of a row; the row is its own.
using CreaScheda = SchedaEsercizio* (*)(const InfoScheda&);

template <class T>
SchedaEsercizio* Crea(const InfoScheda& info) {
    return new T(info);
}

struct InfoScheda {
    int pagina;  // catalogue page, from 0
    int indice;  // index on the page, from 0
    EventoAvvio avvio;
    TipoSfondo sfondo;
    uint32_t sfondoDesign;  // &HBBGGRR
    PuntoCompletamento completamento;
    const char* avanti;  // caption of BottoneAvanti
    const char* menuAzzera;
    const char* menuInformazioni;
    const char* menuEsci;
    CreaScheda crea;

    QString nome() const { return nomi::Esercizio(pagina, indice); }
    QString catalogo() const { return nomi::Catalogo(pagina); }
    QString progressi() const { return nomi::Progressi(pagina); }
};
