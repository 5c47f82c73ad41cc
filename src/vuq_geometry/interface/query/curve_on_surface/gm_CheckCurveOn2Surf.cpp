/*
 * Walks a curve sample by sample and decides whether it stays within a tolerance of two surfaces,
 * each projection starting from the last foot on that surface. gm_CheckCurveOn2Surf picks the
 * tolerance; gm_CheckCurveOn2Surf3 finds the break points, sets the thread tolerances and drives a
 * Walk. The Walk needs Init and a SetStart for both surfaces before the first Sample, which reads
 * the ranges, previous feet and steps they leave. A point off a surface is an answer, not an
 * error: it ends the walk with code 0 and the flag at 0.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

enum : int {
    GM_C2S_RC_NULL = 1,
    GM_C2S_RC_CURVE = 2,
    GM_C2S_RC_RATIONAL = 3,
    GM_C2S_RC_KNOTS = 4,
    GM_C2S_RC_THREAD_TOL = 5,
    GM_C2S_RC_START1 = 6,
    GM_C2S_RC_START2 = 7,
    GM_C2S_RC_POINT = 8,
    GM_C2S_RC_PROJECT = 11,
    GM_C2S_RC_RECOVER = 12,
    GM_C2S_RC_RANGE = 13,
    GM_C2S_RC_SPAN = 14,
};

// Codes of gm_CheckCurveOn2Surf alone. They overlap the worker's: 2 here covers every failure of
// the check, not just a bad curve.
enum : int {
    GM_C2S_ENTRY_RC_TOL = 1,
    GM_C2S_ENTRY_RC_CHECK = 2,
};

const char* const s_acName = "gm_CheckCurveOn2Surf3";
// A foot of a point on one surface.
struct Foot {
    // Surface parameters and 3D point of the foot; d is its distance from the point that was
    // projected.
    double uv[2] = {0, 0};
    double p[3] = {0, 0, 0};
    double d = 0.0;
};

// Projection from (u, v); when it lands farther than dTol, the recovery's
// better foot is taken.
int st_CheckPointOnSrf(double dTol, const double* adP, const NF_SURFACE* pzSurface, const double* adUv, Foot* pFoot)
{
    const char* const acName = "st_CheckPointOnSrf";
    Foot f;
    int iStatus = 0;
    if (gm_SfPrp1(pzSurface, adP, adUv[0], adUv[1], f.p, &f.uv[0], &f.uv[1], &f.d, &iStatus) != 0)
        return ax_Fail(acName, GM_C2S_RC_PROJECT, "gm_SfPrp1");
    // Recovery starts from the foot just found and runs only when that lies beyond dTol. If it
    // finds nothing better, the far foot is still handed back with code 0, so callers must compare
    // d with dTol themselves.
    if (f.d > dTol) {
        int bRecovered = 0;
        Foot r;
        if (gm_RecoverPntSrfChk(pzSurface, adP, f.uv[0], f.uv[1], f.d, &bRecovered, r.p, &r.uv[0], &r.uv[1], &r.d,
                                nullptr) != 0)
            return ax_Fail(acName, GM_C2S_RC_RECOVER, "gm_RecoverPntSrfChk");
        if (bRecovered != 0)
            f = r;
    }
    *pFoot = f;
    return 0;
}

// Points to check between two feet: in a direction where their knot-span
// indices differ by two or more, that difference times twice the order.
int st_GetInsNum(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const double* adUvA, const double* adUvB,
                 int* pnInsert)
{
    int32_t iuA = 0, ivA = 0, iuB = 0, ivB = 0;
    if (nfGetIs(&zTol, 0, adUvA[0], adUvA[1], &iuA, &ivA, pzSurface) != 0 ||
        nfGetIs(&zTol, 0, adUvB[0], adUvB[1], &iuB, &ivB, pzSurface) != 0)
        return ax_Fail("st_GetInsNum", GM_C2S_RC_SPAN, "nfGetIs");
    // The same or neighbouring spans ask for no points. At order 2 in u, feet in spans 1 and 3
    // give 2 * 2 * 2 = 8; the larger of the two directions counts.
    const int du = std::abs(iuA - iuB), dv = std::abs(ivA - ivB);
    const int nU = du >= 2 ? du * 2 * pzSurface->uord : 0;
    const int nV = dv >= 2 ? dv * 2 * pzSurface->vord : 0;
    *pnInsert = std::max(nU, nV);
    return 0;
}

// adRange holds the u limits, then the v limits.
void st_ModifyUVParamOnSurface(const double* adRange, double* adUv)
{
    adUv[0] = std::clamp(adUv[0], adRange[0], adRange[1]);
    adUv[1] = std::clamp(adUv[1], adRange[2], adRange[3]);
}

// State of one walk: per surface the last accepted foot and the last (u, v) step. The curve and
// surfaces are the caller's and must outlive it.
class Walk {
public:
    Walk(const double* adTol, double dTol, bool bFoot, const NW_CURVE* pzCurve, NF_SURFACE* pzS1, NF_SURFACE* pzS2)
        : m_zTol{adTol[0], adTol[1], adTol[2]}, m_dTol(dTol), m_bFoot(bFoot), m_pzCurve(pzCurve),
          m_apzSurface{pzS1, pzS2}
    {
    }

    // Must run before Sample: the ranges start as zeros, and a retried start would be clamped to
    // (0, 0).
    int Init()
    {
        for (int s = 0; s < 2; ++s) {
            double* r = m_aadRange[s];
            if (gm_GetSurfParamRange(m_apzSurface[s], &r[0], &r[1], &r[2], &r[3]) != 0)
                return ax_Fail(s_acName, GM_C2S_RC_RANGE, "gm_GetSurfParamRange");
        }
        return 0;
    }

    int Point(double t, double* adP) const
    {
        if (nwGtPtVc(&m_zTol, 0, t, m_pzCurve, adP, nullptr, nullptr) != 0)
            return ax_Fail(s_acName, GM_C2S_RC_POINT, "nwGtPtVc");
        return 0;
    }

    // Only uv matters in a start, as p and d of a previous foot are not read. With a zero step no
    // move can count as running backwards.
    void SetStart(int s, const double* adUv)
    {
        m_aPrev[s].uv[0] = adUv[0];
        m_aPrev[s].uv[1] = adUv[1];
        m_aadStep[s][0] = m_aadStep[s][1] = 0.0;
    }

    // Checks the sample at t, the j-th of its span; *pbOn 0 ends the walk.
    int Sample(double t, double dt, int j, bool* pbOn)
    {
        *pbOn = false;
        double adP[3];
        if (const int iRc = Point(t, adP); iRc != 0)
            return iRc;
        Foot aNew[2];
        // The (u, v) each accepted foot was projected from: the previous foot, or the extrapolated
        // start after a retry.
        double aadFrom[2][2];
        for (int s = 0; s < 2; ++s) {
            const Foot& prev = m_aPrev[s];
            aadFrom[s][0] = prev.uv[0];
            aadFrom[s][1] = prev.uv[1];
            if (const int iRc = st_CheckPointOnSrf(m_dTol, adP, m_apzSurface[s], prev.uv, &aNew[s]); iRc != 0)
                return iRc;
            if (aNew[s].d <= m_dTol)
                continue;
            // The first sample of a span gets no retry, so a miss there is final.
            if (j == 0)
                return 0;
            // A foot that ran back against the previous step has jumped
            // (across a seam, to another branch): retry one step on.
            const double* st = m_aadStep[s];
            const double e = m_zTol.undflw;
            // A negative product means the move opposes the last step. With a step of 0.05 in u
            // and a foot going from 0.95 to 0.02, it is -0.93 * 0.05 = -0.0465, so the foot has
            // jumped and the retry starts at 1.0. Without a reversal in u or v the miss stands.
            if (!((aNew[s].uv[0] - prev.uv[0]) * st[0] < -e || (aNew[s].uv[1] - prev.uv[1]) * st[1] < -e))
                return 0;
            aadFrom[s][0] = prev.uv[0] + st[0];
            aadFrom[s][1] = prev.uv[1] + st[1];
            // One step on may lie past the surface's edge; the clamp keeps the projection's start
            // inside the parameter range.
            st_ModifyUVParamOnSurface(m_aadRange[s], aadFrom[s]);
            if (const int iRc = st_CheckPointOnSrf(m_dTol, adP, m_apzSurface[s], aadFrom[s], &aNew[s]); iRc != 0)
                return iRc;
            if (aNew[s].d > m_dTol)
                return 0;
        }
        // Two feet can each lie within dTol of the curve and still be almost 2 * dTol apart, so
        // passing both distance tests does not settle this one.
        if (m_bFoot && Distance(aNew[0].p, aNew[1].p) > m_dTol)
            return 0;
        // t - dt is the previous sample's parameter only inside a span, hence the points between
        // are checked from j 1 on.
        if (j > 0) {
            bool bStretch = false;
            if (const int iRc = CheckRangeBetweenSamples(t, dt, aNew, &bStretch); iRc != 0)
                return iRc;
            if (!bStretch)
                return 0;
        }
        // Stored only after both surfaces have passed. The step is measured from the start really
        // used, so after a retry it is the correction to the extrapolated start, not the whole
        // move.
        for (int s = 0; s < 2; ++s) {
            m_aadStep[s][0] = aNew[s].uv[0] - aadFrom[s][0];
            m_aadStep[s][1] = aNew[s].uv[1] - aadFrom[s][1];
            m_aPrev[s] = aNew[s];
        }
        *pbOn = true;
        return 0;
    }

private:
    static double Distance(const double* a, const double* b)
    {
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    }

    // The extra points between the previous samples and the new feet: each
    // surface on its own, or both at once (with the foot distance) when
    // the feet must agree.
    int CheckRangeBetweenSamples(double t, double dt, const Foot* aNew, bool* pbOk)
    {
        *pbOk = false;
        int anInsert[2] = {0, 0};
        for (int s = 0; s < 2; ++s)
            if (const int iRc =
                    st_GetInsNum(m_zTol, m_apzSurface[s], m_aPrev[s].uv, aNew[s].uv, &anInsert[s]);
                iRc != 0)
                return iRc;
        if (m_bFoot) {
            // The feet can be compared only at common curve points, so the larger count serves
            // both surfaces.
            const int n = std::max(anInsert[0], anInsert[1]);
            // Running copies: extra feet lead on to one another, while the walk itself goes on
            // from the new feet of the sample.
            Foot aRun[2] = {m_aPrev[0], m_aPrev[1]};
            for (int i = 1; i <= n; ++i) {
                double adP[3];
                // Divides the step into n + 1 parts and leaves out both ends, which are samples
                // themselves. With t = 0.25, dt = 0.25 and n = 8 the points run from about 0.028
                // to 0.222.
                if (const int iRc = Point(t - dt + i * dt / (n + 1), adP); iRc != 0)
                    return iRc;
                for (int s = 0; s < 2; ++s) {
                    Foot f;
                    if (const int iRc = st_CheckPointOnSrf(m_dTol, adP, m_apzSurface[s], aRun[s].uv, &f); iRc != 0)
                        return iRc;
                    // There is no retry for an extra point: one miss fails the whole sample.
                    if (f.d > m_dTol)
                        return 0;
                    aRun[s] = f;
                }
                if (Distance(aRun[0].p, aRun[1].p) > m_dTol)
                    return 0;
            }
        } else {
            for (int s = 0; s < 2; ++s) {
                // Without the foot comparison each surface needs only its own points, none when
                // its feet lie in neighbouring spans.
                const int n = anInsert[s];
                Foot run = m_aPrev[s];
                for (int i = 1; i <= n; ++i) {
                    double adP[3];
                    if (const int iRc = Point(t - dt + i * dt / (n + 1), adP); iRc != 0)
                        return iRc;
                    Foot f;
                    if (const int iRc = st_CheckPointOnSrf(m_dTol, adP, m_apzSurface[s], run.uv, &f); iRc != 0)
                        return iRc;
                    if (f.d > m_dTol)
                        return 0;
                    run = f;
                }
            }
        }
        *pbOk = true;
        return 0;
    }

    // Goes to the curve evaluation and the span search; its undflw is also the threshold of the
    // reversal test.
    const ZB_TOL m_zTol;
    const double m_dTol;
    const bool m_bFoot;
    const NW_CURVE* m_pzCurve;
    NF_SURFACE* m_apzSurface[2];
    // Per surface the lower and upper u, then the lower and upper v.
    double m_aadRange[2][4] = {};
    Foot m_aPrev[2];
    double m_aadStep[2][2] = {};
};

} // namespace

int gm_CheckCurveOn2Surf3(const double adTol[3], double dTol, int bFootPoints, const NW_CURVE* pzCurve,
                          NF_SURFACE* pzSurface1, NF_SURFACE* pzSurface2, const double* adStartUv1,
                          const double* adStartUv2, int* pbOnBoth)
{
    // Cleared before the argument check, so that no error leaves an old 1 behind; it becomes 1
    // only after the last sample has passed.
    if (pbOnBoth != nullptr)
        *pbOnBoth = 0;
    if (adTol == nullptr || pzCurve == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr ||
        pbOnBoth == nullptr)
        return ax_Fail(s_acName, GM_C2S_RC_NULL, "NULL pointer");
    // Saved here, put back by the destructor on every way out.
    gmThreadTolerances zSaved;
    return KXU_GUARD_RC(s_acName, 99, [&]() -> int {
        const int32_t k = pzCurve->mord, nCpnt = pzCurve->ncpnt;
        // With k at least 1 and nCpnt at least k, the knots copied below number nCpnt - k + 2, so
        // there are two or more.
        if (k < 1 || nCpnt < k || pzCurve->knot == nullptr)
            return ax_Fail(s_acName, GM_C2S_RC_CURVE, "nwGetInt");
        // The curve's own range: order 4 with 5 control points runs from knot[3] to knot[5]. For
        // knots 0, 0, 0, 0, 0.5, 1, 1, 1, 1 the break points are 0, 0.5 and 1.
        const double tS = pzCurve->knot[k - 1], tE = pzCurve->knot[nCpnt];
        int bRational = 0;
        if (gm_CheckNbcRational(adTol[1], pzCurve, &bRational) != 0)
            return ax_Fail(s_acName, GM_C2S_RC_RATIONAL, "gm_CheckNbcRational");
        // Order 4 gives 8 steps per span, or 32 when rational.
        const int nSample = (bRational != 0 ? 8 : 2) * k;

        // Break points: the distinct knots of the range, the last one tE.
        // Knots outside the range (an unclamped curve) are no break points.
        std::vector<double> vBreak(pzCurve->knot + (k - 1), pzCurve->knot + nCpnt + 1);
        int nBreak = static_cast<int>(vBreak.size());
        if (gm_ReSetKnot(&nBreak, vBreak.data()) != 0 || nBreak < 2)
            return ax_Fail(s_acName, GM_C2S_RC_KNOTS, "gm_ReSetKnot");
        vBreak.resize(static_cast<size_t>(nBreak));
        // Puts the last break exactly on the curve's end, whichever knot value the merging left
        // there.
        vBreak.back() = tE;
        const double* adBreak = vBreak.data();

        // The projections in st_CheckPointOnSrf are handed no NURBS tolerances, so the thread's
        // must be in place before the walk starts.
        if (!zSaved.Set(adTol))
            return ax_Fail(s_acName, GM_C2S_RC_THREAD_TOL, "nfSetTol");

        Walk zWalk(adTol, dTol, bFootPoints != 0, pzCurve, pzSurface1, pzSurface2);
        if (const int iRc = zWalk.Init(); iRc != 0)
            return iRc;
        // A failure is only logged as a warning; the check goes on.
        if (ac_PrepareNbfPolynomial(pzSurface1) != 0)
            ax_Warn(s_acName, 0, "ac_PrepareNbfPolynomial");
        const double* apdStart[2] = {adStartUv1, adStartUv2};
        NF_SURFACE* apzSurface[2] = {pzSurface1, pzSurface2};
        for (int s = 0; s < 2; ++s) {
            double adUv[2];
            if (apdStart[s] != nullptr) {
                adUv[0] = apdStart[s][0];
                adUv[1] = apdStart[s][1];
            } else {
                double adP[3];
                // The start is sought one step into the first span, at the parameter of j 1,
                // although the walk begins at j 0. For a non-rational curve of order 2 over one
                // span from 0 to 1 that is 0.25.
                if (const int iRc = zWalk.Point(tS + (adBreak[1] - adBreak[0]) / nSample, adP); iRc != 0)
                    return iRc;
                if (ax_stptos(apzSurface[s], adP, nullptr, &adUv[0], &adUv[1], nullptr) != 0)
                    return ax_Fail(s_acName, s == 0 ? GM_C2S_RC_START1 : GM_C2S_RC_START2, "ax_stptos");
            }
            zWalk.SetStart(s, adUv);
        }

        for (int i = 0; i + 1 < nBreak; ++i) {
            const double dt = (adBreak[i + 1] - adBreak[i]) / nSample;
            // A break point is sample 0 of the span after it, so only the last span includes its
            // end. With breaks 0, 0.5, 1 and 4 steps, the first span checks 0 to 0.375 and the
            // second 0.5 to 1.
            const int nLast = i + 2 == nBreak ? nSample : nSample - 1;
            for (int j = 0; j <= nLast; ++j) {
                // Rounding in the sum could pass the curve's end; the minimum holds the last
                // sample on it.
                const double t = std::min(adBreak[i] + j * dt, tE);
                bool bOn = false;
                if (const int iRc = zWalk.Sample(t, dt, j, &bOn); iRc != 0)
                    return iRc;
                if (!bOn)
                    return 0;
            }
        }
        *pbOnBoth = 1;
        return 0;
    });
}

// Leaves the foot comparison off, so the two feet may lie farther than dTol from each other.
int gm_CheckCurveOn2Surf2(const double adTol[3], double dTol, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                          NF_SURFACE* pzSurface2, const double* adStartUv1, const double* adStartUv2, int* pbOnBoth)
{
    return gm_CheckCurveOn2Surf3(adTol, dTol, 0, pzCurve, pzSurface1, pzSurface2, adStartUv1, adStartUv2, pbOnBoth);
}

int gm_CheckCurveOn2Surf(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                         NF_SURFACE* pzSurface2, const double* adStartUv1, const double* adStartUv2, int* pbOnBoth)
{
    const char* const acName = "gm_CheckCurveOn2Surf";
    // Cleared here as well, since the worker is not reached when the tolerance cannot be read.
    if (pbOnBoth != nullptr)
        *pbOnBoth = 0;
    double dTol = 0.0;
    if (ax_GetTolByIndex(11, &dTol) != 0)
        return ax_Fail(acName, GM_C2S_ENTRY_RC_TOL, "ax_GetTolByIndex");
    // With tolerance 11 at 1e-12 and underflow at 1e-10 the fitting tolerance is used; at 1e-4
    // tolerance 11 stays. A null adTol is left for the worker to refuse.
    if (adTol != nullptr && adTol[1] > dTol)
        dTol = adTol[2];
    if (gm_CheckCurveOn2Surf2(adTol, dTol, pzCurve, pzSurface1, pzSurface2, adStartUv1, adStartUv2, pbOnBoth) != 0)
        return ax_Fail(acName, GM_C2S_ENTRY_RC_CHECK, "gm_CheckCurveOn2Surf2");
    return 0;
}
