#include "vuq_geometry/interface/revolution/gm_CleanRevSurf.h"

#include "vuq_geometry/check/gm_ItNbNb.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

const char* const s_acCheck = "gm_CheckProfileCrossesAxis";

// The axis with the face side: f(P) = (P - A) . W is positive on it.
struct st_Axis {
    double A[3];
    double N[3];
    double W[3];
    double Side(const double P[3]) const
    {
        return (P[0] - A[0]) * W[0] + (P[1] - A[1]) * W[1] + (P[2] - A[2]) * W[2];
    }
};

// Coincidence and fitting scaled down for the profile checks.
struct st_CheckTol {
    double adTol[3];
    ZB_TOL z;
    explicit st_CheckTol(const double a[3])
        : adTol{a[0] / 10.0, a[1], a[2] / 10.0}, z{a[0] / 10.0, a[1], a[2] / 10.0}
    {
    }
};

std::vector<double> st_Cartesian(const NW_CURVE* pz)
{
    int32_t n = 0, nKnot = 0, iOrd = 0;
    nwGetInt(pz, &iOrd, &n, &nKnot);
    std::vector<double> a(4 * static_cast<size_t>(n)), k(static_cast<size_t>(nKnot)), out;
    if (nwGetDbl(pz, a.data(), k.data()) != 0)
        return out;
    for (int i = 0; i < n; ++i) {
        const double w = a[4 * i + 3];
        if (w == 0.0)
            return std::vector<double>();
        out.insert(out.end(), {a[4 * i] / w, a[4 * i + 1] / w, a[4 * i + 2] / w});
    }
    return out;
}

// A on the axis and W towards the control point farthest from it (the
// first on ties). 0; 11 reading; 33 no control point; 34 all on the axis.
int st_GetFaceSideVector(const double adTol[3], const NW_CURVE* pzCurve, st_Axis* pzAxis)
{
    const std::vector<double> a = st_Cartesian(pzCurve);
    if (a.empty())
        return 33;
    double dBest = -1.0;
    for (size_t i = 0; i < a.size() / 3; ++i) {
        double F[3], d = 0.0;
        if (hxVecPtL(adTol[1], &a[3 * i], pzAxis->A, pzAxis->N, F, &d) != 0)
            return 11;
        if (d > dBest) {
            dBest = d;
            for (int k = 0; k < 3; ++k)
                pzAxis->W[k] = a[3 * i + k] - F[k];
            std::copy(F, F + 3, pzAxis->A);
        }
    }
    double u[3];
    if (hxVecUnt(adTol[1], pzAxis->W, u) != 0)
        return 34;
    std::copy(u, u + 3, pzAxis->W);
    return 0;
}

