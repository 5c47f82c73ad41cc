/*
 * Walks along a curve, projects its points onto a surface and notes which of the four parameter
 * boundaries the curve passes and by how much the surface should be extended there. The public
 * functions set the tolerances, find starting parameters and choose the sample points; Walk
 * evaluates them one by one. Each projection starts from the parameters the last one found, so the
 * points must come in curve order. With a second surface, points that raise no flag are also
 * tested through the place where the tangent planes of both surfaces meet. Flags and amounts go
 * straight into the caller's arrays and stay there if a later point fails.
 */
#include "vuq_geometry/interface/fitting/gm_CrvIsOutOfSurfBnd.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_scstpt1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_box.h"
#include "ts_utility/ts_angle.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Return codes of gm_CrvIsOutOfSurfBnd2. The start point, sample and end point codes are also used
// plus 1 (19, 21, 23), which tells a failed evaluation of the point from a failed curve point.
enum : int {
    GM_COB_RC_NULL = 1,
    GM_COB_RC_TOL = 2,
    GM_COB_RC_KNOTS = 11,
    GM_COB_RC_START_PARAM = 12,
    GM_COB_RC_ORDER = 14,
    GM_COB_RC_START_POINT = 18,
    GM_COB_RC_SAMPLE = 20,
    GM_COB_RC_END_POINT = 22,
    GM_COB_RC_BOX = 30,
};

// Return codes of gm_CheckNbfParamCorner.
enum : int {
    GM_CORNER_RC_NULL = 1,
    GM_CORNER_RC_RANGE = 2,
    GM_CORNER_RC_TOL = 3,
    GM_CORNER_RC_BND = 4,
};

// Both curve functions record their failures under this name, since the one-surface form calls the
// other.
const char* const s_acName = "gm_CrvIsOutOfSurfBnd2";
// Normals closer than this are tangent surfaces (2 degrees).
const double kTangentAngle = 0.0349065;
// Below this angle the second surface's foot stands in for the meeting
// point of the tangent planes (30 degrees).
const double kMeetAngle = 0.5235987755982988;

// Distances of one evaluated point; negative hints mean none.
struct Distances {
    // d1 is from the point to the first surface, d2 to the second, and d3 from the meeting point
    // of the tangent planes to the first surface.
    double d1 = -1.0, d2 = -1.0, d3 = -1.0;
};

// Result of one projection. iBnd is 0 away from the boundaries, else 1 for low u, 2 for high u, 3
// for low v and 4 for high v. n is the unit normal at the foot, or zero where the surface has
// none.
struct Projected {
    double foot[3] = {0, 0, 0};
    double d = 0.0;
    int iBnd = 0;
    double n[3] = {0, 0, 0};
};

