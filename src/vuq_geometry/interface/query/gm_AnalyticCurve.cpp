/*
 * Moves curves between NURBS and analytic form: an analytic form is recognised in a NURBS curve
 * and stored on it, or a NURBS curve is built from a given form; the radii of circles and ellipses
 * can also be tested against a range. The functions do not call one another. They share the error
 * helper, which records a failure and hands its code back, so 0 means success throughout.
 */
#include "vuq_geometry/interface/query/gm_AnalyticCurve.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_tolerance.h"

namespace {

int st_Fail(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

const int AX_TOL_SMALLEST_RADIUS = 2;

} // namespace

int gm_AttachAnalyticCurve(const double adTol[3], NW_CURVE* pzCurve)
{
    static const char* const acName = "gm_AttachAnalyticCurve";
    if (adTol == nullptr || pzCurve == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int iId = 0;
    void* pForm = nullptr;
    // A curve whose type is already above 0 accepts only that type: one marked as a circle is
    // refused when a line is recognised. A form may exist by then, so it is freed on this path
    // too.
    if (nwApNbAn(&zTol, zTol.fittol, pzCurve, &iId, &pForm) != 0 || iId <= 0 ||
        (pzCurve->type > 0 && iId != pzCurve->type)) {
        nwFreGeo(&pForm);
        return st_Fail(acName, 2, "no analytic form");
    }
    // The type is set before the form is stored. pForm is freed here only when one of the two
    // steps fails, not after success.
    if (ac_SetNbcType(pzCurve, iId) != 0 || ac_UpdateNbcAnalytic(pzCurve, pForm) != 0) {
        nwFreGeo(&pForm);
        return st_Fail(acName, 2, "ac_UpdateNbcAnalytic");
    }
    return 0;
}

int gm_nwCvAnalNb(const double adTol[3], const void* pForm, NW_CURVE** ppzCurve)
{
    static const char* const acName = "gm_nwCvAnalNb";
    if (adTol == nullptr || pForm == nullptr || ppzCurve == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    int iType = -1;
    // The polyline is refused by name, in addition to the types outside the range from line to
    // hyperbola.
    if (ac_GetCvGeomType(pForm, &iType) != 0 || iType < NW_TYPE_LINE || iType > NW_TYPE_HYPERBOLA ||
        iType == NW_TYPE_POLYLINE)
        return st_Fail(acName, 21, "invalid analytic type");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwCvAnalNb(&zTol, zTol.pnttol, pForm, ppzCurve) != 0)
        return st_Fail(acName, 21, "nwCvAnalNb");
    return 0;
}

int gm_CnvCircleToNURB(const NW_CIRCLE* pzCircle, NW_CURVE** ppzCurve)
{
    static const char* const acName = "gm_CnvCircleToNURB";
    if (pzCircle == nullptr || ppzCurve == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    // There is no tolerance argument, so the values reported by nfGetTol are used: the pair holds
    // point coincidence and underflow, dFit the fitting tolerance.
    double adPair[2] = {0.0, 0.0}, dFit = 0.0;
    nfGetTol(adPair, &dFit);
    const ZB_TOL zTol{adPair[0], adPair[1], dFit};
    if (nwCircleToNURB(&zTol, zTol.pnttol, pzCircle, ppzCurve) != 0)
        return st_Fail(acName, 2, "nwCircleToNURB");
    return 0;
}

// Forms other than circle and ellipse are not measured: they leave *pbUnusable at 0 and return 0.
int gm_EvaluateAnalyticCurve(double dLimit, int iForm, const void* pForm, int* pbUnusable)
{
    static const char* const acName = "gm_EvaluateAnalyticCurve";
    if (pForm == nullptr || pbUnusable == nullptr)
        return st_Fail(acName, 1, "NULL pointer");
    *pbUnusable = 0;
    double dSmallest = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), AX_TOL_SMALLEST_RADIUS, &dSmallest) != 0)
        return st_Fail(acName, 1, "ax_GetTolByIndex");
    // Both bounds are themselves usable: with a smallest radius of 0.01 and a limit of 1000,
    // radius 0.01 passes and 0.009 does not. An ellipse is unusable as soon as one of its two
    // radii is.
    auto bad = [&](double r) { return r > dLimit || r < dSmallest; };
    double adO[3], adU[3], adV[3], dR1 = 0.0, dR2 = 0.0, dB = 0.0, dE = 0.0;
    if (iForm == NW_TYPE_CIRCLE) {
        if (nwGetCir(static_cast<const NW_CIRCLE*>(pForm), adO, adU, adV, &dR1, &dB, &dE) != 0)
            return st_Fail(acName, 1, "nwGetCir");
        *pbUnusable = bad(dR1) ? 1 : 0;
    } else if (iForm == NW_TYPE_ELLIPSE) {
        if (nwGetEll(static_cast<const NW_ELLIPSE*>(pForm), adO, adU, adV, &dR1, &dR2, &dB, &dE) != 0)
            return st_Fail(acName, 1, "nwGetEll");
        *pbUnusable = bad(dR1) || bad(dR2) ? 1 : 0;
    }
    return 0;
}
