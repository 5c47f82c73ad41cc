/*
 * Hands everything to gr_CrvIsCircle; the return code and *piCircle are separate answers, and both
 * must be checked before the geometry is used.
 */
#include "vuq_geometry/check/routine_entry/gm_CrvIsCircle.h"

#include "gr_geometry/routines/intersection/gr_CurveShapeTests.h"

int gm_CrvIsCircle(const double adTol[3], const NW_CURVE* pzCurve, int32_t* piCircle, double adCentre[3],
                   double adU[3], double adV[3], double* pdRadius, double* pdEndAngle)
{
    return gr_CrvIsCircle(adTol, pzCurve, piCircle, adCentre, adU, adV, pdRadius, pdEndAngle);
}
