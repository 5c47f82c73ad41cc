/*
 * Tells which end, if either, a point found on a curve belongs to. The parameter picks the one end
 * worth looking at, and the distance to that end's point settles the answer, so at most one curve
 * evaluation is made.
 */
#include "vuq_seam/sm_CheckIntersectCurveTerminate.h"

#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

int sm_CheckIntersectCurveTerminate(const double adTol[3], double t, const double adPoint[3], const NW_CURVE* pzCurve,
                                    int* piEnd)
{
    static const char* const NAME = "sm_CheckIntersectCurveTerminate";
    if (adTol == nullptr || adPoint == nullptr || pzCurve == nullptr || piEnd == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    *piEnd = SM_END_NONE;
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &t0) != 0)
        return ax_Fail(NAME, 110, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(pzCurve, &t1) != 0)
        return ax_Fail(NAME, 120, "ac_GetNbcEndParam");
    const double tMid = 0.5 * (t0 + t1);
    double adEnd[3];
    // On a closed curve both end points coincide and distance cannot tell them apart, so t
    // chooses. With a range of 0 to 10, t = 5 is held against the start and t = 5.1 against the
    // end.
    if (t <= tMid) {
        if (sm_CurvePoint(adTol, t0, pzCurve, adEnd) != 0)
            return ax_Fail(NAME, 130, "nwGtPtVc");
        if (sm_Distance(adEnd, adPoint) < adTol[0])
            *piEnd = SM_END_START;
    } else {
        if (sm_CurvePoint(adTol, t1, pzCurve, adEnd) != 0)
            return ax_Fail(NAME, 140, "nwGtPtVc");
        if (sm_Distance(adEnd, adPoint) < adTol[0])
            *piEnd = SM_END_END;
    }
    return 0;
}
