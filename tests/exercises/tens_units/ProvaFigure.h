#pragma once

// What the tests of the picture screens of tens and units share.

#include <QStringList>

#include "Supporto.h"
#include "frame/SchedaEsercizio.h"
#include "rules/StatoCondiviso.h"

namespace prova_figure {

using supporto::Estrazioni;

// Opens the screen with the scripted draws and checks that the item took them all, the
// colour first; nullptr when it did not.
inline Schermo* apriConEstrazioni(finti::Ambiente& amb, const QString& schermo,
                                  const Estrazioni& estrazioni) {
    const uint32_t sfondo = supporto::colore(amb, estrazioni.first().first);
    supporto::estrai(amb, estrazioni);
    const int prima = amb.caso.estratti;
    Schermo* s = schermi::mostra(schermo);
    if (!QTest::qVerify(s != nullptr, "s", "", __FILE__, __LINE__)) return nullptr;
    if (!QTest::qCompare(QString(s->metaObject()->className()), schermo, "className", "schermo",
                         __FILE__, __LINE__) ||
        !QTest::qCompare(amb.caso.estratti - prima, int(estrazioni.size()), "draws",
                         "scripted draws", __FILE__, __LINE__) ||
        !QTest::qCompare(s->sfondo(), sfondo, "sfondo", "colour", __FILE__, __LINE__))
        return nullptr;
    return s;
}

// Opens the screen from its row of a progress page, guided, with one right answer
// required and its record filed under `chiave`.
inline Schermo* apriGuidato(finti::Ambiente& amb, const QString& schermo, const char* chiave,
                            const Estrazioni& estrazioni) {
    auto& st = Stato();
    st.GuidaAttiva = termini::Vero;
    finti::PreparaAlunno();
    st.EserciziRichiesti = 1;
    st.ChiaveEsercizio = chiave;
    st.NomeAlunno = "Anna";
    amb.caso.pseudo = true;
    supporto::estrai(amb, estrazioni);
    return schermi::mostra(
        schermo, [](Schermo* s) { static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga(); });
}

// The controls of the frame that a screen's own must leave free.
inline QList<supporto::Sagoma> ControlliDellaCornice() {
    return {"BottoneAvanti",   "ComandoIconaSi", "EtichettaEsatti",
            "EtichettaErrati", "Label1",         "Label2"};
}

}  // namespace prova_figure