double st_Dist(const double* a, const double* b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// State of one walk. The caller must fill m_adUv and m_dHalfDiagonal before the first
// EvaluateOnePoint; the surfaces and the two result arrays are borrowed and must outlive the
// object.
class Walk {
public:
    Walk(const double* adTol, NF_SURFACE* pzS1, bool bSecond, NF_SURFACE* pzS2, double a, double e, int* aiFlags,
         double* adAmounts)
        : m_adTol{adTol[0], adTol[1], adTol[2]}, m_apzSurface{pzS1, pzS2}, m_bSecond(bSecond), m_aiFlags(aiFlags),
          m_adAmounts(adAmounts)
    {
        const double pc = adTol[0], fit = adTol[2];
        // Distances up to these limits are expected and call for no recovery. With adTol[0] =
        // 0.001, an offset of 0.5 and adTol[2] = 0.01 the first limit is 0.501; a negative offset
        // normally leaves adTol[2] as the limit.
        m_adLimit[0] = std::max(pc + a, fit);
        m_adLimit[1] = bSecond ? std::max(pc + e, fit) : fit;
        m_adLimit[2] = bSecond ? std::max(pc + a + e, fit) : fit;
        ax_GetTolByIndex(1, &m_dModelZero);
        m_bKeepCorner = ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()) != 0;
    }

    // Running (u, v) on each surface, the start of the next projection there.
    double m_adUv[2][2] = {};
    // Caps the meeting point distance that may raise a flag; left at 0 it would suppress all of
    // those flags.
    double m_dHalfDiagonal = 0.0;
    // Largest distance to the first surface so far, -1 until a point has been recorded.
    double m_dLargest = -1.0;
    Distances m_last;
    bool m_bAny = false;

    // Evaluates one point; false (with a record) when a step failed.
    bool EvaluateOnePoint(const double* adP)
    {
        // The distances of the point before serve as hints, because neighbouring points should lie
        // about equally far off.
        const Distances hint = m_bAny ? m_last : Distances();
        Distances now;
        NF_SURFACE* pzS1 = m_apzSurface[0];
        if (ac_PrepareNbfPolynomial(pzS1) != 0)
            ax_Warn("st_EvaluateOnePoint", 0, "ac_PrepareNbfPolynomial");
        Projected f1;
        if (!GetPrpPntOnSrf(adP, pzS1, m_adUv[0], m_adLimit[0], hint.d1, &f1))
            return false;
        now.d1 = f1.d;
        bool bHandled = false, bFlagged = false;
        const double fit = m_adTol[2];
        // Only a foot held at a boundary, with the point farther off than the fit tolerance, can
        // mean that the surface is too short.
        if (f1.iBnd != 0 && f1.d > fit) {
            int bCorner = 0, iSecond = -1;
            // ax_Fail returns its non-zero code, so the comparison with 0 yields the false that
            // ends the walk.
            if (gm_CheckNbfParamCorner(pzS1, m_adUv[0][0], m_adUv[0][1], f1.iBnd, &bCorner, &iSecond) != 0)
                return ax_Fail("st_EvaluateOnePoint", 1, "gm_CheckNbfParamCorner") == 0;
            int iBnd = f1.iBnd;
            double dExt = ConvDist(adP, f1.foot, pzS1, m_adUv[0], f1.iBnd);
            // Near a corner the point may lie beyond either of two sides, so both are measured and
            // the one needing more extension is flagged. When corners are to be kept, or either
            // direction reports 1 or 2, the point raises no flag and the second surface is skipped
            // as well.
            if (bCorner != 0) {
                int iClsU = 0, iClsV = 0;
                ac_GetNbfOpnCls(pzS1, 0, &iClsU);
                ac_GetNbfOpnCls(pzS1, 1, &iClsV);
                if (m_bKeepCorner || iClsU == 1 || iClsU == 2 || iClsV == 1 || iClsV == 2) {
                    bHandled = true;
                } else {
                    const double dOther = ConvDist(adP, f1.foot, pzS1, m_adUv[0], iSecond);
                    if (dOther > dExt) {
                        dExt = dOther;
                        iBnd = iSecond;
                    }
                }
            }
            if (!bHandled && dExt > m_adTol[1]) {
                Raise(iBnd, dExt);
                bFlagged = true;
            }
        }
        // When this is skipped d2 and d3 stay at -1, which makes the next point look up its start
        // on the second surface afresh.
        if (m_bSecond && !bHandled && !bFlagged) {
            if (!SecondSurface(adP, f1, hint, &now))
                return false;
        }
        Record(now);
        return true;
    }

private:
    // Boundaries count from 1, the arrays from 0. A flag once set stays, and the amount keeps the
    // largest need seen.
    void Raise(int iBnd, double dExt)
    {
        m_aiFlags[iBnd - 1] = 1;
        m_adAmounts[iBnd - 1] = std::max(m_adAmounts[iBnd - 1], dExt);
    }

    void Record(const Distances& now)
    {
        // The limits only grow, so a distance met once does not set off the recovery again at
        // later points. A distance of -1 changes nothing.
        m_dLargest = std::max(m_dLargest, now.d1);
        m_adLimit[0] = std::max(m_adLimit[0], now.d1);
        m_adLimit[1] = std::max(m_adLimit[1], now.d2);
        m_adLimit[2] = std::max(m_adLimit[2], now.d3);
        // A distance not computed counts as 0 and is no hint.
        m_last = now;
        m_bAny = true;
    }

    // Estimates where the two surfaces would meet near P and checks whether the first one reaches
    // that far. Returns true also when there is nothing to check; only a failed projection or
    // plane intersection gives false.
    bool SecondSurface(const double* adP, const Projected& f1, const Distances& hint, Distances* pNow)
    {
        const char* const acName = "st_EvaluateOnePoint";
        NF_SURFACE* pzS1 = m_apzSurface[0];
        NF_SURFACE* pzS2 = m_apzSurface[1];
        if (ac_PrepareNbfPolynomial(pzS2) != 0)
            ax_Warn(acName, 0, "ac_PrepareNbfPolynomial");
        // Without a distance from the point before, the running parameters may belong to a place
        // far back on the curve. If the lookup fails, they are used all the same.
        if (hint.d2 < 0.0) {
            double adUv[2];
            if (ax_scstpt1(m_adTol, adP, pzS2, 0, nullptr, adUv, nullptr, nullptr) == 0) {
                m_adUv[1][0] = adUv[0];
                m_adUv[1][1] = adUv[1];
            } else {
                ax_Warn(acName, 0, "ax_scstpt1");
            }
        }
        Projected f2;
        if (!GetPrpPntOnSrf(adP, pzS2, m_adUv[1], 1.25 * m_adLimit[1], hint.d2, &f2))
            return false;
        pNow->d2 = f2.d;
        // The absolute value makes opposite normals count as parallel, and the minimum keeps
        // rounding from pushing the argument of acos above 1.
        const double dAngle = std::acos(std::min(1.0, std::fabs(hxVecDot(f1.n, f2.n))));
        if (dAngle < kTangentAngle)
            return true;
        double adQ[3];
        if (dAngle < kMeetAngle) {
            std::copy(f2.foot, f2.foot + 3, adQ);
        } else {
            // The cross product runs along the line where the tangent planes meet. The plane
            // through P across that line picks one point of it, so three planes give Q.
            const double adN12[3] = {f1.n[1] * f2.n[2] - f1.n[2] * f2.n[1], f1.n[2] * f2.n[0] - f1.n[0] * f2.n[2],
                                     f1.n[0] * f2.n[1] - f1.n[1] * f2.n[0]};
            if (ax_PntOn3Pln(m_adTol, adP, f1.foot, f2.foot, adN12, f1.n, f2.n, adQ) != 0)
                return ax_Fail(acName, 2, "ax_PntOn3Pln") == 0;
        }
        // A copy, so that projecting Q does not move the running parameters of the curve point.
        double adUv3[2] = {m_adUv[0][0], m_adUv[0][1]};
        Projected f3;
        if (!GetPrpPntOnSrf(adQ, pzS1, adUv3, 1.25 * m_adLimit[2], hint.d3, &f3))
            return false;
        pNow->d3 = f3.d;
        // ConvDist serves only as a test that Q lies outward of the boundary; the amount raised is
        // twice the distance, so 0.4 asks for 0.8. A Q half a box diagonal away or more is
        // ignored.
        if (f3.iBnd != 0 && f3.d > m_adTol[2] && m_dHalfDiagonal > f3.d &&
            ConvDist(adQ, f3.foot, pzS1, adUv3, f3.iBnd) > 0.0)
            Raise(f3.iBnd, 2.0 * f3.d);
        return true;
    }

    // Extension needed at boundary iBnd for P, whose foot F lies at (u, v);
    // 0 when P does not lie beyond that boundary.
    double ConvDist(const double* adP, const double* adF, const NF_SURFACE* pzSurface, const double* adUv,
                    int iBnd) const
    {
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return 0.0;
        double u = adUv[0], v = adUv[1];
        // One parameter moves onto the boundary, the other stays at the foot, and the derivative
        // across the boundary is taken there.
        switch (iBnd) {
        case 1: u = u0; break;
        case 2: u = u1; break;
        case 3: v = v0; break;
        case 4: v = v1; break;
        default: return 0.0;
        }
        double adS[3], adSu[3], adSv[3];
        if (nfSfVect(pzSurface, u, v, 3, adS, adSu, adSv) != 0)
            return 0.0;
        double adD[3];
        // Where that derivative vanishes there is no direction to extend in, and the answer is 0.
        if (hxVecUnt(m_adTol[1], iBnd <= 2 ? adSu : adSv, adD) != 0)
            return 0.0;
        // At the low boundaries the derivative points into the surface, so it is turned round to
        // point outward.
        if (iBnd == 1 || iBnd == 3)
            for (double& c : adD)
                c = -c;
        const double adPF[3] = {adP[0] - adF[0], adP[1] - adF[1], adP[2] - adF[2]};
        const double L = std::sqrt(hxVecDot(adPF, adPF));
        // Written this way the test also catches a distance that is not a number.
        if (!(L > 0.0))
            return 0.0;
        const double c = hxVecDot(adPF, adD) / L;
        if (c < m_dModelZero)
            return 0.0;
        // Twice the outward part of the distance, with the cosine held at 0.1 or more: L = 0.5
        // gives 0.8 for c = 0.8, and 0.1 for c = 0.05.
        return 2.0 * L * std::max(0.1, c);
    }

    // Projection from the running (u, v), retried by the recovery when it
    // lands beyond dLimit and the hint does not explain the distance.
    bool GetPrpPntOnSrf(const double* adP, NF_SURFACE* pzSurface, double* adUv, double dLimit, double dHint,
                        Projected* pOut) const
    {
        const char* const acName = "st_GetPrpPntOnSrf";
        Projected f;
        double u = adUv[0], v = adUv[1];
        if (gm_SfPrp1_2(pzSurface, adP, u, v, 0, nullptr, f.foot, &u, &v, &f.d, &f.iBnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, 1, "gm_SfPrp1_2") == 0;
        if (f.d > dLimit) {
            bool bRetry = true;
            // A distance within a tenth of the last one is taken as real, so 0.22 passes after
            // 0.2. The exception is a foot on the seam of a closed direction, which is still
            // retried.
            if (dHint >= 0.0 && f.d <= 1.1 * dHint) {
                bRetry = false;
                int iClsU = 0, iClsV = 0;
                if (gm_CheckNbfOpnCls(m_adTol, m_adTol[2], pzSurface, &iClsU, &iClsV) == 0) {
                    const double adAt[2] = {u, v};
                    for (int iDir = 0; iDir < 2 && !bRetry; ++iDir) {
                        int iSide = 0;
                        if ((iDir == 0 ? iClsU : iClsV) != 0 &&
                            gm_IsPointOnSeam(m_adTol, pzSurface, iDir, adAt, f.foot, &iSide) == 0 && iSide != 0)
                            bRetry = true;
                    }
                }
            }
            if (bRetry) {
                int bRecovered = 0;
                Projected r;
                // The recovery works on copies. If it fails or finds nothing better, the first
                // projection stands and the call goes on without an error.
                double ru = u, rv = v;
                if (gm_RecoverPntSrfChk(pzSurface, adP, u, v, f.d, &bRecovered, r.foot, &ru, &rv, &r.d, &r.iBnd) ==
                        0 &&
                    bRecovered != 0) {
                    f = r;
                    u = ru;
                    v = rv;
                }
            }
        }
        // The normal is computed after the recovery because taking over its result also replaces
        // the normal by zeros.
        double adS[3], adSu[3], adSv[3];
        if (nfSfVect(pzSurface, u, v, 3, adS, adSu, adSv) != 0)
            return ax_Fail(acName, 2, "nfSfVect") == 0;
        const double adN[3] = {adSu[1] * adSv[2] - adSu[2] * adSv[1], adSu[2] * adSv[0] - adSu[0] * adSv[2],
                               adSu[0] * adSv[1] - adSu[1] * adSv[0]};
        if (hxVecUnt(m_adTol[1], adN, f.n) != 0)
            f.n[0] = f.n[1] = f.n[2] = 0.0;
        // The running parameters change only once every step has succeeded.
        adUv[0] = u;
        adUv[1] = v;
        *pOut = f;
        return true;
    }

    const double m_adTol[3];
    NF_SURFACE* m_apzSurface[2];
    const bool m_bSecond;
    int* m_aiFlags;
    double* m_adAmounts;
    // Limits for d1, d2 and d3 in that order, raised by Record.
    double m_adLimit[3];
    // Smallest cosine to the outward direction at which ConvDist still counts a point as beyond
    // the boundary.
    double m_dModelZero = 0.0;
    bool m_bKeepCorner = false;
};

// Owns the knot array from gm_GetNbcKnots and frees it on every way out of the walk.
struct KnotBlock {
    double* ad = nullptr;
    ~KnotBlock()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

} // namespace

// Tells whether a foot on boundary iBnd also lies at an end of the other parameter, and names the
// boundary met there. The outputs are 0 and -1 when there is no corner, and also on failures after
// the null check.
int gm_CheckNbfParamCorner(const NF_SURFACE* pzSurface, double u, double v, int iBnd, int* piCorner,
                           int* piSecondBnd)
{
    const char* const acName = "gm_CheckNbfParamCorner";
    if (pzSurface == nullptr || piCorner == nullptr || piSecondBnd == nullptr)
        return ax_Fail(acName, GM_CORNER_RC_NULL, "NULL pointer");
    *piCorner = 0;
    *piSecondBnd = -1;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, GM_CORNER_RC_RANGE, "gm_GetSurfParamRange");
    double t = 0.0;
    if (ax_GetTolByIndex(1, &t) != 0)
        return ax_Fail(acName, GM_CORNER_RC_TOL, "ax_GetTolByIndex");
    if (iBnd < 1 || iBnd > 4)
        return ax_Fail(acName, GM_CORNER_RC_BND, "Illegal value for fBnd");
    int iSecond = -1;
    // On a u boundary only v is tested, and the reverse, with the low end first. For v in [0, 1],
    // iBnd = 2 and v = 0 give second boundary 3. The differences are signed, so a parameter
    // slightly outside the range counts as being at that end.
    if (iBnd <= 2)
        iSecond = v - v0 < t ? 3 : (v1 - v < t ? 4 : -1);
    else
        iSecond = u - u0 < t ? 1 : (u1 - u < t ? 2 : -1);
    if (iSecond > 0) {
        *piCorner = 1;
        *piSecondBnd = iSecond;
    }
    return 0;
}

