/*
 * Rebuilds the intersection curve of a plane and a spline surface from an old curve near both. The
 * old curve is sampled at its distinct knots, the samples are moved onto plane and surface in
 * order, each starting from the (u, v) the last one ended with, and a cubic is laid through them
 * with the old end directions. mcCkItPS then checks the cubic between the points; where it strays,
 * a point is added from the old curve and the cubic is built again. st_PsPoints holds what the
 * passes share.
 */
#include "vuq_intersect/recalculation/int_ReCalcIntPlaneSpl.h"

#include "vuq_intersect/recalculation/int_RecalcCubic.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_geometry/check/gm_SetReferencePointUV.h"
#include "vuq_geometry/check/mcItPtPS.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_intersect/recalculation/mcCkItPS.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Bounds the number of cubics built. A pass that fails the check adds one point, so the loop
// cannot refine a span for ever; running out gives -1.
constexpr int INT_PS_MAX_PASSES = 50;

// Parallel arrays with 3, 1, 2 and 1 entries per point, so an insertion has to touch all four.
// aiFlag[i] belongs to the span from point i to i + 1. adKnot covers the whole set and is stale
// after an insertion until st_Knots runs.
struct st_PsPoints {
    std::vector<double> adP, adT, adUv, adKnot;
    std::vector<int> aiFlag;
    int Count() const { return static_cast<int>(adT.size()); }
    const double* P(int i) const { return &adP[3 * i]; }
};

// Chord-length knots of the points; -1 when two of them coincide.
int st_Knots(double dCoin, st_PsPoints* pz)
{
    return int_ChordKnots(pz->adP.data(), pz->Count(), dCoin, false, &pz->adKnot) ? 0 : -1;
}

// The point iteration onto plane and surface, once more from a fresh
// projection when the first run does not settle. 0, -1, or 100 c + step.
int st_Iterate(const double adTol[3], double dModLimit, const double adC[3], const NF_PLANE* pzPlane,
               NF_SURFACE* pzSurface, bool bRetry, double adUv[2], double adOut[3])
{
    int iRc = mcItPtPS2(adTol, dModLimit, adC, pzPlane, pzSurface, adUv, adOut);
    if (iRc == 1 && bRetry) {
        // Drops the errors of the first run, which would otherwise stay on the stack after a
        // successful second one. The projection then replaces the (u, v) the failed run may have
        // spoilt.
        erClear();
        if (const int iPrp = ax_stptos(pzSurface, adC, nullptr, &adUv[0], &adUv[1], nullptr))
            return 100 * iPrp + 15;
        iRc = mcItPtPS2(adTol, dModLimit, adC, pzPlane, pzSurface, adUv, adOut);
    }
    if (iRc == 1)
        return -1;
    return iRc == 0 ? 0 : 100 * iRc + 12;
}

} // namespace

