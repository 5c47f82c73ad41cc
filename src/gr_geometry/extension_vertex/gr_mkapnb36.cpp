#include "gr_geometry/extension_vertex/gr_mkapnb36.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"
#include "gr_geometry/extension_vertex/gr_mkRmvSeg.h"
#include "gr_geometry/extension_vertex/st_CalcApproxKnots.h"
#include "gr_geometry/routines/evaluation/gr_CheckDgnBndOfNbf.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace {

const char* const s_acName = "mkApNb36";

enum Step {
    STEP_ALLOC = 1,
    STEP_GET_INT = 2,
    STEP_GET_DBL = 3,
    STEP_ISO = 4,
    STEP_DERIV = 5,
    STEP_KNOTS = 6,
    STEP_CRNB00 = 7,
    STEP_BUILD = 8,
    STEP_MERGE = 9,
    STEP_INTERP = 10,
    STEP_CHORD = 11,
    STEP_POLE = 12,
    STEP_RMVSEG = 13,
    STEP_COPY = 14,
    STEP_DEGENERATE = 16,
};

int st_Code(int iCallee, Step s)
{
    return gr_ComposeCode(iCallee != 0 ? iCallee : 1, 100, s);
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Takes over an array of the knot routines (ts_calloc).
std::vector<double> st_Adopt(int32_t n, double*& ad)
{
    std::vector<double> v;
    try {
        v.assign(ad, ad + n);
    } catch (...) {
        ts_free(reinterpret_cast<void**>(&ad));
        throw;
    }
    ts_free(reinterpret_cast<void**>(&ad));
    return v;
}

// The iso-curve running along direction iAlong (0 u, 1 v) at the other
// direction's value w.
int st_Iso(const double adTol[3], const NF_SURFACE* pzWork, int iAlong, double w, grh::CurveHolder& zIso)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    zIso.Reset();
    if (const int iRc = nfcNbsUvv(&zTol, iAlong == 0 ? 2 : 1, w, w, pzWork, &zIso.p))
        return st_Code(iRc, STEP_ISO);
    return 0;
}

// Twice the number of spans of the parameter range longer than und: how many
// steps the iso-curves across this direction are sampled at.
int32_t st_SampleSteps(double dUnd, int32_t k, int32_t n, const std::vector<double>& vKnot)
{
    int32_t m = 0;
    for (int32_t i = k - 1; i < n; ++i)
        if (vKnot[static_cast<size_t>(i + 1)] - vKnot[static_cast<size_t>(i)] > dUnd)
            ++m;
    return 2 * m;
}

// One knot vector (in the work surface's parameters) serving the cubic fits
// of m + 1 iso-curves along iAlong, at equal steps over [w0, w1] of the
// other direction.
int st_MergedKnots(const double adTol[3], const NF_SURFACE* pzWork, int iAlong, double w0, double w1, int32_t m,
                   std::vector<double>& vMerged)
{
    vMerged.clear();
    for (int32_t j = 0; j <= m; ++j) {
        const double w = j == m && m > 0 ? w1 : w0 + (w1 - w0) * j / std::max<int32_t>(m, 1);
        grh::CurveHolder zIso;
        if (const int iRc = st_Iso(adTol, pzWork, iAlong, w, zIso))
            return iRc;
        int32_t nKnot = 0;
        double* adKnot = nullptr;
        if (const int iRc = st_CalcApproxKnots(adTol, zIso.p, &nKnot, &adKnot))
            return st_Code(iRc, STEP_KNOTS);
        std::vector<double> vOne = st_Adopt(nKnot, adKnot);
        if (j == 0) {
            vMerged.swap(vOne);
            continue;
        }
        int32_t nNew = 0;
        double* adNew = nullptr;
        if (const int iRc = st_MergeKnots(adTol[1], static_cast<int32_t>(vMerged.size()), vMerged.data(),
                                          static_cast<int32_t>(vOne.size()), vOne.data(), &nNew, &adNew))
            return st_Code(iRc, STEP_MERGE);
        vMerged = st_Adopt(nNew, adNew);
    }
    // A clamped cubic table with at least two pass points.
    if (vMerged.size() < 8)
        return st_Code(1, STEP_MERGE);
    return 0;
}

