// The member hook of a one-to-many relation; it lives with its ring head.
#ifndef KXM_RUH_N_TO_1_H
#define KXM_RUH_N_TO_1_H

#include "mox_model/brep/KxmRUH1ToN.h"

#endif
