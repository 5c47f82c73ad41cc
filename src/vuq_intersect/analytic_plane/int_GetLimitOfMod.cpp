#include "vuq_intersect/analytic_plane/int_GetLimitOfMod.h"

#include "vuq_env/environment/ax_GetLimitOfMod.h"

int int_GetLimitOfMod(double* pdLimit) { return ax_GetLimitOfMod(pdLimit); }
