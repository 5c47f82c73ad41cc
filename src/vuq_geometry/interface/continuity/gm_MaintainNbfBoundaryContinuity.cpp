/*
 * Pulls one boundary of a bicubic surface onto a reference surface by recomputing its outermost
 * one to three rows of control points. At one sample per control point along the boundary, the iso
 * curve across it is taken from the input surface and its end is adapted to the reference's
 * position, tangent plane and curvature. The end points of these curves become targets, and each
 * row is then fitted through its own targets. The fitted rows replace those in a copy of the net,
 * from which the new surface is built, so the input surface stays as it was.
 */
#include "vuq_geometry/interface/continuity/gm_MaintainNbfBoundaryContinuity.h"

#include "vuq_geometry/interface/continuity/gm_MaintainNbcTerminalContinuity.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfGeometry.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "ts_utility/ts_runtime.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <exception>
#include <vector>

namespace {

const char* const s_acName = "gm_MaintainNbfBoundaryContinuity";

// Owns the three arrays that gm_GetNbfGeometry hands out and frees them on every return path.
// Copying is forbidden, as two owners would free the same arrays twice.
struct st_Net {
    int32_t iUOrd = 0, iVOrd = 0, nU = 0, nV = 0, nUKnot = 0, nVKnot = 0;
    double* adCpt = nullptr;
    double* adUKnot = nullptr;
    double* adVKnot = nullptr;
    st_Net() = default;
    st_Net(const st_Net&) = delete;
    st_Net& operator=(const st_Net&) = delete;
    ~st_Net()
    {
        ts_free(reinterpret_cast<void**>(&adCpt));
        ts_free(reinterpret_cast<void**>(&adUKnot));
        ts_free(reinterpret_cast<void**>(&adVKnot));
    }
    // Flags 1 and 2 run along v, 3 and 4 along u.
    int Count(int iBoundary) const { return iBoundary <= 2 ? nV : nU; }
    // Must choose the same direction as Count, since the two are used together as one row's knots
    // and size.
    const double* Knots(int iBoundary) const { return iBoundary <= 2 ? adVKnot : adUKnot; }
    // Position of point m of row r (0 the boundary, inward from there).
    size_t At(int iBoundary, int r, int m) const
    {
        // The net is stored with v running fastest, and the result counts points, so callers
        // multiply by 4. With nU 5 and nV 4, row 1, point 2 is 3 * 4 + 2 = 14 for flag 2 and 2 * 4
        // + 2 = 10 for flag 4.
        switch (iBoundary) {
        case 1: return static_cast<size_t>(r) * nV + m;
        case 2: return static_cast<size_t>(nU - 1 - r) * nV + m;
        case 3: return static_cast<size_t>(m) * nV + r;
        default: return static_cast<size_t>(m) * nV + (nV - 1 - r);
        }
    }
};

// Sample m of the boundary: its ends, the 0.3/0.7 blends next to them, the
// interior knots otherwise. 0; 1 invalid flag; 2 m out of range.
int st_GetCheckParam(int iBoundary, int m, int nU, int nV, const double* adUKnot, const double* adVKnot,
                     double* pdParam)
{
    if (iBoundary < 1 || iBoundary > 4)
        return 1;
    const int n = iBoundary <= 2 ? nV : nU;
    const double* k = iBoundary <= 2 ? adVKnot : adUKnot;
    if (m < 0 || m >= n)
        return 2;
    const double dThird = 1.0 - 0.7;
    // For n 6 and knots 0 0 0 0 0.3 0.6 1 1 1 1 the samples are 0, 0.09, 0.3, 0.6, 0.88 and 1.
    // Without the blends, samples 1 and n - 2 would fall on the repeated end knots and coincide
    // with the end samples.
    if (m == 0)
        *pdParam = k[2];
    else if (m == n - 1)
        *pdParam = k[n + 1];
    else if (m == 1)
        *pdParam = dThird * k[4] + 0.7 * k[3];
    else if (m == n - 2)
        *pdParam = dThird * k[n - 1] + 0.7 * k[n];
    else
        *pdParam = k[m + 2];
    return 0;
}

// The cubic B-spline basis at t (n functions over n + 4 knots).
void st_Basis(const double* k, int n, double t, std::vector<double>& aN)
{
    aN.assign(static_cast<size_t>(n), 0.0);
    // Finds the span holding t. The limit n - 1 keeps the end parameter in the last span, where
    // the last function is 1, instead of running on into the repeated end knots.
    int s = 3;
    while (s < n - 1 && t >= k[s + 1])
        ++s;
    double N[4] = {1.0, 0.0, 0.0, 0.0}, left[4], right[4];
    for (int j = 1; j <= 3; ++j) {
        left[j] = t - k[s + 1 - j];
        right[j] = k[s + j] - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            const double d = right[r + 1] + left[j - r];
            // A zero denominator comes from repeated knots; the term then counts as zero.
            const double tmp = d != 0.0 ? N[r] / d : 0.0;
            N[r] = saved + right[r + 1] * tmp;
            saved = left[j - r] * tmp;
        }
        N[j] = saved;
    }
    // Just the four functions s - 3 to s can differ from zero in this span.
    for (int j = 0; j < 4; ++j)
        aN[s - 3 + j] = N[j];
}