int st_Side(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, double t, double* pdF,
            double adP[3])
{
    if (nwGtPtVc(&zTol.z, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
        return 1;
    *pdF = zAxis.Side(adP);
    return 0;
}

// The crossing of the axis plane between two samples of opposite sides, by
// weighted bisection pushed on when one end keeps winning. 0; 2 same
// sides; 21, 22 an evaluation after moving the start or the end.
int st_GetCrossingParameter(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, double ta,
                            double fa, double tb, double fb, double* pdT)
{
    if (fa * fb > 0.0)
        return 2;
    const double eps = std::max(zTol.adTol[1], 1e-12);
    // Each pass halves at least the losing side's weight; the cap only
    // guards against a curve whose side value is not continuous.
    for (int iPass = 0; iPass < 200; ++iPass) {
        const double m = (std::fabs(fb) * ta + std::fabs(fa) * tb) / (std::fabs(fa) + std::fabs(fb));
        double P[3], r = 0.0;
        if (st_Side(zTol, pzCurve, zAxis, m, &r, P) != 0)
            return 21;
        double F[3], d = 0.0;
        hxVecPtL(zTol.adTol[1], P, zAxis.A, zAxis.N, F, &d);
        if (std::fabs(r) < eps || std::fabs(m - tb) < eps || std::fabs(m - ta) < eps || d < zTol.adTol[0]) {
            *pdT = m;
            return 0;
        }
        const bool bStartSide = (r < 0.0) == (fa < 0.0);
        double mm = m, rr = r;
        for (int k = 0; k < 3; ++k) {
            const double v = bStartSide ? ta + 10.0 * (mm - ta) : tb + 10.0 * (mm - tb);
            if (v > tb - eps || v < ta + eps)
                break;
            double fv = 0.0;
            if (st_Side(zTol, pzCurve, zAxis, v, &fv, P) != 0)
                return bStartSide ? 21 : 22;
            if ((fv < 0.0) != ((bStartSide ? fa : fb) < 0.0))
                break;
            mm = v, rr = fv;
        }
        if (bStartSide)
            ta = mm, fa = rr;
        else
            tb = mm, fb = rr;
    }
    *pdT = 0.5 * (ta + tb);
    return 0;
}

// An end beyond the axis: where the curve comes over to the face side. The
// walk runs from the start (iEnd 0) or from the end. *pbCrosses 1 with
// *pdT. 0; 14 "Internal error" (no knots, or no sample on the face side);
// the crossing's code otherwise.
int st_CheckEnd(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, int iEnd, int* pbCrosses,
                double* pdT)
{
    *pbCrosses = 0;
    const std::vector<double> a = st_Cartesian(pzCurve);
    if (a.empty())
        return 14;
    const double f0 = zAxis.Side(iEnd == 0 ? &a[0] : &a[a.size() - 3]);
    if (f0 >= -zTol.adTol[1])
        return 0;
    int nKnot = 0;
    double* pdKnot = nullptr;
    if (gm_GetNbcKnots(zTol.adTol[1], pzCurve, &nKnot, &pdKnot) != 0)
        return 14;
    std::vector<double> k(pdKnot, pdKnot + nKnot);
    ax_free(reinterpret_cast<void**>(&pdKnot));
    if (nKnot < 2)
        return 14;
    if (iEnd != 0)
        std::reverse(k.begin(), k.end());
    double tPrev = k[0], fPrev = f0;
    for (int i = 1; i < nKnot; ++i) {
        for (int j = 1; j <= 8; ++j) {
            const double t = j == 8 ? k[i] : k[i - 1] + j / 8.0 * (k[i] - k[i - 1]);
            double P[3], f = 0.0;
            if (st_Side(zTol, pzCurve, zAxis, t, &f, P) != 0)
                return 14;
            if (f <= 0.0) {
                tPrev = t, fPrev = f;
                continue;
            }
            double tc = 0.0;
            const int iRc = iEnd == 0 ? st_GetCrossingParameter(zTol, pzCurve, zAxis, tPrev, fPrev, t, f, &tc)
                                      : st_GetCrossingParameter(zTol, pzCurve, zAxis, t, f, tPrev, fPrev, &tc);
            if (iRc != 0)
                return iRc;
            const bool bInside = iEnd == 0 ? tc >= k[0] + zTol.adTol[1] : tc <= k[0] - zTol.adTol[1];
            if (bInside)
                *pbCrosses = 1, *pdT = tc;
            return 0;
        }
    }
    return 14;
}

// A crossing in the middle: an inner control point on or beyond the axis,
// and the curve meets the axis farther than model tolerance 0 from both
// ends. 0; 21 the intersection; 22 the axis segment; 23 model tolerance.
int st_CheckMid(const st_CheckTol& zTol, const NW_CURVE* pzCurve, const st_Axis& zAxis, int* pbCrosses)
{
    *pbCrosses = 0;
    const std::vector<double> a = st_Cartesian(pzCurve);
    const size_t n = a.size() / 3;
    size_t iHit = 0;
    for (size_t i = 1; i + 1 < n && iHit == 0; ++i) {
        double F[3], d = 0.0;
        hxVecPtL(zTol.adTol[1], &a[3 * i], zAxis.A, zAxis.N, F, &d);
        if (d < zTol.adTol[2] || zAxis.Side(&a[3 * i]) < 0.0)
            iHit = i;
    }
    if (iHit == 0)
        return 0;
    // The axis segment reaches past the control points' box, A included.
    double lo[3], hi[3];
    for (int k = 0; k < 3; ++k)
        lo[k] = hi[k] = zAxis.A[k];
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            lo[k] = std::min(lo[k], a[3 * i + k]), hi[k] = std::max(hi[k], a[3 * i + k]);
    const double D = std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                               (hi[2] - lo[2]) * (hi[2] - lo[2])) +
                     zTol.adTol[0];
    double O[3], V[3];
    for (int k = 0; k < 3; ++k)
        O[k] = zAxis.A[k] - D * zAxis.N[k], V[k] = 2.0 * D * zAxis.N[k];
    NW_LINE* pzLine = nullptr;
    if (ac_CreateLine2(O, V, 0, 0.0, 1.0, &pzLine) != 0)
        return 22;
    na::CurveHolder zAxisCurve;
    const int iLine = gm_CnvLineToNURB(pzLine, zAxisCurve.Out());
    nwFreGeo(reinterpret_cast<void**>(&pzLine));
    if (iLine != 0)
        return 22;
    double dL0 = 0.0;
    if (ax_GetTolByIndex(0, &dL0) != 0)
        return 23;
    int nFound = 3;
    double adPairs[6] = {0, 0, 0, 0, 0, 0};
    const int iRc = gm_ItNbNb(zTol.adTol, dL0, pzCurve, zAxisCurve.Get(), &nFound, adPairs);
    if (iRc > 0)
        return 21;
    const double* p0 = &a[0];
    const double* p1 = &a[3 * (n - 1)];
    for (int i = 0; i < std::min(nFound, 3); ++i) {
        double P[3];
        if (nwGtPtVc(&zTol.z, 0, adPairs[2 * i], pzCurve, P, nullptr, nullptr) != 0)
            return 21;
        const double d0 = std::sqrt((P[0] - p0[0]) * (P[0] - p0[0]) + (P[1] - p0[1]) * (P[1] - p0[1]) +
                                    (P[2] - p0[2]) * (P[2] - p0[2]));
        const double d1 = std::sqrt((P[0] - p1[0]) * (P[0] - p1[0]) + (P[1] - p1[1]) * (P[1] - p1[1]) +
                                    (P[2] - p1[2]) * (P[2] - p1[2]));
        if (d0 > dL0 && d1 > dL0) {
            *pbCrosses = 1;
            return 0;
        }
    }
    return 0;
}

// State 0 no crossing, 1 a crossing (check mode: any; modify mode: in the
// middle), 2 an end crossing cut off, the cut curve in *ppzCut. 0 or the
// failing check's code (logged under acName).
int st_ModifyProfileCurve(const char* acName, const double adTol[3], const NW_CURVE* pzCurve, const st_Axis& zAxis,
                          bool bModify, int* piState, NW_CURVE** ppzCut)
{
    *piState = 0;
    const st_CheckTol zTol(adTol);
    na::CurveHolder zCut;
    const NW_CURVE* pzWork = pzCurve;
    for (int iEnd = 0; iEnd < 2; ++iEnd) {
        int bCross = 0;
        double t = 0.0;
        if (const int iRc = st_CheckEnd(zTol, pzWork, zAxis, iEnd, &bCross, &t))
            return ax_Fail(acName, iRc, iEnd == 0 ? "st_CheckStart" : "st_CheckEnd");
        if (bCross == 0)
            continue;
        *piState = 1;
        if (!bModify)
            return 0;
        na::CurveHolder zFirst, zSecond;
        if (nwBrkNb2(&zTol.z, t, pzWork, zFirst.Out(), zSecond.Out()) != 0)
            return ax_Fail(acName, 15, "nwBrkNb2");
        zCut.Reset(iEnd == 0 ? zSecond.Release() : zFirst.Release());
        pzWork = zCut.Get();
    }
    int bMid = 0;
    if (const int iRc = st_CheckMid(zTol, pzWork, zAxis, &bMid))
        return ax_Fail(acName, iRc, "st_CheckMid");
    if (bMid != 0) {
        *piState = 1;
        return 0;
    }
    if (bModify && *piState == 1 && ppzCut != nullptr) {
        *ppzCut = zCut.Release();
        *piState = 2;
    }
    return 0;
}

} // namespace

