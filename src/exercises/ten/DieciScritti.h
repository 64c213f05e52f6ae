#pragma once

#include "exercises/add_sub/SchedaRigaOperazione.h"
#include "exercises/add_sub/SchedaRigaRisultato.h"

// Forma n.10 - numeri: an addition to ten with one addend open, typed.
class Form01 final : public SchedaRigaOperazione {
    Q_OBJECT
  public:
    explicit Form01(const InfoScheda& info);
};

// Sottrazioni: ten minus a number from 0 to 10, the difference typed.
class Form05 final : public SchedaRigaRisultato {
    Q_OBJECT
  public:
    explicit Form05(const InfoScheda& info);
};