// Control points of a cubic through the targets at the samples, by
// point-wise correction; the end points are the ends of the clamped curve.
// 0; 3 no convergence in 500 passes.
int st_CreateNurbsCurveByPassingPoints(double dFitTol, int n, const double* adKnot, const double* adTarget,
                                       double dParam1, double dParamN2, double* adCpt)
{
    // The targets themselves are the first guess, and the two end points keep these values
    // throughout.
    for (int i = 0; i < 3 * n; ++i)
        adCpt[i] = adTarget[i];
    std::vector<std::vector<double>> aBasis(static_cast<size_t>(n));
    for (int m = 1; m <= n - 2; ++m) {
        // These must be the parameters at which the targets were computed, so the two blended
        // samples are passed in and the others are read from the knots.
        const double t = m == 1 ? dParam1 : (m == n - 2 ? dParamN2 : adKnot[m + 2]);
        st_Basis(adKnot, n, t, aBasis[m]);
    }
    for (int iPass = 0; iPass < 500; ++iPass) {
        bool bMoved = false;
        for (int m = 1; m <= n - 2; ++m) {
            double r[3] = {adTarget[3 * m], adTarget[3 * m + 1], adTarget[3 * m + 2]};
            for (int j = 0; j < n; ++j)
                for (int c = 0; c < 3; ++c)
                    r[c] -= aBasis[m][j] * adCpt[3 * j + c];
            if (std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]) > dFitTol) {
                // The whole residual goes to the control point of the same index. The change is
                // made in place, so later samples of the same pass already see it.
                for (int c = 0; c < 3; ++c)
                    adCpt[3 * m + c] += r[c];
                bMoved = true;
            }
        }
        // A pass without a correction means every inner sample was within dFitTol of its target
        // for the same set of points.
        if (!bMoved)
            return 0;
    }
    return 3;
}

