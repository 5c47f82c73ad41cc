// Whether projected points lie within the fitting tolerance of the cubic
// interpolated through some of them, and which of them lies worst.
#ifndef GR_CHECK_PROJECTED_CURVE_H
#define GR_CHECK_PROJECTED_CURVE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting. pzCurve interpolates the
// nPass pass points in order, pass point i at knot 3 + i (gr_mcCrNbCv);
// piPassIndex holds, increasing, the index of each pass point among the n
// projected points. With iCoincident set, a projected point within the
// underflow tolerance of the next pass point is measured there. Sets
// *piAccepted to 1 when the largest distance is at most the fitting
// tolerance, else 0 and *piWorst to the farthest point (left alone when
// accepted). The calling thread's tolerances are set from adTol and put
// back. 0; 1 "NULL pointer"; 2 "nfSetTol"; 11 "ac_GetNbcStartParam"; 21
// "nwCvPrp1"; 22 to 25 knot read or evaluation at a pass point; 26
// "nwCvPrp0"; 27 "Internal error" (no projected points).
int gr_CheckProjectedCurve(const double adTol[3], int32_t n, const double* adPoints, int32_t iCoincident,
                           NW_CURVE* pzCurve, int32_t nPass, const double* adPass, const int32_t* piPassIndex,
                           int32_t* piAccepted, int32_t* piWorst);

#endif
