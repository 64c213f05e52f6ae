#pragma once

#include <cstdint>

#include "rules/Termini.h"

// The feedback every exercise gives, and its look.
void SuonoEsatto();
void SuonoErrato();
void SuonaDecina();  // waits for the end
void SuonaUnita();   // waits for the end
uint32_t ColoreCasuale();
void MostraInformazioni();
// Turns "a".."z" into "A".."Z" in place, and returns the code.
termini::Intero LetteraMaiuscola(termini::Intero& codice);
// Asks whether to leave the program, and ends it on Yes.
void ChiediUscita();
