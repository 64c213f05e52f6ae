#pragma once

// The screens of the number-ten page.
#include "exercises/ten/DieciScritti.h"
#include "exercises/ten/Form00.h"
#include "exercises/ten/Form08.h"
#include "exercises/ten/SchedaParole.h"
#include "exercises/ten/SchedaTabellone.h"
