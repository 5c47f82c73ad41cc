#include "vuq_geometry/check/gm_IsBezierCrv.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <cstdint>

int gm_IsBezierCrv2(const double adTol[3], int bCheckKnots, const NW_CURVE* pzCurve, int* pbBezier)
{
    static const char* const acName = "gm_IsBezierCrv2";
    if (pbBezier == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbBezier = 1;
    int iType = 0;
    if (const int rc = ac_GetNbcType(pzCurve, &iType))
        return ax_Fail(acName, rc, "ac_GetNbcType");
    if (bCheckKnots == 0 && iType != 0 && iType != -1) {
        *pbBezier = 0;
        return 0;
    }
    int32_t iOrder = 0, nCpt = 0, nKnot = 0;
    if (const int rc = nwGetInt(pzCurve, &iOrder, &nCpt, &nKnot))
        return ax_Fail(acName, rc, "nwGetInt");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int32_t i = 0; i < nKnot;) {
        double t = 0.0;
        if (const int rc = ac_GetNbcKnot(pzCurve, i, &t))
            return ax_Fail(acName, rc, "ac_GetNbcKnot");
        int32_t nMult = 0;
        if (const int rc = nwSchMnt(&zTol, t, pzCurve, &nMult))
            return ax_Fail(acName, rc, "nwSchMnt");
        if (nMult < iOrder - 1) {
            *pbBezier = 0;
            return 0;
        }
        i += nMult > 0 ? nMult : 1;
    }
    return 0;
}

int gm_IsBezierCrv(const double adTol[3], const NW_CURVE* pzCurve, int* pbBezier)
{
    return gm_IsBezierCrv2(adTol, 0, pzCurve, pbBezier);
}
