// A surface record re-parameterised to the range 0 to 1 in u and v, in
// place, under the current model's calculation tolerances.
#ifndef AC_SET_NBF_DATA_H
#define AC_SET_NBF_DATA_H

#include "nurbs/zb/zb_types.h"

// 2 without tolerances, 3 when gr_NormalizeSurface fails (also for a null
// surface); both records carry the callee's code.
int ax_NormalizeSurface(NF_SURFACE* pzSurface);

#endif
