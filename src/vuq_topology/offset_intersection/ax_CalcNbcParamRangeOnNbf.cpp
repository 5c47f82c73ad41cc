/*
 * Finds the stretch of a curve lying over a surface by sampling the curve, projecting each sample
 * and refining the ends of the first inside run. Each sample keeps the (u, v) of its foot, which
 * the refinement uses to tell which border was crossed and to start its own projections. The
 * coarse pass stops at the first outside sample after the run, so whatever follows is not looked
 * at.
 */
#include "vuq_topology/offset_intersection/ax_CalcNbcParamRangeOnNbf.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A curve parameter with the (u, v) of that point's foot on the surface. The refinement
// interpolates the two together, so they must belong to the same point.
struct Sample {
    double t;
    double adUv[2];
};

// Whether the curve point at dParam lies past the surface's boundary; its
// foot's (u, v) goes to adUvResult (may be null).
bool st_IsNbcParamOutOfNbf(const double adTole[3], double dTol, NW_CURVE* pzNbc, double dParam, NF_SURFACE* pzNbf,
                           const double* adUvGuess, double* adUvResult)
{
    return KxuLogRethrow("st_IsNbcParamOutOfNbf", __FILE__, __LINE__, [&] {
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        double P[3];
        if (nwGtPtVc(&zTol, 0, dParam, pzNbc, P, nullptr, nullptr) != 0)
            AX_RAISE("nwGtPtVc");
        double F[3] = {0, 0, 0}, u = 0.0, v = 0.0, d = 0.0;
        int iStatus = 0;
        // With a guess the projection starts from it; without one the surface is searched with no
        // start value, and there only a positive code counts as failure.
        if (adUvGuess != nullptr) {
            if (gm_SfPrp1(pzNbf, P, adUvGuess[0], adUvGuess[1], F, &u, &v, &d, &iStatus) != 0)
                AX_RAISE("gm_SfPrp1");
        } else if (nfSfPrp0(pzNbf, P, F, &u, &v, &d, &iStatus) > 0) {
            AX_RAISE("nfSfPrp0");
        }
        if (adUvResult != nullptr)
            adUvResult[0] = u, adUvResult[1] = v;
        // The part across the normal cannot be longer than the whole offset, so a point this close
        // is inside and needs no normal.
        if (d < dTol)
            return false;
        const double adUv[2] = {u, v};
        double S[3], Su[3], Sv[3], N[3];
        if (gm_GetVectorsOnSrf(adTole, pzNbf, adUv, S, Su, Sv, N) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        double Nu[3];
        if (hxVecUnt(adTole[1], N, Nu) != 0)
            AX_RAISE("hxVecUnt");
        // Taking the normal part out of the offset leaves A, the sideways part. Over a square in z
        // = 0 with x up to 10, the point (9, 5, 3) has W = (0, 0, 3) and A = 0, so it is inside;
        // (11, 5, 0) has W = (1, 0, 0) and A of length 1, so it is outside.
        double W[3], A[3];
        hx::Sub(P, F, W);
        hx::AddScaled(W, -hx::Dot(W, Nu), Nu, A);
        return hx::Len(A) >= dTol;
    });
}

// The parameter between an inside and an outside sample where the curve
// leaves the surface's domain: each step moves towards the boundary the
// outside end has crossed, a quarter to three quarters of the way.
double st_CalcNbcTrimParameter(const double adTole[3], double dTol, NW_CURVE* pzNbc, NF_SURFACE* pzNbf,
                               const Sample& zInside, const Sample& zOutside)
{
    return KxuLogRethrow("st_CalcNbcTrimParameter", __FILE__, __LINE__, [&] {
        double adRange[4];
        if (gm_GetSurfParamRange(pzNbf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        const double dSmall = adTole[1];
        // A tighter tolerance puts the result nearer the true border. If the inside sample fails
        // it, dTol is used again, under which that sample was classed as inside; otherwise the
        // bracket would have no inside end.
        double dWork = 0.1 * dTol;
        if (st_IsNbcParamOutOfNbf(adTole, dWork, pzNbc, zInside.t, pzNbf, zInside.adUv, nullptr))
            dWork = dTol;
        // The foot of an outside point sits on the border it went past. Index 0 is u and 1 is v;
        // past a corner both are marked.
        bool abUsed[2] = {false, false};
        double adTarget[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const double dMin = adRange[2 * k], dMax = adRange[2 * k + 1];
            if (zOutside.adUv[k] < dMin + dSmall)
                abUsed[k] = true, adTarget[k] = dMin;
            else if (zOutside.adUv[k] > dMax - dSmall)
                abUsed[k] = true, adTarget[k] = dMax;
        }
        Sample zIn = zInside, zOut = zOutside;
        const ZB_TOL zTol{adTole[0], adTole[1], adTole[2]};
        int iPass = 0;
        for (; iPass < 100; ++iPass) {
            // Measured along the curve, so the stop does not depend on its parametrisation. The
            // ends are sorted because at the start of a run the outside sample has the smaller
            // parameter.
            double dLen = 0.0;
            if (nwLenNbs2(&zTol, std::min(zIn.t, zOut.t), std::max(zIn.t, zOut.t), pzNbc, &dLen) != 0)
                AX_RAISE("nwLenNbs2");
            if (dLen < dTol)
                break;
            double r = 1.0;
            for (int k = 0; k < 2; ++k) {
                if (!abUsed[k])
                    continue;
                const double a = zIn.adUv[k], d = zOut.adUv[k] - a;
                // The fraction of the way at which the interpolated foot reaches the border; the
                // border reached first wins. From u = 9 inside to 12 outside with the border at 12
                // this is 1, which the clamp below turns into 0.75. If both feet agree in this
                // coordinate the division is avoided by halving.
                r = std::min(r, std::fabs(d) < dSmall ? 0.5 : (adTarget[k] - a) / d);
            }
            // Checked ahead of the clamp, which would hide a negative fraction.
            AX_CHECK(0 <= r && r <= 1);
            // Keeps the new point off both ends, so every pass cuts at least a quarter of the
            // parameter bracket, whichever end is replaced.
            r = std::clamp(r, 0.25, 0.75);
            Sample zNew;
            zNew.t = (1 - r) * zIn.t + r * zOut.t;
            const double adGuess[2] = {(1 - r) * zIn.adUv[0] + r * zOut.adUv[0],
                                       (1 - r) * zIn.adUv[1] + r * zOut.adUv[1]};
            // Also stores the new foot, which the next pass needs whichever end it replaces.
            if (st_IsNbcParamOutOfNbf(adTole, dWork, pzNbc, zNew.t, pzNbf, adGuess, zNew.adUv))
                zOut = zNew;
            else
                zIn = zNew;
        }
        // Running out of passes is logged but not raised; the middle of the bracket reached so far
        // is still returned.
        if (iPass == 100)
            KxuErrorLog::ErrorPush("st_CalcNbcTrimParameter", 100, "not converged.", __FILE__, __LINE__);
        return 0.5 * (zIn.t + zOut.t);
    });
}

} // namespace

int ax_CalcNbcParamRangeOnNbf(const double adTole[3], double dTol, NW_CURVE* pzNbc, NF_SURFACE* pzNbf,
                              double* pdStart, double* pdEnd)
{
    return KXU_GUARD_RC("ax_CalcNbcParamRangeOnNbf", 99, [&] {
        AX_CHECK(adTole != 0 && pzNbc != 0 && pzNbf != 0);
        if (ac_PrepareNbcPolynomial(pzNbc) != 0)
            AX_RAISE("ac_PrepareNbcPolynomial");
        if (ac_PrepareNbfPolynomial(pzNbf) != 0)
            AX_RAISE("ac_PrepareNbfPolynomial");
        // Only a positive code is a failure here.
        if (gm_AttachAnalyticSurface(adTole, pzNbf) > 0)
            AX_RAISE("gm_AttachAnalyticSurface");
        int iOrder = 0, bRational = 0;
        if (ac_GetNbcOrder(pzNbc, &iOrder) != 0)
            AX_RAISE("ac_GetNbcOrder");
        if (ac_GetNbcRational(pzNbc, &bRational) != 0)
            AX_RAISE("ac_GetNbcRational");
        int nSample = 0;
        double* adParam = nullptr;
        if (gm_SamplePointsOnCurve(adTole[1], pzNbc, bRational != 0 ? 2 * iOrder : iOrder, &nSample, &adParam) != 0)
            AX_RAISE("gm_SamplePointsOnCurve");
        std::vector<Sample> vSample(static_cast<size_t>(nSample));
        for (int i = 0; i < nSample; ++i)
            vSample[i].t = adParam[i];
        void* pv = adParam;
        ax_free(&pv);

        // The first inside run: s its first sample, e the first outside
        // sample after it (none: the run reaches the curve's end).
        int s = -1, e = -1;
        for (int i = 0; i < nSample; ++i) {
            // Projected without a guess, since no foot is known yet; the (u, v) stored here feeds
            // the refinement.
            const bool bOut = st_IsNbcParamOutOfNbf(adTole, dTol, pzNbc, vSample[i].t, pzNbf, nullptr,
                                                    vSample[i].adUv);
            if (s < 0 && !bOut) {
                s = i;
            } else if (s >= 0 && bOut) {
                e = i;
                break;
            }
        }
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(pzNbc, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // With samples out, out, in, in, out, s is 2 and e is 4: the start is refined between
        // samples 2 and 1, the end between 3 and 4. With s = 0 the start stays at t0.
        double dStart = t0, dEnd = t0;
        if (s > 0)
            dStart = st_CalcNbcTrimParameter(adTole, dTol, pzNbc, pzNbf, vSample[s], vSample[s - 1]);
        if (s >= 0)
            dEnd = e >= 0 ? st_CalcNbcTrimParameter(adTole, dTol, pzNbc, pzNbf, vSample[e - 1], vSample[e]) : t1;
        // Written only after every step has succeeded, so a failure leaves the caller's values
        // untouched.
        if (pdStart != nullptr)
            *pdStart = dStart;
        if (pdEnd != nullptr)
            *pdEnd = dEnd;
        return s == 0 && e < 0 ? -1 : 0;
    });
}