// Chord-length image of vK on [0, 1], measured along the iso-curve along
// iAlong at the middle wMid of the other direction's range, from the range's
// start (vK[3]) on.
int st_ChordKnots(const double adTol[3], const NF_SURFACE* pzWork, int iAlong, double wMid,
                  const std::vector<double>& vK, std::vector<double>& vOut)
{
    grh::CurveHolder zIso;
    if (const int iRc = st_Iso(adTol, pzWork, iAlong, wMid, zIso))
        return iRc;
    const size_t nK = vK.size(), iLast = nK - 4;
    vOut.assign(nK, 0.0);
    double adPrev[3], adHere[3];
    if (const int iRc = gr_gtptvc(adTol, 0, vK[3], zIso.p, adPrev, nullptr, nullptr))
        return st_Code(iRc, STEP_CHORD);
    for (size_t k = 4; k <= iLast; ++k) {
        if (const int iRc = gr_gtptvc(adTol, 0, vK[k], zIso.p, adHere, nullptr, nullptr))
            return st_Code(iRc, STEP_CHORD);
        vOut[k] = vOut[k - 1] + st_Dist(adHere, adPrev);
        std::copy(adHere, adHere + 3, adPrev);
    }
    const double dTotal = vOut[iLast];
    // Coincident chord points would give coincident interpolation knots.
    for (size_t k = 4; k <= iLast; ++k)
        if (!(vOut[k] - vOut[k - 1] > adTol[0]))
            return st_Code(1, STEP_CHORD);
    for (size_t k = 4; k < iLast; ++k)
        vOut[k] /= dTotal;
    std::fill(vOut.begin() + static_cast<std::ptrdiff_t>(iLast), vOut.end(), 1.0);
    return 0;
}

// The parameter of control line i (of n) where its end derivatives are taken:
// the ends, one third into the end spans, the interior knots between.
double st_LineParam(const std::vector<double>& vK, int32_t n, int32_t i)
{
    const size_t s = static_cast<size_t>(n);
    if (i == 0)
        return vK[3];
    if (i == n - 1)
        return vK[s];
    if (i == 1)
        return vK[3] + (vK[4] - vK[3]) / 3.0;
    if (i == n - 2)
        return vK[s] - (vK[s] - vK[s - 1]) / 3.0;
    return vK[static_cast<size_t>(i) + 2];
}

struct Direction {
    std::vector<double> vK;     // merged knots, work surface parameters
    std::vector<double> vChord; // result knots on [0, 1]
    int32_t n = 0;              // result control points
    bool bPoleStart = false, bPoleEnd = false;
};

// The row of na control points that interpolates the curve along a at w.
int st_Row(const double adTol[3], const NF_SURFACE* pzWork, int iA, const Direction& a, double w, double* adRow)
{
    grh::CurveHolder zIso;
    if (const int iRc = st_Iso(adTol, pzWork, iA, w, zIso))
        return iRc;
    if (const int iRc = gr_InterpolateAtParams(adTol, zIso.p, static_cast<int>(a.vK.size()), a.vK.data(),
                                               a.vChord.data(), adRow))
        return st_Code(iRc, STEP_INTERP);
    return 0;
}

// How the control points of the rows move across b at the first (iEnd 0) or
// last (iEnd 1) row: one-sided second-order differences of nearby rows. The
// interior control lines do not lie on the surface, so the surface's own
// derivative at a sample parameter points elsewhere; this is the direction
// the control line itself takes. False (the error stack as it was) where a
// nearby row cannot be interpolated.
bool st_LineDirections(const double adTol[3], const NF_SURFACE* pzWork, int iA, const Direction& a,
                       const Direction& b, int iEnd, const double* adEdgeRow, std::vector<double>& vDir)
{
    const size_t sa = static_cast<size_t>(a.n), sb = static_cast<size_t>(b.n);
    const double w = iEnd == 0 ? b.vK[3] : b.vK[sb];
    const double dSpan = iEnd == 0 ? b.vK[4] - b.vK[3] : b.vK[sb] - b.vK[sb - 1];
    const double h = (iEnd == 0 ? 1e-3 : -1e-3) * dSpan;
    std::vector<double> v1(3 * sa), v2(3 * sa);
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (st_Row(adTol, pzWork, iA, a, w + h, v1.data()) != 0 ||
        st_Row(adTol, pzWork, iA, a, w + 2.0 * h, v2.data()) != 0) {
        erClearTo(nKeep);
        return false;
    }
    // Forward along b at both ends.
    const double dScale = 1.0 / (2.0 * std::fabs(h));
    vDir.resize(3 * sa);
    for (size_t k = 0; k < 3 * sa; ++k)
        vDir[k] = (iEnd == 0 ? 1.0 : -1.0) * (-3.0 * adEdgeRow[k] + 4.0 * v1[k] - v2[k]) * dScale;
    return true;
}

