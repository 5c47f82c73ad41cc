/*
 * Both entries resolve by argument list to an overload of gr_AreCompletelySameNbc and return its
 * code as it comes; no model tolerance is read first, since dTol and adTol come from the caller.
 */
#include "vuq_geometry/check/routine_entry/ax_AreCompletelySameNbc.h"

#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"

int ax_AreCompletelySameNbc(double dTol, const NW_CURVE* pzCurve1, const NW_CURVE* pzCurve2, int32_t* piSame)
{
    return gr_AreCompletelySameNbc(dTol, pzCurve1, pzCurve2, piSame);
}

int ax_AreCompletelySameNbc2(const double adTol[3], double dTol, int32_t bAllowReversed, const NW_CURVE* pzCurve1,
                             const NW_CURVE* pzCurve2, int32_t* piSame, int32_t* piDir)
{
    return gr_AreCompletelySameNbc(adTol, dTol, bAllowReversed, pzCurve1, pzCurve2, piSame, piDir);
}
