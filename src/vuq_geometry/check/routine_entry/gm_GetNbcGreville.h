// One Greville abscissa of a curve.
#ifndef GM_GET_NBC_GREVILLE_H
#define GM_GET_NBC_GREVILLE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The mean of the order - 1 knots after knot iCpnt.
int gm_GetNbcGreville(const NW_CURVE* pzCurve, int32_t iCpnt, double* pdGreville);

#endif
