/*
 * A single static instance is shared program-wide; resetting assigns fresh defaults.
 */
#include "rules/StatoCondiviso.h"

StatoCondiviso& Stato() {
    static StatoCondiviso s;
    return s;
}

void AzzeraStato() {
    Stato() = StatoCondiviso{};
}