int gm_CheckProfileCrossesAxis(const double adTol[3], const NW_CURVE* pzProfile, const double adAxisPoint[3],
                               const double adAxisDir[3], int* piCrosses)
{
    try {
        if (piCrosses == nullptr)
            return ax_Fail(s_acCheck, 1, "NULL pointer");
        *piCrosses = 0;
        if (adTol == nullptr || pzProfile == nullptr || adAxisPoint == nullptr || adAxisDir == nullptr)
            return ax_Fail(s_acCheck, 1, "NULL pointer");
        st_Axis zAxis;
        for (int k = 0; k < 3; ++k)
            zAxis.A[k] = adAxisPoint[k], zAxis.N[k] = adAxisDir[k], zAxis.W[k] = 0.0;
        if (st_GetFaceSideVector(adTol, pzProfile, &zAxis) != 0)
            return ax_Fail(s_acCheck, 11, "st_GetFaceSideVector");
        int iState = 0;
        if (st_ModifyProfileCurve(s_acCheck, adTol, pzProfile, zAxis, false, &iState, nullptr) != 0)
            return ax_Fail(s_acCheck, 12, "st_ModifyProfileCurve");
        *piCrosses = iState == 1 ? 1 : 0;
        return 0;
    } catch (const std::exception& e) {
        ax_ErrorPush(s_acCheck, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(s_acCheck, 99, "exception", __FILE__, __LINE__);
    }
    if (piCrosses != nullptr)
        *piCrosses = 0;
    return 99;
}
