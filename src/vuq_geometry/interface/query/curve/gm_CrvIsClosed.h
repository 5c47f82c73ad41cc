// Whether the ends of a curve meet.
#ifndef GM_CRV_IS_CLOSED_H
#define GM_CRV_IS_CLOSED_H

#include "nurbs/zb/zb_types.h"

// *piClosed -1 first, then 1 when the end points lie closer than model
// tolerance 0 of the current model, else 0. 0; 1 "NULL pointer"; 2 the
// calculation tolerances; 3 the model tolerance; 4 the parameter range;
// 5, 6 the start, end point.
int gm_CrvIsClosed(NW_CURVE* pzCurve, int* piClosed);

#endif