// The tensor interpolation: curves along a at the pass values of b give the
// grid, control lines across b through it give the net. iA is 0 when a is u.
int st_Interpolate(const double adTol[3], const NF_SURFACE* pzWork, int iA, const Direction& a, const Direction& b,
                   std::vector<double>& vNet)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int32_t na = a.n, nb = b.n, nRows = nb - 2;
    const size_t sa = static_cast<size_t>(na);
    std::vector<double> vGrid(3 * sa * static_cast<size_t>(nRows));
    for (int32_t r = 0; r < nRows; ++r)
        if (const int iRc = st_Row(adTol, pzWork, iA, a, b.vK[static_cast<size_t>(r) + 3],
                                   &vGrid[3 * sa * static_cast<size_t>(r)]))
            return iRc;
    auto grid = [&](int32_t r, int32_t i) {
        return &vGrid[3 * (sa * static_cast<size_t>(r) + static_cast<size_t>(i))];
    };
    std::vector<double> vDir0, vDir1;
    const bool bDir0 = st_LineDirections(adTol, pzWork, iA, a, b, 0, grid(0, 0), vDir0);
    const bool bDir1 = st_LineDirections(adTol, pzWork, iA, a, b, 1, grid(nRows - 1, 0), vDir1);
    const size_t su = static_cast<size_t>(iA == 0 ? na : nb), sv = static_cast<size_t>(iA == 0 ? nb : na);
    vNet.assign(4 * su * sv, 1.0);
    auto net = [&](int32_t i, int32_t j) {
        const size_t iu = static_cast<size_t>(iA == 0 ? i : j), jv = static_cast<size_t>(iA == 0 ? j : i);
        return &vNet[4 * (iu * sv + jv)];
    };
    const int iReq = iA == 0 ? 2 : 1; // the derivative across b
    // A unit derivative across b on line s at b = vK[3 + t], or false where it
    // vanishes.
    auto unitAt = [&](double s, int32_t t, double adUnit[3], int& iErr) {
        const double w = b.vK[static_cast<size_t>(t) + 3];
        double adP[3], adDu[3] = {0, 0, 0}, adDv[3] = {0, 0, 0};
        if (const int iRc = nfGtPtVc(&zTol, iReq, iA == 0 ? s : w, iA == 0 ? w : s, pzWork, adP, adDu, adDv)) {
            iErr = st_Code(iRc, STEP_DERIV);
            return false;
        }
        return hxVecNrm(adTol[0], iReq == 1 ? adDu : adDv, adUnit) > 0.0;
    };
    std::vector<double> vPts(3 * static_cast<size_t>(nRows)), vCtl(3 * static_cast<size_t>(nb));
    for (int32_t i = 0; i < na; ++i) {
        // A collapsed boundary has no derivative across b; it is set below.
        if ((i == 0 && a.bPoleStart) || (i == na - 1 && a.bPoleEnd))
            continue;
        const double s = st_LineParam(a.vK, na, i);
        double adT0[3], adT1[3];
        const size_t iOff = 3 * static_cast<size_t>(i);
        const bool bHave0 = bDir0 && hxVecNrm(adTol[0], &vDir0[iOff], adT0) > 0.0;
        const bool bHave1 = bDir1 && hxVecNrm(adTol[0], &vDir1[iOff], adT1) > 0.0;
        int iErr = 0;
        int32_t t0 = 0, t1 = nRows - 1;
        while (!bHave0 && t0 < nRows && !unitAt(s, t0, adT0, iErr) && iErr == 0)
            ++t0;
        while (!bHave1 && iErr == 0 && t1 >= 0 && !unitAt(s, t1, adT1, iErr) && iErr == 0)
            --t1;
        if (iErr != 0)
            return iErr;
        if (t0 == nRows || t1 < 0)
            return STEP_DEGENERATE;
        for (int32_t r = 0; r < nRows; ++r)
            std::copy(grid(r, i), grid(r, i) + 3, &vPts[3 * static_cast<size_t>(r)]);
        const size_t iLast = 3 * static_cast<size_t>(nRows - 1);
        const double dFirst = st_Dist(&vPts[3], &vPts[0]), dLast = st_Dist(&vPts[iLast], &vPts[iLast - 3]);
        for (int k = 0; k < 3; ++k) {
            adT0[k] *= dFirst;
            adT1[k] *= dLast;
        }
        if (const int iRc = gr_mcCrNb00(adTol[1], nRows, b.vChord.data(), vPts.data(), adT0, adT1, vCtl.data()))
            return st_Code(iRc, STEP_CRNB00);
        for (int32_t j = 0; j < nb; ++j)
            std::copy(&vCtl[3 * static_cast<size_t>(j)], &vCtl[3 * static_cast<size_t>(j)] + 3, net(i, j));
    }
    // Each pass curve along a starts (ends) at the collapsed point.
    for (int32_t j = 0; j < nb; ++j) {
        if (a.bPoleStart)
            std::copy(grid(0, 0), grid(0, 0) + 3, net(0, j));
        if (a.bPoleEnd)
            std::copy(grid(0, na - 1), grid(0, na - 1) + 3, net(na - 1, j));
    }
    return 0;
}

