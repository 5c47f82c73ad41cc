// Where two NURBS curves (or two parameter curves) meet, with the current
// model's tolerances and a geometry-routine context built from it, so the
// intersection runs under the process-wide intersection options as they
// stand when the call begins.
#ifndef GM_CHECK_INTERSECTION_OF_2_CURVES_H
#define GM_CHECK_INTERSECTION_OF_2_CURVES_H

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// dTol is both the intersection distance and the terminal tolerance;
// zFlags names the joined terminals. *pn pairs (tA, tB) in *ppdPairs
// (ts_calloc, the caller frees it with ts_free; null for none). The
// intersection routine's code; the code of a failed tolerance read
// (logged "st_GetTol"); 99 after an exception.
int gm_CheckIntersectionOf2Curves(double dTol, NW_CURVE* pzA, NW_CURVE* pzB, const ConnectionFlags& zFlags,
                                  int32_t* pn, double** ppdPairs);
// The two tolerances apart, and the local resolution of short joint spans.
int gm_CheckIntersectionOf2Curves2(double dTol1, double dTol2, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int32_t bLocalResolution, int32_t* pn,
                                   double** ppdPairs);
// Every argument of the intersection routine.
int gm_CheckIntersectionOf2Curves3(double dTol1, double dTol2, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int32_t bLocalResolution, int32_t iCull,
                                   int32_t* pn, double** ppdPairs);

#endif
