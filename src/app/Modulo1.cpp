/*
 * One function-local shared state, made on first use; AzzeraStato resets it by assigning a
 * default.
 */
#include "app/Modulo1.h"

StatoCondiviso& Stato() {
    static StatoCondiviso s;
    return s;
}

void AzzeraStato() {
    Stato() = StatoCondiviso{};
}
