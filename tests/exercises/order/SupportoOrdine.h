#pragma once

// Shared by the tests of the number-order screens.

#include "Supporto.h"
#include "app/SchedeEsercizi.h"
#include "frame/SchedaEsercizio.h"
#include "rules/StatoCondiviso.h"
#include "rules/Termini.h"

namespace supporto {

// Opens the screen as its progress-page row does, in guided mode, with a stand-in
// for its progress page.
inline SchedaEsercizio* mostraGuidata(const QString& nome, int richiesti) {
    const QString pagina = InfoDi(nome)->progressi();
    schermi::registra(pagina, [pagina] { return new Schermo(pagina); });
    Stato().GuidaAttiva = termini::Vero;
    finti::PreparaAlunno();
    Stato().EserciziRichiesti = static_cast<termini::Intero>(richiesti);
    return static_cast<SchedaEsercizio*>(schermi::mostra(
        nome, [](Schermo* s) { static_cast<SchedaEsercizio*>(s)->segnaAvviataDaRiga(); }));
}

// Types the text key by key, letters beyond ASCII included, then Enter.
inline void digita(QWidget* w, const QString& testo) {
    for (QChar c : testo) {
        const ushort u = c.toUpper().unicode();
        const auto tasto = u < 128 ? static_cast<Qt::Key>(u) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, tasto, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(w, Qt::Key_Return);
}

inline QString esatti(Schermo* s) {
    return testo(s, QStringLiteral("EtichettaEsatti"));
}
inline QString errati(Schermo* s) {
    return testo(s, QStringLiteral("EtichettaErrati"));
}

}  // namespace supporto