// New points of rows 0 to 2 at sample b: the iso curve across the boundary
// made to meet R at its end. 0; else a failure code (logged).
int st_GetNewCtrlPoint(const double adTol[3], double dFitTol, const NF_SURFACE* pzS, int iBoundary, int iOrder,
                       NF_SURFACE* pzR, double b, const NW_CURVE* pzG, double adRow0[3], double adRow1[3],
                       double adRow2[3])
{
    if (iBoundary < 1 || iBoundary > 4)
        return ax_Fail(s_acName, 1, "Invalid boundary flag");
    // Flags 1 and 3 lie at the start of the crossing curve, 2 and 4 at its end.
    const int iEnd = iBoundary == 1 || iBoundary == 3 ? 0 : 1;
    na::CurveHolder zK;
    if (iBoundary <= 2 ? nfUisoCv(pzS, b, zK.Out()) != 0 : nfVisoCv(pzS, b, zK.Out()) != 0)
        return ax_Fail(s_acName, iBoundary <= 2 ? 11 : 12, iBoundary <= 2 ? "nfUisoCv" : "nfVisoCv");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    const NW_CURVE* pzK = zK.Get();
    const double tEnd = iEnd == 0 ? pzK->knot[pzK->mord - 1] : pzK->knot[pzK->ncpnt];
    double adKEnd[3];
    if (nwGtPtVc(&zTol, 0, tEnd, pzK, adKEnd, nullptr, nullptr) != 0)
        return ax_Fail(s_acName, 21, "nwGtPtVc");
    double Q[3], T[3];
    // The position on the boundary and the direction along it; the latter fixes the direction
    // across it below.
    if (nwGtPtVc(&zTol, 1, b, pzG, Q, T, nullptr) != 0)
        return ax_Fail(s_acName, 22, "nwGtPtVc");
    double F[3], adUv[2] = {0.0, 0.0}, dDist = 0.0;
    int iStatus = 0;
    // -1: the iteration stopped at its step limit with its best point.
    if (nfcSfPrp0(pzR, Q, F, &adUv[0], &adUv[1], &dDist, &iStatus) > 0)
        return ax_Fail(s_acName, 31, "nfcSfPrp0");
    double n[3], dKappa = 0.0;
    if (gm_CalcNbfCurvature(adTol, pzR, adUv, GM_CURV_CROSS_DIRECTION, T, n, nullptr, nullptr, nullptr, nullptr,
                            &dKappa) != 0)
        return ax_Fail(s_acName, 32, "gm_CalcNbfCurvature");
    // The normal crossed with the boundary tangent lies in the tangent plane of R and points
    // across the boundary: n (0, 0, 1) and T (1, 0, 0) give (0, 1, 0). Its sense is free, as the
    // curve's neighbour point keeps its side.
    const double adDir[3] = {n[1] * T[2] - n[2] * T[1], n[2] * T[0] - n[0] * T[2], n[0] * T[1] - n[1] * T[0]};
    na::CurveHolder zNew;
    double adMoves[3] = {0.0, 0.0, 0.0};
    // The order serves directly as the level: 0 position, 1 tangent, 2 curvature.
    if (gm_MaintainNbcTerminalContinuity(adTol, pzK, iEnd, iOrder, F, adDir, n, dKappa, zNew.Out(), adMoves) != 0)
        return ax_Fail(s_acName, 33, "gm_MaintainNbcTerminalContinuity");
    int32_t nNew = 0;
    if (nwGetInt(zNew.Get(), nullptr, &nNew, nullptr) != 0 || nNew < 3)
        return ax_Fail(s_acName, 34, "nwGetInt");
    std::vector<double> aOld(4 * static_cast<size_t>(nNew)), aNew(4 * static_cast<size_t>(nNew));
    if (nwGetDbl(pzK, aOld.data(), nullptr) != 0 || nwGetDbl(zNew.Get(), aNew.data(), nullptr) != 0)
        return ax_Fail(s_acName, 34, "nwGetDbl");
    const int i0 = iEnd == 0 ? 0 : nNew - 1, i1 = iEnd == 0 ? 1 : nNew - 2, i2 = iEnd == 0 ? 2 : nNew - 3;
    double* aOut[3] = {adRow0, adRow1, adRow2};
    const int aI[3] = {i0, i1, i2};
    // Targets are Cartesian; the net's own weights are applied when the rows are written back.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            aOut[r][c] = aNew[4 * aI[r] + c] / aNew[4 * aI[r] + 3];
    if (adMoves[0] > dFitTol) {
        // Too far from R: the boundary stays, the inner rows keep the turn.
        double d[3];
        // Shifting all three points by the same vector puts row 0 back on the old boundary and
        // keeps the differences between the rows, so the direction and curvature just set at the
        // end survive.
        for (int c = 0; c < 3; ++c)
            d[c] = aOld[4 * i0 + c] / aOld[4 * i0 + 3] - adRow0[c];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                aOut[r][c] += d[c];
    }
    return 0;
}

