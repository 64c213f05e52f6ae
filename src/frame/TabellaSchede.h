#pragma once

#include <QString>
#include <cstdint>
#include <span>

// The 64 exercise screens as data: what the frame needs to know of each.
enum class EventoAvvio { Load, Activate, LoadEActivate };
enum class PuntoCompletamento {
    Avanti,          // first step of "avanti"
    DopoDimensione,  // in "avanti", once the size of the next set is chosen
    Rilascio,        // at the end of every drop
    AltroNumero,     // after a right answer that does not end a series
};

struct InfoScheda {
    const char* nome;  // "Form50"
    int pagina;        // catalogue page, from 1
    int indice;        // index on the page, from 0
    EventoAvvio avvio;
    bool sfondoCasuale;     // a new colour per item
    uint32_t sfondoDesign;  // &HBBGGRR
    PuntoCompletamento completamento;
    const char* avanti;  // caption of BottoneAvanti
    bool avantiStandard;
    const char* menuAzzera;
    const char* menuInformazioni;
    const char* menuEsci;
    bool bordoDialogo;

    QString nomeScheda() const { return QString::fromLatin1(nome); }
    QString catalogo() const { return QStringLiteral("FormMenuEsercizi%1").arg(pagina - 1); }
    QString progressi() const { return QStringLiteral("FormBarre%1").arg(pagina - 1); }
};

std::span<const InfoScheda> TabellaSchede();
const InfoScheda* InfoDi(const QString& nome);
