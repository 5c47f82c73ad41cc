/*
 * Answers from the curve's own rational flag and scans the weights only while that flag is
 * negative, so a curve already decided costs no scan.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ap/ap_flags.h"

int gm_CheckNbcRational(double dTol, const NW_CURVE* pzCurve, int* piFlag)
{
    static const char* const NAME = "gm_CheckNbcRational";
    if (pzCurve == nullptr || piFlag == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iFlag = -1;
    if (ac_GetNbcRational(pzCurve, &iFlag) != 0)
        return ax_Fail(NAME, 2, "ac_GetNbcRational");
    // A decided flag skips this call, and dTol then has no influence.
    if (iFlag < 0 && ap_CheckRatCrv(dTol, pzCurve, &iFlag) != 0)
        return ax_Fail(NAME, 3, "ap_CheckRatCrv");
    *piFlag = iFlag != 0 ? 1 : 0;
    return 0;
}