int st_Maintain(const double adTol[3], NF_SURFACE* pzR, const NF_SURFACE* pzS, int iBoundary, int iOrder,
                NF_SURFACE** ppzNew)
{
    if (ppzNew == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *ppzNew = nullptr;
    if (adTol == nullptr || pzR == nullptr || pzS == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    double u0, u1, v0, v1;
    if (gm_GetSurfParamRange(pzS, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(s_acName, 11, "gm_GetSurfParamRange");
    st_Net z;
    if (gm_GetNbfGeometry(pzS, &z.iUOrd, &z.iVOrd, &z.nU, &z.nV, &z.nUKnot, &z.nVKnot, &z.adCpt, &z.adUKnot,
                          &z.adVKnot) != 0)
        return ax_Fail(s_acName, 12, "gm_GetNbfGeometry");
    // The samples and the row fits are those of clamped cubics.
    if (z.iUOrd != 4 || z.iVOrd != 4 || z.nU < 4 || z.nV < 4)
        return ax_Fail(s_acName, 12, "not a bicubic surface of 4 by 4 points or more");
    if (iBoundary < 1 || iBoundary > 4)
        return ax_Fail(s_acName, 31, "st_GetCheckParam");
    const int n = z.Count(iBoundary);
    const double* adKnot = z.Knots(iBoundary);
    const double dFitTol = adTol[2];

    // On a clamped surface the outermost row of control points, with the knots along it, is the
    // boundary curve itself, so it can be evaluated at the same samples.
    std::vector<double> aRow(4 * static_cast<size_t>(n));
    for (int m = 0; m < n; ++m)
        for (int c = 0; c < 4; ++c)
            aRow[4 * m + c] = z.adCpt[4 * z.At(iBoundary, 0, m) + c];
    na::CurveHolder zG;
    if (nwStNURB(4, n, aRow.data(), adKnot, zG.Out()) != 0)
        return ax_Fail(s_acName, 22, "nwStNURB");

    // Targets for three rows are computed whatever the order; those beyond nRows are ignored.
    std::vector<double> aTarget[3], aFit[3];
    for (int r = 0; r < 3; ++r)
        aTarget[r].assign(3 * static_cast<size_t>(n), 0.0), aFit[r].assign(3 * static_cast<size_t>(n), 0.0);
    double dParam1 = 0.0, dParamN2 = 0.0;
    for (int m = 0; m < n; ++m) {
        double b = 0.0;
        if (st_GetCheckParam(iBoundary, m, z.nU, z.nV, z.adUKnot, z.adVKnot, &b) != 0)
            return ax_Fail(s_acName, 31, "st_GetCheckParam");
        // Kept for the row fits, which cannot read these two samples from the knots.
        if (m == 1)
            dParam1 = b;
        if (m == n - 2)
            dParamN2 = b;
        if (st_GetNewCtrlPoint(adTol, dFitTol, pzS, iBoundary, iOrder, pzR, b, zG.Get(), &aTarget[0][3 * m],
                               &aTarget[1][3 * m], &aTarget[2][3 * m]) != 0)
            return ax_Fail(s_acName, 32, "st_GetNewCtrlPoint");
    }
    // Orders below 0 count as 0 and those above 2 as 2.
    const int nRows = iOrder <= 0 ? 1 : (iOrder == 1 ? 2 : 3);
    // With equal weights, row r evaluated at a sample is control point r of the crossing curve
    // there. Fitting each row through its targets therefore gives the new surface the adapted
    // curves at the samples, within dFitTol.
    for (int r = 0; r < nRows; ++r)
        if (st_CreateNurbsCurveByPassingPoints(dFitTol, n, adKnot, aTarget[r].data(), dParam1, dParamN2,
                                               aFit[r].data()) != 0)
            return ax_Fail(s_acName, r == 0 ? 41 : 42, "st_CreateNurbsCurveByPassingPoints");

    std::vector<double> aNet(z.adCpt, z.adCpt + 4 * static_cast<size_t>(z.nU) * z.nV);
    for (int r = 0; r < nRows; ++r) {
        for (int m = 0; m < n; ++m) {
            double* p = &aNet[4 * z.At(iBoundary, r, m)];
            // p[3] is the old weight, which stays; multiplying by it returns the point to weighted
            // storage. Rows further inward keep their old values.
            for (int c = 0; c < 3; ++c)
                p[c] = aFit[r][3 * m + c] * p[3];
        }
    }
    NF_SURFACE* pzNew = nullptr;
    if (nfStNURB(4, 4, z.nU, z.nV, aNet.data(), z.adUKnot, z.adVKnot, &pzNew) != 0)
        return ax_Fail(s_acName, 51, "nfStNURB");
    *ppzNew = pzNew;
    return 0;
}

} // namespace

// Exceptions end here as code 99, after the message has been pushed and the output released.
int gm_MaintainNbfBoundaryContinuity(const double adTol[3], NF_SURFACE* pzReference, const NF_SURFACE* pzSurface,
                                     int iBoundary, int iOrder, NF_SURFACE** ppzNew)
{
    try {
        return st_Maintain(adTol, pzReference, pzSurface, iBoundary, iOrder, ppzNew);
    } catch (const std::exception& e) {
        ax_ErrorPush(s_acName, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        ax_ErrorPush(s_acName, 99, "exception", __FILE__, __LINE__);
    }
    if (ppzNew != nullptr)
        nfFreNbf(ppzNew);
    return 99;
}
