// Clamping of parameters into a surface's parameter range.
#ifndef UV_ADJUST_PARAM_BY_SURF_PARAM_RANGE_H
#define UV_ADJUST_PARAM_BY_SURF_PARAM_RANGE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// u into [uknot[uord - 1], uknot[ucpnt]], v likewise; a null u or v is
// skipped. 1 for a null surface, else 0.
int uvAdjustParamBySurfParamRange(NF_SURFACE* pzSurface, double* pdU, double* pdV);

} // extern "C"

#endif
