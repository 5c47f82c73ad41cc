/*
 * Replaces a curve of unknown type with the analytic curve the library recognises in it, handing
 * the result out only once it has proved close to the input. The recognised form passes a filter
 * on its kind and a size check, is converted to a NURBS curve, compared with the input at sample
 * points, then labelled with its type and rationality. One return code runs through these steps:
 * the first non-zero value skips the rest, so control still reaches the releases of the form and
 * the unfinished curve.
 */
#include "vuq_geometry/check/curve/gm_CheckUnKnownCurve.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace {

const char* const NAME = "gm_CheckUnKnownCurve";

// Five points of the new curve, at k / 5 of its range, projected onto the
// input from the matching parameters. 0 with *pbApart, or 1 on a failure.
int st_CheckDistance(const double adTol[3], const NW_CURVE* pzInput, const NW_CURVE* pzNew, bool* pbApart)
{
    *pbApart = false;
    double si = 0.0, ei = 0.0, sn = 0.0, en = 0.0;
    if (gm_GetCurveParamRange(pzInput, &si, &ei) != 0 || gm_GetCurveParamRange(pzNew, &sn, &en) != 0)
        return 1;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int k = 0; k < 5; ++k) {
        const double tn = std::min(en, sn + k * (en - sn) / 5.0);
        // The two curves may be parametrised differently, so the same fraction of the input's
        // range only gives the projection a place to start. With the new curve on [0, 2] and the
        // input on [0, 10], k = 3 pairs 1.2 with 6. The min keeps rounding from stepping past the
        // end.
        const double ti = std::min(ei, si + k * (ei - si) / 5.0);
        double p[3], d = 0.0;
        if (nwGtPtVc(&zTol, 0, tn, pzNew, p, nullptr, nullptr) != 0 ||
            ax_cvprp1(adTol, adTol[2], pzInput, p, ti, nullptr, nullptr, &d) != 0)
            return 1;
        // One stray point settles the matter; a distance of exactly adTol[2] still passes.
        if (d > adTol[2]) {
            *pbApart = true;
            return 0;
        }
    }
    return 0;
}

} // namespace

int gm_CheckUnKnownCurve(const double adTol[3], const NW_CURVE* pzCurve, NW_CURVE** ppzCurve)
{
    if (ppzCurve == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzCurve = nullptr;
    int iType = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(NAME, 1, "ac_GetNbcType");
    if (iType != -1)
        return ax_Fail(NAME, 2, "the curve's type is not unknown");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int iId = 0;
    void* pForm = nullptr;
    if (nwApNbAn(&zTol, adTol[2], pzCurve, &iId, &pForm) != 0) {
        nwFreGeo(&pForm);
        return ax_Fail(NAME, 3, "nwApNbAn");
    }
    int iRc = 0;
    if (pForm == nullptr || iId == 0 || iId == -1)
        iRc = -1;
    else if (iId == NW_TYPE_PARABOLA || iId == NW_TYPE_HYPERBOLA)
        iRc = -2;
    int bUnusable = 0;
    if (iRc == 0 && gm_EvaluateAnalyticCurve(adTol[0] * 1e15 * 0.01, iId, pForm, &bUnusable) != 0)
        iRc = ax_Fail(NAME, 11, "gm_EvaluateAnalyticCurve");
    if (iRc == 0 && bUnusable != 0)
        iRc = -3;
    NW_CURVE* pzNew = nullptr;
    if (iRc == 0 && gm_nwCvAnalNb(adTol, pForm, &pzNew) != 0)
        iRc = ax_Fail(NAME, 4, "gm_nwCvAnalNb");
    // The form is needed only up to the conversion, so it goes here whether or not that succeeded.
    nwFreGeo(&pForm);
    bool bApart = false;
    if (iRc == 0 && st_CheckDistance(adTol, pzCurve, pzNew, &bApart) != 0)
        iRc = ax_Fail(NAME, 12, "st_CheckDistance");
    if (iRc == 0 && bApart)
        iRc = -4;
    if (iRc == 0 && ac_SetNbcType(pzNew, iId) != 0)
        iRc = ax_Fail(NAME, 5, "ac_SetNbcType");
    int bRational = 0;
    if (iRc == 0 && (gm_CheckNbcRational(adTol[1], pzNew, &bRational) != 0 || ac_SetNbcRational(pzNew, bRational) != 0))
        iRc = ax_Fail(NAME, 6, "gm_CheckNbcRational");
    // Negative answers and failures alike drop the new curve, and *ppzCurve keeps the null it got
    // on entry.
    if (iRc != 0) {
        nwFreNbs(&pzNew);
        return iRc;
    }
    *ppzCurve = pzNew;
    return 0;
}
