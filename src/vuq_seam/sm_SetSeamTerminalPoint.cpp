/*
 * Evaluates each seam curve at its start and end parameter and writes the two points into the seam
 * record itself. The walk stops at the first failure, so the records before it keep their new
 * points. An empty list gives 0.
 */
#include "vuq_seam/sm_SetSeamTerminalPoint.h"

#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"

int sm_SetSeamTerminalPoint(const double adTol[3], SM_SEAM_INFO_LIST* pzList)
{
    static const char* const NAME = "sm_SetSeamTerminalPoint";
    if (adTol == nullptr || pzList == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    for (SM_SEAM_INFO* p = pzList->pzFirst; p != nullptr; p = p->pzNext) {
        if (p->pzCurve == nullptr)
            return ax_Fail(NAME, 100, "argument is invalid !");
        double t0 = 0.0, t1 = 0.0;
        if (ac_GetNbcStartParam(p->pzCurve, &t0) != 0)
            return ax_Fail(NAME, 110, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(p->pzCurve, &t1) != 0)
            return ax_Fail(NAME, 120, "ac_GetNbcEndParam");
        // Written before the end point is tried, so a record can be left with only its start point
        // renewed.
        if (sm_CurvePoint(adTol, t0, p->pzCurve, p->adStartPoint) != 0)
            return ax_Fail(NAME, 130, "ax_gtptvc");
        if (sm_CurvePoint(adTol, t1, p->pzCurve, p->adEndPoint) != 0)
            return ax_Fail(NAME, 140, "ax_gtptvc");
    }
    return 0;
}
