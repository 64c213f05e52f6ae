#pragma once

// What the tests of the abacus and sound screens share: pressing the mouse buttons,
// counting the beads seen, reading the sounds played to the end.

#include "Supporto.h"

namespace abacosuoni_test {

// Shows the screen after scripting the draws of its first item.
template <class T>
T* apri(finti::Ambiente& amb, const char* nome, const supporto::Estrazioni& estrazioni) {
    supporto::estrai(amb, estrazioni);
    return static_cast<T*>(schermi::mostra(QString::fromLatin1(nome)));
}

inline QPushButton* bottone(Schermo* s, const char* nome) {
    return s->controllo<QPushButton>(QString::fromLatin1(nome));
}

inline void premi(QPushButton* b, Qt::MouseButton pulsante, int volte = 1) {
    for (int i = 0; i < volte; ++i) QTest::mouseClick(b, pulsante);
}

// Sets the counters with left presses on "&da" and "&u".
inline void costruisci(Schermo* s, int decine, int unita) {
    premi(bottone(s, "Bot_da"), Qt::LeftButton, decine);
    premi(bottone(s, "Bot_u"), Qt::LeftButton, unita);
}

// How many beads of a rod are seen; -1 when they do not fill it from the bottom.
inline int palline(Schermo* s, const char* asta) {
    int viste = 0;
    bool buco = false;
    for (int i = 0; i < 9; ++i) {
        auto* p = s->controllo<QWidget>(QStringLiteral("%1(%2)").arg(QLatin1String(asta)).arg(i));
        if (!p->isVisible()) {
            buco = true;
        } else if (buco) {
            return -1;
        } else {
            ++viste;
        }
    }
    return viste;
}

// "D" for the sound of a ten, "U" for that of a unit.
inline QString tipo(const QString& percorso) {
    if (percorso.endsWith("suoni/suonoda.wav")) return "D";
    if (percorso.endsWith("suoni/suonou.wav")) return "U";
    return percorso;
}

inline QStringList attesi(const finti::Ambiente& amb) {
    QStringList l;
    for (const QString& p : amb.suoni.attesi) l << tipo(p);
    return l;
}

}  // namespace abacosuoni_test