// Start and end points, start parameters, adLastUv and the two distance outputs may be null. An
// aiFlags entry of 1 marks a boundary the curve passes, and adAmounts holds the extension there,
// -1 where none is needed.
int gm_CrvIsOutOfSurfBnd2(const double adTol[3], const NW_CURVE* pzCurve, const double* adStartPoint,
                          const double* adEndPoint, NF_SURFACE* pzSurface1, const double* adStartUv1,
                          double dOffset1, int bSecondSurface, NF_SURFACE* pzSurface2, const double* adStartUv2,
                          double dOffset2, int aiFlags[4], double adAmounts[4], double* adLastUv,
                          double* pdLastDist, double* pdMaxDist)
{
    // The arrays are checked apart from the rest so that they can be cleared before any other
    // argument is refused.
    if (aiFlags == nullptr || adAmounts == nullptr)
        return ax_Fail(s_acName, GM_COB_RC_NULL, "NULL pointer");
    for (int k = 0; k < 4; ++k) {
        aiFlags[k] = 0;
        adAmounts[k] = -1.0;
    }
    if (adTol == nullptr || pzCurve == nullptr || pzSurface1 == nullptr ||
        (bSecondSurface != 0 && pzSurface2 == nullptr))
        return ax_Fail(s_acName, GM_COB_RC_NULL, "NULL pointer");
    // Saved here, put back by the destructor on every way out.
    gmThreadTolerances zSaved;
    return KXU_GUARD_RC(s_acName, 99, [&]() -> int {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        Walk zWalk(adTol, pzSurface1, bSecondSurface != 0, pzSurface2, dOffset1, dOffset2, aiFlags, adAmounts);
        double adMin[3], adMax[3];
        if (nfBoxNbf2(&zTol, pzSurface1, adMin, adMax) != 0)
            return ax_Fail(s_acName, GM_COB_RC_BOX, "nfBoxNbf2");
        zWalk.m_dHalfDiagonal = 0.5 * st_Dist(adMin, adMax);
        if (!zSaved.Set(adTol))
            return ax_Fail(s_acName, GM_COB_RC_TOL, "nfSetTol");

        const int32_t k = pzCurve->mord;
        if (k < 1 || pzCurve->ncpnt < k)
            return ax_Fail(s_acName, GM_COB_RC_ORDER, "nwGetInt");
        int nKnot = 0;
        KnotBlock zKnots;
        if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &zKnots.ad) != 0 || nKnot < 1)
            return ax_Fail(s_acName, GM_COB_RC_KNOTS, "gm_GetNbcKnots");
        const double* adKnot = zKnots.ad;
        // Sampling grows with the order: a cubic curve, k = 4, gets 8 steps in each knot interval.
        const int nPerSpan = 2 * k;

        double adFirst[3], adLast[3];
        // The point at the first knot seeds the projections and is later compared with the given
        // start point.
        if (nwGtPtVc(&zTol, 0, adKnot[0], pzCurve, adFirst, nullptr, nullptr) != 0)
            return ax_Fail(s_acName, GM_COB_RC_START_PARAM, "ax_gtptvc");
        const double* apdStart[2] = {adStartUv1, adStartUv2};
        NF_SURFACE* apzSurface[2] = {pzSurface1, pzSurface2};
        // Parameters from the caller win; otherwise they are looked up for the curve's first
        // point.
        for (int s = 0; s < (bSecondSurface != 0 ? 2 : 1); ++s) {
            if (apdStart[s] != nullptr) {
                zWalk.m_adUv[s][0] = apdStart[s][0];
                zWalk.m_adUv[s][1] = apdStart[s][1];
            } else if (ax_stptos(apzSurface[s], adFirst, nullptr, &zWalk.m_adUv[s][0], &zWalk.m_adUv[s][1],
                                 nullptr) != 0) {
                return ax_Fail(s_acName, GM_COB_RC_START_PARAM, "st_GetRefParam");
            }
        }
        if (pdMaxDist != nullptr)
            *pdMaxDist = -1.0;
        // Every exit below calls this, so even a failed walk reports how far it came. Exits above
        // leave adLastUv and pdLastDist untouched.
        auto finish = [&]() {
            if (adLastUv != nullptr) {
                adLastUv[0] = zWalk.m_adUv[0][0];
                adLastUv[1] = zWalk.m_adUv[0][1];
            }
            if (pdLastDist != nullptr)
                *pdLastDist = zWalk.m_last.d1;
            if (pdMaxDist != nullptr)
                *pdMaxDist = zWalk.m_dLargest;
        };

        // A start point that coincides with the curve's own is left out, as the sampling begins
        // there anyway. Otherwise it goes first to keep the points in order.
        if (adStartPoint != nullptr && st_Dist(adStartPoint, adFirst) > adTol[0] &&
            !zWalk.EvaluateOnePoint(adStartPoint)) {
            finish();
            return ax_Fail(s_acName, GM_COB_RC_START_POINT + 1, "st_EvaluateOnePoint");
        }
        for (int i = 0; i + 1 < nKnot; ++i) {
            const double t0 = adKnot[i], t1 = adKnot[i + 1], dt = (t1 - t0) / nPerSpan;
            // Only the last interval includes its end, since the others leave it to the next one's
            // start. Knots 0, 1, 2 with k = 4 give 8 + 9 = 17 points.
            const int nLast = i + 2 == nKnot ? nPerSpan : nPerSpan - 1;
            for (int j = 0; j <= nLast; ++j) {
                // Keeps rounding from carrying the parameter past the end of the interval.
                const double t = std::min(t0 + j * dt, t1);
                double adP[3];
                if (nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0) {
                    finish();
                    return ax_Fail(s_acName, GM_COB_RC_SAMPLE, "ax_gtptvc");
                }
                if (!zWalk.EvaluateOnePoint(adP)) {
                    finish();
                    return ax_Fail(s_acName, GM_COB_RC_SAMPLE + 1, "st_EvaluateOnePoint");
                }
            }
        }
        if (adEndPoint != nullptr) {
            if (nwGtPtVc(&zTol, 0, adKnot[nKnot - 1], pzCurve, adLast, nullptr, nullptr) != 0) {
                finish();
                return ax_Fail(s_acName, GM_COB_RC_END_POINT, "ax_gtptvc");
            }
            // Evaluated last, and only if it is away from the curve's end, which the loop has
            // already covered.
            if (st_Dist(adEndPoint, adLast) > adTol[0] && !zWalk.EvaluateOnePoint(adEndPoint)) {
                finish();
                return ax_Fail(s_acName, GM_COB_RC_END_POINT + 1, "st_EvaluateOnePoint");
            }
        }
        finish();
        return 0;
    });
}

// The form for one surface, without separate end points. The offsets of -1 keep them from widening
// the expected distance.
int gm_CrvIsOutOfSurfBnd(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                         const double* adStartUv, int aiFlags[4], double adAmounts[4], double* adLastUv,
                         double* pdLastDist, double* pdMaxDist)
{
    return gm_CrvIsOutOfSurfBnd2(adTol, pzCurve, nullptr, nullptr, pzSurface, adStartUv, -1.0, 0, nullptr, nullptr,
                                 -1.0, aiFlags, adAmounts, adLastUv, pdLastDist, pdMaxDist);
}