int int_ReCalcIntPlaneSpl2(const double adTol[3], double dModLimit, NW_CURVE* pzOld, const double* adRefUv,
                           const NF_PLANE* pzPlane, NF_SURFACE* pzSurface, NW_CURVE** ppzNew)
{
    return KXU_GUARD_RC("int_ReCalcIntPlaneSpl2", 99, [&]() -> int {
        // Nulled before the arguments are checked, so a refusal for another null argument also
        // leaves the slot null.
        if (ppzNew != nullptr)
            *ppzNew = nullptr;
        if (adTol == nullptr || pzOld == nullptr || pzPlane == nullptr || pzSurface == nullptr || ppzNew == nullptr)
            return 1;
        const double coin = adTol[0], und = adTol[1];
        // 1. Sample parameters: the distinct knots over the range.
        int iOrder = 0, nCpnt = 0;
        if (const int iRc = ac_GetNbcOrder(pzOld, &iOrder))
            return 100 * iRc + 3;
        if (const int iRc = ac_GetNbcNumCpt(pzOld, &nCpnt))
            return 100 * iRc + 4;
        if (pzOld->knot == nullptr || iOrder < 2 || nCpnt < iOrder)
            return 100 * 1 + 10;
        const double t1 = pzOld->knot[nCpnt];
        std::vector<double> vT;
        // The curve's range runs from knot[iOrder - 1] to knot[nCpnt]. A cubic with 5 control
        // points and knots 0 0 0 0 0.5 1 1 1 1 is read at k = 3 to 5 and gives the samples 0, 0.5
        // and 1.
        for (int k = iOrder - 1; k <= nCpnt; ++k)
            if (vT.empty() || pzOld->knot[k] - vT.back() > 1e-8)
                vT.push_back(pzOld->knot[k]);
        if (vT.size() < 2)
            vT.push_back(t1);
        // A last knot within 1e-8 of the one before was skipped above; this puts the final sample
        // back on the exact end.
        vT.back() = t1;
        // 3. Start point and its (u, v).
        double adC[3], adT0[3], adT1[3];
        if (const int iRc = nwCvVect(pzOld, vT.front(), 1, adC, adT0))
            return 100 * iRc + 11;
        double adUv[2];
        if (adRefUv != nullptr) {
            adUv[0] = adRefUv[0];
            adUv[1] = adRefUv[1];
        } else if (const int iRc = gm_SetReferencePointUV(adTol, adTol[2], adC, adT0, pzSurface, nullptr, adUv)) {
            return 100 * iRc + 17;
        }
        // 4. Every sample onto plane and surface, each from the last (u, v).
        st_PsPoints z;
        for (size_t j = 0; j < vT.size(); ++j) {
            if (j > 0) {
                // The tangent is asked for at the last sample. There are at least two samples, so
                // adT1 is filled by the time the loop ends.
                if (const int iRc = nwCvVect(pzOld, vT[j], j + 1 == vT.size() ? 1 : 0, adC, adT1))
                    return 100 * iRc + 11;
            }
            double adP[3];
            // The start gets no second run: if it does not settle from the start (u, v), the
            // answer is -1.
            if (const int iRc = st_Iterate(adTol, dModLimit, adC, pzPlane, pzSurface, j > 0, adUv, adP))
                return iRc;
            z.adP.insert(z.adP.end(), adP, adP + 3);
            z.adUv.insert(z.adUv.end(), adUv, adUv + 2);
            z.adT.push_back(vT[j]);
            z.aiFlag.push_back(0);
        }
        // 5. and 6. Knots and end derivatives.
        if (st_Knots(coin, &z) != 0)
            return -1;
        double adU0[3], adU1[3];
        if (hxVecNrm(und, adT0, adU0) <= und || hxVecNrm(und, adT1, adU1) <= und)
            return 16;
        struct CurveFree {
            void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
        };
        std::unique_ptr<NW_CURVE, CurveFree> pCurve;
        for (int iPass = 0; iPass < INT_PS_MAX_PASSES; ++iPass) {
            const int n = z.Count();
            double adD0[3], adD1[3];
            // Worked out anew in each pass, because an inserted point can become the neighbour of
            // an end.
            int_EndDerivatives(z.adP.data(), n, adU0, adU1, adD0, adD1);
            // 7. The cubic with its end derivatives.
            NW_CURVE* pz = nullptr;
            if (const int iRc = int_CubicThroughPoints(n, z.adKnot.data(), z.adP.data(), adD0, adD1, &pz))
                return iRc;
            pCurve.reset(pz);
            int iSpan = -1;
            double t = 0.0;
            // A cubic through n points with two end derivatives has n + 2 control points and so n
            // + 6 knots: 5 points give 11.
            const int iChk = mcCkItPS(adTol, n + 6, z.adKnot.data(), z.adT.data(), z.adUv.data(), z.aiFlag.data(),
                                      pCurve.get(), pzPlane, pzSurface, &iSpan, &t);
            if (iChk == 0 || iChk == -2) {
                *ppzNew = pCurve.release();
                return iChk;
            }
            if (iChk != -1)
                return 100 * iChk + 5;
            // 9. A point after the worst span.
            if (const int iRc = nwCvVect(pzOld, t, 0, adC, nullptr))
                return 100 * (100 * iRc + 11) + 9;
            double adUvNew[2] = {z.adUv[2 * iSpan], z.adUv[2 * iSpan + 1]}, adP[3];
            if (const int iRc = st_Iterate(adTol, dModLimit, adC, pzPlane, pzSurface, true, adUvNew, adP))
                return iRc < 0 ? -1 : 100 * iRc + 9;
            const int j = iSpan + 1;
            z.adP.insert(z.adP.begin() + 3 * j, adP, adP + 3);
            z.adUv.insert(z.adUv.begin() + 2 * j, adUvNew, adUvNew + 2);
            z.adT.insert(z.adT.begin() + j, t);
            z.aiFlag.insert(z.aiFlag.begin() + j, 0);
            // The split span and its new right half are both open to the check again; the
            // distances below may close either.
            z.aiFlag[iSpan] = 0;
            const double dL = hx::Dist(adP, z.P(iSpan)), dR = hx::Dist(adP, z.P(j + 1));
            // Tested before the fitting tolerance, as coinciding points allow no knots. A half
            // merely shorter than fitting is kept and flagged.
            if (dL < coin || dR < coin)
                return -1;
            if (dL < adTol[2])
                z.aiFlag[iSpan] = 1;
            if (dR < adTol[2])
                z.aiFlag[j] = 1;
            if (st_Knots(coin, &z) != 0)
                return -1;
        }
        return -1;
    });
}

int int_ReCalcIntPlaneSpl(const double adTol[3], NW_CURVE* pzOld, const double* adRefUv, const NF_PLANE* pzPlane,
                          NF_SURFACE* pzSurface, NW_CURVE** ppzNew)
{
    return int_ReCalcIntPlaneSpl2(adTol, -1.0, pzOld, adRefUv, pzPlane, pzSurface, ppzNew);
}
