/*
 * Grows the parameter rectangle of a plane until it covers a set of curves, and builds a new
 * surface from it. The analytic plane form is read from the input surface, the curves are measured
 * against it, and the sides they pass are moved before the enlarged form is converted to NURBS.
 * The measured distance doesn't tilt or shift the plane.
 */
#include "vuq_heal/primitives/surface_fit/hl_ExtendPlaneByCurve.h"

#include "vuq_geometry/check/extension/gm_CalcDistCurveAndPlane.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

int hl_ExtendPlaneByCurve(const double adTol[3], double dFactor, NF_SURFACE* pzPlane, int nCurve,
                          NW_CURVE* const* apzCurve, NF_SURFACE** ppzOut, double* pdGap)
{
    static const char* const acName = "hl_ExtendPlaneByCurve";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (gm_AttachAnalyticSurface(adTol, pzPlane) != 0)
        return ax_Fail(acName, 1, "gm_AttachAnalyticSurface");
    NF_PLANE* pzForm = nullptr;
    if (ac_GetNbfPlane(pzPlane, &pzForm) != 0 || pzForm == nullptr)
        return ax_Fail(acName, 2, "ac_GetNbfPlane");
    double adOrigin[3], adU[3], adV[3], adN[3];
    double dUBgn = 0, dUEnd = 0, dVBgn = 0, dVEnd = 0;
    if (ac_GetPlaneAll(pzForm, adOrigin, adU, adV, adN, &dUBgn, &dUEnd, &dVBgn, &dVEnd) != 0)
        return ax_Fail(acName, 3, "ac_GetPlaneAll");
    int bPlanar = 0, bBelowU = 0, bBeyondU = 0, bBelowV = 0, bBeyondV = 0;
    double dBelowU = 0, dBeyondU = 0, dBelowV = 0, dBeyondV = 0, dDist = 0;
    if (gm_CalcDistCurveAndPlane(adTol, pzPlane, nCurve, apzCurve, &bPlanar, &bBelowU, &dBelowU, &bBeyondU,
                                 &dBeyondU, &bBelowV, &dBelowV, &bBeyondV, &dBeyondV, &dDist) != 0)
        return ax_Fail(acName, 11, "gm_CalcDistCurveAndPlane");
    // A factor below 1 would leave the curves outside. With x = 1 passed by 0.5, a factor of 1.5
    // moves that side to 1.75, and -1 counts as 1 and gives 1.5.
    const double f = std::max(dFactor, 1.0);
    if (bBelowU)
        dUBgn -= dBelowU * f;
    if (bBeyondU)
        dUEnd += dBeyondU * f;
    if (bBelowV)
        dVBgn -= dBelowV * f;
    if (bBeyondV)
        dVEnd += dBeyondV * f;
    const bool bMoved = bBelowU || bBeyondU || bBelowV || bBeyondV;
    // Curves off the plane also yield a new surface, even if no side moved.
    if ((bMoved || dDist >= adTol[2]) && ppzOut != nullptr) {
        NF_PLANE* pzNew = nullptr;
        if (ac_CreatePlane(adOrigin, adU, adV, adN, dUBgn, dUEnd, dVBgn, dVEnd, &pzNew) != 0)
            return ax_Fail(acName, 21, "ac_CreatePlane");
        const int iRc = gm_CnvPlaneToNURB(pzNew, ppzOut);
        // The analytic form is only an intermediate, so it is freed before the conversion's result
        // is looked at.
        nfFreGeo(reinterpret_cast<void**>(&pzNew));
        if (iRc != 0) {
            nfFreNbf(ppzOut);
            return ax_Fail(acName, 22, "gm_CnvPlaneToNURB");
        }
    }
    if (pdGap != nullptr)
        *pdGap = dDist;
    return 0;
}
