// Points where a space curve meets a surface, in ascending curve parameter.
// Near a pole (a boundary collapsed to a point) the surface is trimmed back
// to where its iso-lines are long enough to search; the thin strip cut away
// is searched on its own, and only when the pole can be near the curve.
#ifndef IT_SRF_CRV_H
#define IT_SRF_CRV_H

#include <cstdint>

#include "nurbs/it/itIntPntArray.h"
#include "nurbs/it/itSrfCrvSegPair.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// pzTrimmed: the surface from itTrimNbfNearPole for the same pair, or null
// (then the trim is made and freed here). nMax < 0: all points; otherwise
// those of lowest parameter. *ppzPoints: a new block (free()). pzCache:
// from itInitializeSurfAllSegMMBoxForItSrfCrv for this surface, or null.
// Runs under the pair with fitting tolerance 50 pnttol. The plain form
// attaches cached data (polynomial forms, patch boxes) to the surface and
// the curve; undetermined pole flags are determined for the call and put
// back to -1.
int itSrfCrv(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, NF_SURFACE* pzTrimmed, NW_CURVE* pzCrv, int32_t nMax,
             int32_t* pnCount, IT_INT_PNT** ppzPoints, IT_SURF_ALL_SEG_MMBOX* pzCache);

int itInitializeSurfAllSegMMBoxForItSrfCrv(const NF_SURFACE* pzSrf, IT_SURF_ALL_SEG_MMBOX** ppzCache);
void itFreeSurfAllSegMMBoxForItSrfCrv(IT_SURF_ALL_SEG_MMBOX** ppzCache);

// The surface trimmed back from its pole in the first direction that has
// one (*piTrimmed 1, a new surface with knots in that direction on [0, 1]);
// *piTrimmed 0 and null when there is no pole or nothing is left.
int itTrimNbfNearPole(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int iUPole, int iVPole, int* piTrimmed,
                      NF_SURFACE** ppzTrimmed);

} // extern "C"

#endif