int st_Approximate(const double adTol[3], const NF_SURFACE* pzWork, NF_SURFACE** ppzResult)
{
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nTu = 0, nTv = 0;
    if (const int iRc = nfGetInt(pzWork, &ku, &kv, &nu, &nv, &nTu, &nTv))
        return st_Code(iRc, STEP_GET_INT);
    if (ku < 1 || kv < 1 || nu < ku || nv < kv || nTu != nu + ku || nTv != nv + kv)
        return st_Code(1, STEP_GET_INT);
    std::vector<double> vU(static_cast<size_t>(nTu)), vV(static_cast<size_t>(nTv));
    if (const int iRc = nfGetDbl(pzWork, nullptr, vU.data(), vV.data()))
        return st_Code(iRc, STEP_GET_DBL);
    const double u0 = vU[static_cast<size_t>(ku - 1)], u1 = vU[static_cast<size_t>(nu)];
    const double v0 = vV[static_cast<size_t>(kv - 1)], v1 = vV[static_cast<size_t>(nv)];
    const int32_t mu = st_SampleSteps(adTol[1], ku, nu, vU), mv = st_SampleSteps(adTol[1], kv, nv, vV);

    Direction zU, zV;
    if (const int iRc = st_MergedKnots(adTol, pzWork, 0, v0, v1, mv, zU.vK))
        return iRc;
    if (const int iRc = st_MergedKnots(adTol, pzWork, 1, u0, u1, mu, zV.vK))
        return iRc;
    zU.n = static_cast<int32_t>(zU.vK.size()) - 4;
    zV.n = static_cast<int32_t>(zV.vK.size()) - 4;
    // Measured inside the actual ranges (the middle of the other direction).
    if (const int iRc = st_ChordKnots(adTol, pzWork, 0, 0.5 * (v0 + v1), zU.vK, zU.vChord))
        return iRc;
    if (const int iRc = st_ChordKnots(adTol, pzWork, 1, 0.5 * (u0 + u1), zV.vK, zV.vChord))
        return iRc;

    int bU0 = 0, bU1 = 0, bV0 = 0, bV1 = 0;
    if (const int iRc = gr_CheckDgnBndOfNbf(adTol, pzWork, &bU0, &bU1, &bV0, &bV1))
        return st_Code(iRc, STEP_POLE);
    zU.bPoleStart = bU0 != 0;
    zU.bPoleEnd = bU1 != 0;
    zV.bPoleStart = bV0 != 0;
    zV.bPoleEnd = bV1 != 0;

    // Rows along a collapsed boundary have no tangent: such a boundary is
    // crossed by the pass curves, never run along by one.
    std::vector<double> vNet;
    const bool bRowsFirst = !zV.bPoleStart && !zV.bPoleEnd;
    if (const int iRc = bRowsFirst ? st_Interpolate(adTol, pzWork, 0, zU, zV, vNet)
                                   : st_Interpolate(adTol, pzWork, 1, zV, zU, vNet))
        return iRc;
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = nfStNURB(4, 4, zU.n, zV.n, vNet.data(), zU.vChord.data(), zV.vChord.data(), &pzNew))
        return st_Code(iRc, STEP_BUILD);
    *ppzResult = pzNew;
    return 0;
}

} // namespace

int mkApNb36(const double adTol[3], const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (ppzResult != nullptr)
        *ppzResult = nullptr;
    if (adTol == nullptr || pzSurface == nullptr || ppzResult == nullptr) {
        erPush(s_acName, STEP_ALLOC, "Error");
        return 1;
    }
    grh::SurfaceHolder zWork;
    const int iRmv = gr_mkRmvSeg(adTol, pzSurface, &zWork.p);
    int iFail = 0;
    if (iRmv > 0)
        iFail = st_Code(iRmv, STEP_RMVSEG);
    if (iRmv != 0) {
        // Nothing removed, or the removal failed: the input itself is the
        // surface handed back on failure.
        if (const int iRc = nfCpyNbf(pzSurface, &zWork.p)) {
            if (iFail != 0)
                erPush(s_acName, static_cast<uint32_t>(iFail), "Error");
            erPush(s_acName, static_cast<uint32_t>(st_Code(iRc, STEP_COPY)), "Error");
            return iRc;
        }
    }
    if (iFail == 0) {
        try {
            iFail = st_Approximate(adTol, zWork.p, ppzResult);
        } catch (const std::bad_alloc&) {
            iFail = STEP_ALLOC;
        }
        if (iFail == 0)
            return 0;
    }
    erPush(s_acName, static_cast<uint32_t>(iFail), "Error");
    *ppzResult = zWork.Release();
    return -1;
}
