/*
 * Samples an interpolated cubic between its points and measures how far each sample lies from a
 * plane and from a surface. The plane distance is computed directly from origin and normal, while
 * the surface distance needs a projection seeded by the previous foot. The larger of the two goes
 * to a McWorstSpan, whose verdict says whether the curve is good, where to insert a point, or that
 * the worst span is too short to split.
 */
#include "vuq_intersect/recalculation/mcCkItPS.h"

#include "vuq_intersect/recalculation/mc_WorstSpan.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int mcCkItPS(const double adTol[3], int nKnot, const double* adKnots, const double* adParams, const double* adUvs,
             const int* aiSpanFlags, NW_CURVE* pzCurve, const NF_PLANE* pzPlane, NF_SURFACE* pzSurface,
             int* piWorstSpan, double* pdSplitParam)
{
    const char* const acName = "mcCkItPS";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (piWorstSpan == nullptr || pdSplitParam == nullptr || adTol == nullptr || adKnots == nullptr ||
            adParams == nullptr || adUvs == nullptr || aiSpanFlags == nullptr || pzCurve == nullptr ||
            pzSurface == nullptr || nKnot < 8)
            return ax_Fail(acName, 1, "NULL Input");
        double adO[3], adN[3];
        if (ac_GetPlaneOrigin(pzPlane, adO) != 0)
            return ax_Fail(acName, 2, "ac_GetPlaneOrigin");
        if (ac_GetPlaneVecN(pzPlane, adN) != 0)
            return ax_Fail(acName, 3, "ac_GetPlaneVecN");
        double adP[3];
        // The start of the curve is evaluated only for the projection test below, which must
        // succeed before any span is sampled.
        if (ax_gtptvc(adTol, 0, 0.0, pzCurve, adP, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_gtptvc");
        // Only logged on failure; the surface is then used without its prepared polynomials.
        if (ac_PrepareNbfPolynomial(pzSurface) != 0)
            ax_Warn(acName, 4, "ac_PrepareNbfPolynomial");
        if (ax_stptos(pzSurface, adP, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 12, "ax_stptos");
        GM_SFPRP_REFERENCE zRef;
        int bWarm = 0;
        McWorstSpan zWorst;
        // The first three knots and the last four open no span. For n points this leaves n - 1
        // spans, with iSpan running from 0 to n - 2.
        for (int k = 3; k <= nKnot - 5; ++k) {
            const int iSpan = k - 3;
            if (aiSpanFlags[iSpan] == 1)
                continue;
            // Restarts from the stored foot of the span's first point; within the span each foot
            // becomes the seed for the next sample.
            double u = adUvs[2 * iSpan], v = adUvs[2 * iSpan + 1];
            const double a = adKnots[k], h = adKnots[k + 1] - adKnots[k];
            for (int i = 1; i <= MC_CHK_SAMPLES; ++i) {
                double adC[3], adFoot[3], dPlane = 0.0, dSurf = 0.0, uN = u, vN = v;
                const double t = a + h * i / (MC_CHK_SAMPLES + 1.0);
                if (ax_gtptvc(adTol, 0, t, pzCurve, adC, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 21, "ax_gtptvc");
                if (gm_CalPlanePoint(adC, adO, adN, adFoot, &dPlane) != 0)
                    return ax_Fail(acName, 22, "gm_CalPlanePoint");
                // adFoot is overwritten here, which is harmless because only the distances dPlane
                // and dSurf are used. The first projection runs without a reference; later ones
                // pass in what the previous call left in zRef.
                if (gm_SfPrp1_2(pzSurface, adC, u, v, bWarm, &zRef, adFoot, &uN, &vN, &dSurf, nullptr, nullptr,
                                &zRef) != 0)
                    return ax_Fail(acName, 23, "gm_SfPrp1_2");
                bWarm = 1;
                u = uN;
                v = vN;
                // One span can be the worst because of either partner: distances of 0.002 to the
                // plane and 0.005 to the surface count as 0.005.
                zWorst.Note(iSpan, std::max(dPlane, dSurf));
            }
        }
        // With no span checked, or none beyond the fitting tolerance, this gives 0. A deviation
        // exactly equal to the tolerance still passes.
        return zWorst.Verdict(adTol[2], adTol[1], adParams, piWorstSpan, pdSplitParam);
    });
}
