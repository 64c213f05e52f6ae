/*
 * Registers the twenty-two addition and subtraction screens, Form50 to Form71, with the screen
 * registry, each under a name equal to its class name.
 */
#include "exercises/add_sub/AddSub.h"

#include "exercises/add_sub/Form71.h"
#include "exercises/add_sub/SchedaRigaOperazione.h"
#include "exercises/add_sub/SchedaRigaRisultato.h"
#include "platform/Schermi.h"

namespace {

// Registers under nome a factory that returns a newly built T on every call.
template <class T>
void Registra(const char* nome) {
    schermi::registra(QString::fromLatin1(nome), [] { return new T; });
}

}  // namespace

void RegistraAddSub() {
    Registra<Form50>("Form50");
    Registra<Form51>("Form51");
    Registra<Form52>("Form52");
    Registra<Form53>("Form53");
    Registra<Form54>("Form54");
    Registra<Form55>("Form55");
    Registra<Form56>("Form56");
    Registra<Form57>("Form57");
    Registra<Form58>("Form58");
    Registra<Form59>("Form59");
    Registra<Form60>("Form60");
    Registra<Form61>("Form61");
    Registra<Form62>("Form62");
    Registra<Form63>("Form63");
    Registra<Form64>("Form64");
    Registra<Form65>("Form65");
    Registra<Form66>("Form66");
    Registra<Form67>("Form67");
    Registra<Form68>("Form68");
    Registra<Form69>("Form69");
    Registra<Form70>("Form70");
    Registra<Form71>("Form71");
}
