/*
 * Samples an interpolated cubic between its points and measures how far each sample lies from two
 * surfaces. Each sample is projected onto both surfaces, starting from the previous foot, and the
 * larger distance goes to a McWorstSpan that gives the final verdict. When the two feet lie far
 * apart, the helpers in the unnamed namespace test whether the surfaces merely touch along their
 * boundaries, which ends the check at once with -2. A caller can insert a point at the returned
 * parameter, rebuild the curve and check again.
 */
#include "vuq_intersect/recalculation/mcChkIte.h"

#include "vuq_intersect/recalculation/mc_WorstSpan.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>

namespace {

// The side (1 u min, 2 u max, 3 v min, 4 v max) whose boundary curve passes
// through the foot, or 0. iStatus is the side the projection ended on.
int st_TouchingSide(const double adTol[3], NF_SURFACE* pz, const double adFoot[3], double u, double v, int iStatus,
                    int* piSide)
{
    const char* const acName = "st_AreTouchingSurfacesAtIntPoint";
    *piSide = 0;
    // A projection that ended on a side already answers the question, so the boundary search below
    // is skipped.
    if (iStatus >= 1 && iStatus <= 4) {
        *piSide = iStatus;
        return 0;
    }
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 11, "gm_GetSurfParamRange");
    // Only sides within 1% of the parameter range are worth a curve projection. On a u range of 0
    // to 10 the margin is 0.1, so u = 9.95 tries side 2 and u = 9.8 does not.
    const double du = 0.01 * (u1 - u0), dv = 0.01 * (v1 - v0);
    const bool abNear[4] = {u - u0 <= du, u1 - u <= du, v - v0 <= dv, v1 - v <= dv};
    // Near a corner two sides can qualify; the lower number is tried first and wins if its curve
    // passes within the coincidence tolerance.
    for (int iSide = 1; iSide <= 4; ++iSide) {
        if (!abNear[iSide - 1])
            continue;
        NW_CURVE* pzBnd = nullptr;
        int bDegenerate = 0;
        if (ac_GetNbfBndCrv(pz, iSide, &pzBnd, &bDegenerate) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfBndCrv");
        // A degenerate boundary gives no usable curve to project onto, so it is never reported as
        // the touching side.
        if (bDegenerate)
            continue;
        // Boundaries 1 and 2 run along v, 3 and 4 along u.
        double t = 0.0, dDist = 0.0, adG[3];
        if (ax_cvprp1_2(adTol, adTol[2], adTol[0], pzBnd, adFoot, iSide <= 2 ? v : u, &t, adG, &dDist) != 0)
            return ax_Fail(acName, 15, "ax_cvprp1_2");
        if (dDist < adTol[0]) {
            *piSide = iSide;
            return 0;
        }
    }
    return 0;
}

// Gives the direction from the side into the surface: the derivative across that side, turned to
// point inward. Its length is not normalised, which is enough for the angle test that uses it.
// iSide must be 1 to 4; the caller has already left when no side was found.
int st_InwardDirection(const double adTol[3], NF_SURFACE* pz, double u, double v, int iSide, double adIn[3])
{
    const char* const acName = "st_AreTouchingSurfacesAtIntPoint";
    double adP[3], adSu[3], adSv[3];
    if (ax_sfvect(adTol, 1, u, v, pz, adP, adSu, adSv) != 0)
        return ax_Fail(acName, 21, "ax_sfvect");
    const double* adD = iSide <= 2 ? adSu : adSv;
    double dSign = 0.0;
    switch (iSide) {
    case 1:
    case 3:
        // At a minimum side, growing u or v leads into the surface, so the derivative is kept; at
        // a maximum side it leads out and is reversed.
        dSign = 1.0;
        break;
    case 2:
    case 4:
        dSign = -1.0;
        break;
    default:
        return ax_Fail(acName, 22, "internal error");
    }
    for (int c = 0; c < 3; ++c)
        adIn[c] = dSign * adD[c];
    return 0;
}

// Two surfaces that only meet along a common boundary and run away from
// each other there: no point between them closes the gap, so refining the
// curve would never end.
int st_AreTouchingSurfacesAtIntPoint(const double adTol[3], const double adPoint[3], NF_SURFACE* pzSurf1,
                                     const double adFoot1[3], const double adUv1[2], int iStatus1,
                                     NF_SURFACE* pzSurf2, const double adFoot2[3], const double adUv2[2],
                                     int iStatus2, int* pbTouching)
{
    const char* const acName = "st_AreTouchingSurfacesAtIntPoint";
    if (pbTouching == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbTouching = 0;
    const double fit = adTol[2], und = adTol[1];
    // Stricter than the caller's gate of 2.0 fit: with fit = 0.01, feet 0.022 apart reach this
    // test but are not taken as touching, while feet 0.03 apart go on. The cheap distance and
    // angle tests come before the boundary projections.
    if (hx::Dist(adFoot1, adFoot2) < 2.5 * fit)
        return 0;
    const double adA[3] = {adFoot1[0] - adPoint[0], adFoot1[1] - adPoint[1], adFoot1[2] - adPoint[2]};
    const double adB[3] = {adFoot2[0] - adPoint[0], adFoot2[1] - adPoint[1], adFoot2[2] - adPoint[2]};
    // The point has to lie roughly between the feet: seen from it, they must be at least 135
    // degrees apart.
    if (hxVecAng(und, adA, adB) < 0.75 * M_PI)
        return 0;
    int iSide1 = 0, iSide2 = 0;
    if (const int iRc = st_TouchingSide(adTol, pzSurf1, adFoot1, adUv1[0], adUv1[1], iStatus1, &iSide1))
        return iRc;
    if (iSide1 == 0)
        return 0;
    if (const int iRc = st_TouchingSide(adTol, pzSurf2, adFoot2, adUv2[0], adUv2[1], iStatus2, &iSide2))
        return iRc;
    if (iSide2 == 0)
        return 0;
    double adIn1[3], adIn2[3];
    if (const int iRc = st_InwardDirection(adTol, pzSurf1, adUv1[0], adUv1[1], iSide1, adIn1))
        return iRc;
    if (const int iRc = st_InwardDirection(adTol, pzSurf2, adUv2[0], adUv2[1], iSide2, adIn2))
        return iRc;
    *pbTouching = hxVecAng(und, adIn1, adIn2) >= 0.75 * M_PI ? 1 : 0;
    return 0;
}

} // namespace

// Visits the unflagged spans in order and keeps one worst deviation over all of them. The outputs
// are written only together with -1, so a caller must not read them after any other return.
int mcChkIte2(const double adTol[3], int nKnot, const double* adKnots, const double* adParams,
              const double* adUvPairs, const int* aiSpanFlags, NW_CURVE* pzCurve, NF_SURFACE* pzSurf1,
              NF_SURFACE* pzSurf2, const double* adRefUv1, const double* adRefUv2, int* piWorstSpan,
              double* pdSplitParam)
{
    const char* const acName = "mcChkIte2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Eight knots are the least a clamped cubic can have: two points, one span.
        if (piWorstSpan == nullptr || pdSplitParam == nullptr || adTol == nullptr || adKnots == nullptr ||
            adParams == nullptr || adUvPairs == nullptr || aiSpanFlags == nullptr || pzCurve == nullptr ||
            pzSurf1 == nullptr || pzSurf2 == nullptr || nKnot < 8)
            return ax_Fail(acName, 1, "null input");
        const double fit = adTol[2], und = adTol[1];
        // A failed preparation does not stop the check; it is logged and the sampling goes on with
        // the surface as it is.
        if (ac_PrepareNbfPolynomial(pzSurf1) != 0)
            ax_Warn(acName, 2, "ac_PrepareNbfPolynomial");
        if (ac_PrepareNbfPolynomial(pzSurf2) != 0)
            ax_Warn(acName, 2, "ac_PrepareNbfPolynomial");
        double adP[3];
        if (ax_gtptvc(adTol, 0, 0.0, pzCurve, adP, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_gtptvc");
        // No result is asked for, so only success counts: the curve's start must project onto the
        // surface. A reference (u, v) makes this test unnecessary; its values are not read here.
        if (adRefUv1 == nullptr && ax_stptos(pzSurf1, adP, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "ax_stptos");
        if (adRefUv2 == nullptr && ax_stptos(pzSurf2, adP, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 13, "ax_stptos");

        GM_SFPRP_REFERENCE zRef1, zRef2;
        int bWarm1 = 0, bWarm2 = 0;
        McWorstSpan zWorst;
        // Knot k opens the span from point k - 3 to the next. With 4 points there are 10 knots, k
        // runs from 3 to 5 and iSpan from 0 to 2, so iSpan + 1 stays a valid point index.
        for (int k = 3; k <= nKnot - 5; ++k) {
            const int iSpan = k - 3;
            if (aiSpanFlags[iSpan] == 1)
                continue;
            // Each span restarts from the stored (u, v) of its first point, so a projection that
            // drifted in one span does not seed the next.
            double u1 = adUvPairs[4 * iSpan], v1 = adUvPairs[4 * iSpan + 1];
            double u2 = adUvPairs[4 * iSpan + 2], v2 = adUvPairs[4 * iSpan + 3];
            const double a = adKnots[k], h = adKnots[k + 1] - adKnots[k];
            for (int i = 1; i <= MC_CHK_SAMPLES; ++i) {
                // The step is an eighth of the span, which leaves out both ends, where the curve
                // passes through the given points. A span from 0.2 to 0.6 is sampled at 0.25, 0.30
                // and so on up to 0.55.
                const double t = a + h * i / (MC_CHK_SAMPLES + 1.0);
                double adC[3], adF1[3], adF2[3], d1 = 0.0, d2 = 0.0, uN = 0.0, vN = 0.0;
                int iSt1 = 0, iSt2 = 0;
                if (ax_gtptvc(adTol, 0, t, pzCurve, adC, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 21, "ax_gtptvc");
                if (gm_SfPrp1_2(pzSurf1, adC, u1, v1, bWarm1, &zRef1, adF1, &uN, &vN, &d1, &iSt1, nullptr,
                                &zRef1) != 0)
                    return ax_Fail(acName, 22, "gm_SfPrp1_2");
                // From now on zRef1 holds the data of an earlier projection and may be passed in
                // as a starting reference; it carries over from span to span.
                bWarm1 = 1;
                u1 = uN;
                v1 = vN;
                if (gm_SfPrp1_2(pzSurf2, adC, u2, v2, bWarm2, &zRef2, adF2, &uN, &vN, &d2, &iSt2, nullptr,
                                &zRef2) != 0)
                    return ax_Fail(acName, 23, "gm_SfPrp1_2");
                bWarm2 = 1;
                u2 = uN;
                v2 = vN;
                zWorst.Note(iSpan, std::max(d1, d2));
                // Feet this far apart cannot both lie closer than fit to the sample, since the two
                // distances add up to at least the gap.
                if (hx::Dist(adF1, adF2) >= 2.0 * fit) {
                    int bTouching = 0;
                    const double adUv1[2] = {u1, v1}, adUv2[2] = {u2, v2};
                    if (st_AreTouchingSurfacesAtIntPoint(adTol, adC, pzSurf1, adF1, adUv1, iSt1, pzSurf2, adF2,
                                                         adUv2, iSt2, &bTouching) != 0)
                        erClear();
                    else if (bTouching)
                        return -2;
                }
            }
        }
        // The split is halfway between adParams values, not between knots: parameters 0.2 and 0.6
        // give 0.4.
        return zWorst.Verdict(fit, und, adParams, piWorstSpan, pdSplitParam);
    });
}

int mcChkIte(const double adTol[3], int nKnot, const double* adKnots, const double* adParams,
             const double* adUvPairs, const int* aiSpanFlags, NW_CURVE* pzCurve, NF_SURFACE* pzSurf1,
             NF_SURFACE* pzSurf2, int* piWorstSpan, double* pdSplitParam)
{
    return mcChkIte2(adTol, nKnot, adKnots, adParams, adUvPairs, aiSpanFlags, pzCurve, pzSurf1, pzSurf2, nullptr,
                     nullptr, piWorstSpan, pdSplitParam);
}
