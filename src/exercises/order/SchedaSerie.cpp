/*
 * Turns each outcome reported by serie_ into the frame's scoring and the screen's hooks, so
 * subclasses only draw.
 */
#include "exercises/order/SchedaSerie.h"

#include <QPushButton>

SchedaSerie::SchedaSerie(const InfoScheda& info, int larghezzaTela, int altezzaTela,
                         serie::Regola regola)
    : SchedaEsercizio(info, larghezzaTela, altezzaTela), serie_(regola) {}

void SchedaSerie::PreparaScheda() {
    serie_.azzera();
}

// NuovoGiro: a series takes the place of an item.
void SchedaSerie::NuovaDomanda() {
    // The series is drawn before the row and the number are shown, since both read it.
    serie_.NuovoGiro();
    MostraFila();
    MostraNumero();
}

void SchedaSerie::Avanti() {
    serie_.azzera();
    // Stays off through the new series until a screen turns it on.
    BottoneAvanti->setEnabled(false);
    ProssimaDomanda();
}

void SchedaSerie::ProvaPosto(int indice) {
    switch (serie_.prova(indice)) {
        // An ignored click is neither scored nor shown.
        case serie::Esito::Ignorato:
            return;
        case serie::Esito::Errato:
            SegnaErrato();
            return;
        case serie::Esito::Esatto:
            SegnaEsatto();
            PostoEsatto(indice);
            AltroNumero();
            return;
    }
}

void SchedaSerie::AltroNumero() {
    switch (serie_.AltroNumero([this] { return ControllaCompletamento(); })) {
        case serie::Passo::FineSerie:
            FineSerie();
            return;
        case serie::Passo::Completata:
            return;
        case serie::Passo::Prossimo:
            MostraNumero();
            return;
    }
}
