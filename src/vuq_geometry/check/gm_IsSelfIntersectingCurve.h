// Whether a curve crosses or touches itself, and whether its control polygon
// turns back on itself: the kernel-interface bindings of the geometry
// routines, with the current model's tolerances.
#ifndef GM_IS_SELF_INTERSECTING_CURVE_H
#define GM_IS_SELF_INTERSECTING_CURVE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// d: the distance under which two places touch. *pn (required) counts the
// places; *ppdPairs (optional; (t_a, t_b) per place; ts_free) as the
// routine hands it out. The code of the tolerance read (logged "st_GetTol")
// or the routine's result.
int gm_IsSelfIntersectingCurve(NW_CURVE* pzCurve, double d, int32_t* pn, double** ppdPairs);
// bRecursive: cut one fold at a time instead of all at once.
int gm_IsSelfIntersectingCurve2(NW_CURVE* pzCurve, double d, int bRecursive, int32_t* pn, double** ppdPairs);
// dA, dB, bLocalResolution, bRecursive, nLimit: as the full routine takes them.
int gm_IsSelfIntersectingCurve3(NW_CURVE* pzCurve, double dA, double dB, int bLocalResolution, int bRecursive,
                                int32_t nLimit, int32_t* pn, double** ppdPairs);

// Control legs that turn back, with the model's calculation tolerances. The
// code of ax_GetTol (logged under the function's name) or the routine's.
int gm_IsNbcWithCptReversal(NW_CURVE* pzCurve, int* pbReversed);
int gm_IsNbcWithCptReversal2(NW_CURVE* pzCurve, int* pbReversed, int32_t* pnCount);

#endif
