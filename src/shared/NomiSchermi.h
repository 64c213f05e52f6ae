#pragma once

#include <QString>

// The one place that names the screens of a catalogue page. Pages and indexes count
// from 0: exercise N of page P is "FormPN", its catalogue page "FormMenuEserciziP"
// and its progress page "FormBarreP".
namespace nomi {

constexpr int kPagine = 8;
constexpr int kEserciziPerPagina = 10;

inline QString Esercizio(int pagina, int indice) {
    return QStringLiteral("Form%1%2").arg(pagina).arg(indice);
}
inline QString Catalogo(int pagina) {
    return QStringLiteral("FormMenuEsercizi%1").arg(pagina);
}
inline QString Progressi(int pagina) {
    return QStringLiteral("FormBarre%1").arg(pagina);
}

}  // namespace nomi
