/*
 * Replaces a NURBS surface by a tensor grid of bicubic Bezier patches and hands it back as one
 * order 4 x 4 surface. The work starts with a single patch over the whole range, cuts the grid at
 * the point of worst deviation until the tolerance is met or the patch limit is reached, then
 * merges neighbours that still fit together. Context carries the unchanging inputs, while SurfData
 * holds the grid and the current worst point that steers the next cut. A patch whose range has
 * changed must go through st_Compute, which builds its control points and then measures them, and
 * st_UpdateWorst must follow before the worst point is read again.
 */
#include "vuq_apx/bezier_tools/ax_ApproximateNbfIntoBezier.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <algorithm>
#include <exception>
#include <vector>

namespace {

const char* const NAME = "ax_ApproximateNbfIntoBezier";

// One patch: its rectangle in surface parameters, its control points and its largest counted
// deviation. adSurf is the surface parameter pair where that deviation was found; adFoot is the
// matching point on the patch, scaled from the unit square back to surface parameters.
struct PatchData {
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    double dDeviation = 0.0;
    double adFoot[2] = {};
    double adSurf[2] = {};
    double adCpt[16][3] = {};  // point (i, j) at 4 i + j, i along u
};

using Column = std::vector<PatchData>;

// The grid is indexed as vColumn[column along u][row along v]. All columns have the same number of
// rows and the same v limits, which is why other code reads the u limits from row 0 and the v
// limits from column 0. Cuts and merges must keep this.
struct SurfData {
    double umin = 0.0, umax = 0.0, vmin = 0.0, vmax = 0.0;
    double dDeviation = 0.0;
    double adFoot[2] = {};
    double adSurf[2] = {};
    std::vector<Column> vColumn;
};

// What every patch operation needs.
struct Context {
    // Borrowed from the caller. Entry 0 is the distance within which a point counts as lying on a
    // division line; entry 1 is the margin for comparing parameters.
    const double* adTol;
    double dTol;
    int iMode;
    NF_SURFACE* pzSurface;
    double umin, umax, vmin, vmax;
    std::vector<double> vUKnot, vVKnot;  // distinct knots of the surface
};

// Samples per direction: at least 6, and 3 per knot span of the surface
// inside the patch, so that a patch over many pieces is not judged by a
// grid coarser than its pieces.
int SampleCount(const std::vector<double>& vKnot, double a, double b, double e)
{
    // Knots within e of either end do not count. For a patch [0, 0.75] with knots 0.25 and 0.5
    // inside, nSpan is 3 and the result 9; with no knot inside, the minimum of 6 applies.
    int nSpan = 1;
    for (double k : vKnot)
        if (k > a + e && k < b - e)
            ++nSpan;
    return std::max(6, 3 * nSpan);
}

// Releases the surface on every way out of a scope, error returns and exceptions included. It must
// not be copied, since both copies would free the same surface.
struct SurfaceGuard {
    NF_SURFACE* pz = nullptr;
    ~SurfaceGuard() { nfFreNbf(&pz); }
};
struct CurveGuard {
    NW_CURVE* pz = nullptr;
    ~CurveGuard() { nwFreNbs(&pz); }
};

// Turns the values of a cubic at 0, 1/3, 2/3 and 1 into its Bezier coefficients. For t^3 the
// values are 0, 1/27, 8/27, 1, and the second row gives 3/27 - 12/27 + 9/27 = 0, as it should. The
// first and last rows copy the end values, so the edge of a patch depends on samples along that
// edge alone.
const double M[4][4] = {
    {1.0, 0.0, 0.0, 0.0},
    {-5.0 / 6.0, 3.0, -1.5, 1.0 / 3.0},
    {1.0 / 3.0, -1.5, 3.0, -5.0 / 6.0},
    {0.0, 0.0, 0.0, 1.0},
};

double Dist3(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Fills p.adCpt from the patch's range and the surface, leaving the deviation fields alone.
// Neighbouring patches evaluate the surface at identical parameters along their common edge and so
// get the same edge points, which is what makes the final surface continuous.
int st_CalcBezierCpt(const Context& z, PatchData& p)
{
    static const char* const FN = "st_CalcBezierCpt";
    const double du = p.u1 - p.u0, dv = p.v1 - p.v0;
    // Also refuses reversed ranges. The distance check later divides by du and dv, so this test
    // has to come first.
    if (z.adTol[1] > du || z.adTol[1] > dv)
        return ax_Fail(FN, 1, "too small knot range");
    auto B = [&p](int i, int j) -> double* { return p.adCpt[4 * i + j]; };
    if (z.iMode == 1) {
        const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
        // A cubic Bezier leaves its end with derivative 3 (B1 - B0) over the unit range, and the
        // chain rule brings in the patch width. With du = 0.6 and dv = 0.3 the factors are a =
        // 0.2, b = 0.1 and c = 0.02.
        const double a = du / 3.0, b = dv / 3.0, c = du * dv / 9.0;
        double S[2][2][3], Su[2][2][3], Sv[2][2][3], Suv[2][2][4];
        for (int iu = 0; iu < 2; ++iu)
            for (int iv = 0; iv < 2; ++iv) {
                const double u = iu ? p.u1 : p.u0, v = iv ? p.v1 : p.v0;
                if (ax_sfvect(z.adTol, 1, u, v, z.pzSurface, S[iu][iv], Su[iu][iv], Sv[iu][iv]) != 0)
                    return ax_Fail(FN, 2, "ax_sfvect");
                if (nfGtDriv(&zTol, 1, 1, u, v, z.pzSurface, Suv[iu][iv]) != 0)
                    return ax_Fail(FN, 3, "nfGtDriv");
            }
        for (int k = 0; k < 3; ++k) {
            B(0, 0)[k] = S[0][0][k];
            B(3, 0)[k] = S[1][0][k];
            B(0, 3)[k] = S[0][1][k];
            B(3, 3)[k] = S[1][1][k];
            B(1, 0)[k] = B(0, 0)[k] + a * Su[0][0][k];
            B(2, 0)[k] = B(3, 0)[k] - a * Su[1][0][k];
            B(1, 3)[k] = B(0, 3)[k] + a * Su[0][1][k];
            B(2, 3)[k] = B(3, 3)[k] - a * Su[1][1][k];
            B(0, 1)[k] = B(0, 0)[k] + b * Sv[0][0][k];
            B(0, 2)[k] = B(0, 3)[k] - b * Sv[0][1][k];
            B(3, 1)[k] = B(3, 0)[k] + b * Sv[1][0][k];
            B(3, 2)[k] = B(3, 3)[k] - b * Sv[1][1][k];
            // The inner points build on the edge points set just above, so the order matters. The
            // twist term is negative at the two corners where exactly one direction runs backwards
            // into the patch.
            B(1, 1)[k] = B(1, 0)[k] + B(0, 1)[k] - B(0, 0)[k] + c * Suv[0][0][k];
            B(2, 1)[k] = B(2, 0)[k] + B(3, 1)[k] - B(3, 0)[k] - c * Suv[1][0][k];
            B(1, 2)[k] = B(0, 2)[k] + B(1, 3)[k] - B(0, 3)[k] - c * Suv[0][1][k];
            B(2, 2)[k] = B(2, 3)[k] + B(3, 2)[k] - B(3, 3)[k] + c * Suv[1][1][k];
        }
        return 0;
    }
    double P[4][4][3];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The last sample takes u1 or v1 itself, not a rounded sum, so it is the very same
            // number as the start of the next patch.
            const double u = i == 3 ? p.u1 : p.u0 + i * du / 3.0, v = j == 3 ? p.v1 : p.v0 + j * dv / 3.0;
            if (ax_sfvect(z.adTol, 0, u, v, z.pzSurface, P[i][j], nullptr, nullptr) != 0)
                return ax_Fail(FN, 11, "ax_sfvect");
        }
    // B = M P M^T, along v first, then along u.
    double Q[4][4][3];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 3; ++k)
                Q[i][j][k] = M[j][0] * P[i][0][k] + M[j][1] * P[i][1][k] + M[j][2] * P[i][2][k] + M[j][3] * P[i][3][k];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 3; ++k)
                B(i, j)[k] = M[i][0] * Q[0][j][k] + M[i][1] * Q[1][j][k] + M[i][2] * Q[2][j][k] + M[i][3] * Q[3][j][k];
    return 0;
}

// Largest distance from the surface over the patch's range to the Bezier
// patch B over the unit square.
int st_GetMaxDistFromSurfToSurf(const Context& z, NF_SURFACE* pzB, PatchData& p, int nu, int nv)
{
    static const char* const FN = "st_GetMaxDistFromSurfToSurf";
    const double* adTol = z.adTol;
    const double e = adTol[1], du = p.u1 - p.u0, dv = p.v1 - p.v0;
    // Inner samples closer than half the tolerance are not counted. With dTol = 0.01, a sample
    // 0.004 away leaves the deviation at 0, so a reported 0 means "nothing worth counting" and not
    // an exact match.
    const double dHalf = 0.5 * z.dTol;
    double dDev = 0.0;
    bool bInner = false;
    GM_SFPRP_REFERENCE zRef;
    for (int i = 0; i <= nu; ++i)
        for (int j = 0; j <= nv; ++j) {
            // The patch corners lie on the surface in both construction modes, so there is nothing
            // to measure there.
            if ((i == 0 || i == nu) && (j == 0 || j == nv))
                continue;
            const double u = p.u0 + i * du / nu, v = p.v0 + j * dv / nv, s = i / double(nu), t = j / double(nv);
            double adS[3], adB[3];
            if (ax_sfvect(adTol, 0, u, v, z.pzSurface, adS, nullptr, nullptr) != 0)
                return ax_Fail(FN, 11, "ax_sfvect");
            if (ax_sfvect(adTol, 0, s, t, pzB, adB, nullptr, nullptr) != 0)
                return ax_Fail(FN, 12, "ax_sfvect");
            const double d0 = Dist3(adS, adB);
            // The distance at equal parameters is an upper bound for the distance to the patch. If
            // it cannot beat the current maximum, the costlier projection is skipped.
            if (d0 < dDev || d0 < dHalf)
                continue;
            double sf = s, tf = t, d = 0.0;
            if (gm_SfPrp1_2(pzB, adS, s, t, 1, &zRef, nullptr, &sf, &tf, &d, nullptr, nullptr, &zRef) != 0)
                return ax_Fail(FN, 13, "gm_SfPrp1");
            // Feet on the border of the patch are passed over, so the foot recorded for an inner
            // sample lies inside the patch and can serve as a place to cut.
            if (std::fabs(sf) < e || std::fabs(sf - 1.0) < e || std::fabs(tf) < e || std::fabs(tf - 1.0) < e)
                continue;
            if (d > dDev && d > dHalf) {
                dDev = d;
                p.adSurf[0] = u;
                p.adSurf[1] = v;
                // Example: with u0 = 0.5, du = 0.25 and sf = 0.4 the stored foot is 0.6.
                p.adFoot[0] = p.u0 + sf * du;
                p.adFoot[1] = p.v0 + tf * dv;
                bInner = true;
            }
        }
    // Sides on the surface's boundary: compared as curves.
    const bool abOn[4] = {std::fabs(p.u0 - z.umin) < e, std::fabs(p.u1 - z.umax) < e, std::fabs(p.v0 - z.vmin) < e,
                          std::fabs(p.v1 - z.vmax) < e};
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int k = 0; k < 4; ++k) {
        if (!abOn[k])
            continue;
        NW_CURVE *pzCs = nullptr, *pzCb = nullptr;
        int bDegS = 0, bDegB = 0;
        if (ac_GetNbfBndCrv(z.pzSurface, k + 1, &pzCs, &bDegS) != 0 || pzCs == nullptr)
            return ax_Fail(FN, 22, "ac_GetNbfBndCrv");
        if (ac_GetNbfBndCrv(pzB, k + 1, &pzCb, &bDegB) != 0 || pzCb == nullptr)
            return ax_Fail(FN, 23, "ac_GetNbfBndCrv");
        // Declared inside the loop so that the trimmed curve is released after each side as well
        // as on the error returns.
        CurveGuard zTrim;
        const bool bAlongV = k < 2;
        // The surface's boundary curve runs along the whole side, so it is cut down to the patch's
        // range before the comparison. That leaves pp a surface parameter, while q runs over the
        // patch's unit range and has to be scaled.
        if (nwTrmNbs(&zTol, bAlongV ? p.v0 : p.u0, bAlongV ? p.v1 : p.u1, pzCs, &zTrim.pz) != 0)
            return ax_Fail(FN, 24, "nwTrmNbs");
        double d = 0.0, pp = 0.0, q = 0.0;
        if (gm_CalcDistBetweenTwoNbc(adTol, zTrim.pz, pzCb, GM_DIST_MAXIMUM, &d, &pp, &q, nullptr) != 0)
            return ax_Fail(FN, 25, "gm_CalcDistBetweenTwoNbc");
        // A foot at a curve end is a patch corner and is ignored. Otherwise a side replaces the
        // inner result only when it is strictly worse.
        if (std::fabs(q) < e || std::fabs(q - 1.0) < e || d <= dDev)
            continue;
        dDev = d;
        // The foot is placed exactly on the side. st_GetDirAndParamToDivide then finds it on a
        // division line and cuts along the other direction.
        switch (k) {
        case 0: p.adSurf[0] = z.umin; p.adSurf[1] = pp; p.adFoot[0] = p.u0; p.adFoot[1] = p.v0 + q * dv; break;
        case 1: p.adSurf[0] = z.umax; p.adSurf[1] = pp; p.adFoot[0] = p.u1; p.adFoot[1] = p.v0 + q * dv; break;
        case 2: p.adSurf[0] = pp; p.adSurf[1] = z.vmin; p.adFoot[0] = p.u0 + q * du; p.adFoot[1] = p.v0; break;
        default: p.adSurf[0] = pp; p.adSurf[1] = z.vmax; p.adFoot[0] = p.u0 + q * du; p.adFoot[1] = p.v1; break;
        }
    }
    // Refinement: walk from the worst inner sample along the patch normal's
    // side in halving steps.
    if (bInner) {
        // If a boundary side turned out worse than the inner samples, adSurf already holds that
        // boundary point and the walk starts from there.
        double us = p.adSurf[0], vs = p.adSurf[1];
        // The steps are halved before their first use: with du = 0.6 and nu = 6 the first one is
        // 0.05, then 0.025, for at most ten rounds.
        double hu = du / nu, hv = dv / nv;
        double adP[3], adSu[3], adSv[3];
        if (ax_sfvect(adTol, 1, us, vs, z.pzSurface, adP, adSu, adSv) != 0)
            return ax_Fail(FN, 31, "ax_sfvect");
        double uc = us, vc = vs;
        for (int r = 0; r < 10; ++r) {
            hu *= 0.5;
            hv *= 0.5;
            double adB[3], adBu[3], adBv[3];
            if (ax_sfvect(adTol, 1, (p.adFoot[0] - p.u0) / du, (p.adFoot[1] - p.v0) / dv, pzB, adB, adBu, adBv) != 0)
                return ax_Fail(FN, 32, "ax_sfvect");
            double adN[3] = {adBu[1] * adBv[2] - adBu[2] * adBv[1], adBu[2] * adBv[0] - adBu[0] * adBv[2],
                             adBu[0] * adBv[1] - adBu[1] * adBv[0]};
            const double dLen = std::sqrt(adN[0] * adN[0] + adN[1] * adN[1] + adN[2] * adN[2]);
            // Without a usable normal there is no side to walk towards, so the best point so far
            // stands. The normal is not scaled to unit length because only signs are taken from
            // it.
            if (dLen < e)
                break;
            const double dSide = (adP[0] - adB[0]) * adN[0] + (adP[1] - adB[1]) * adN[1] + (adP[2] - adB[2]) * adN[2];
            // Turns the normal towards the surface point, so that a positive derivative along it
            // means moving away from the patch.
            if (dSide < 0.0)
                for (double& c : adN)
                    c = -c;
            const double dSuN = adSu[0] * adN[0] + adSu[1] * adN[1] + adSu[2] * adN[2];
            const double dSvN = adSv[0] * adN[0] + adSv[1] * adN[1] + adSv[2] * adN[2];
            // Each parameter steps in the direction that increases the distance. A step that would
            // come within e of the end of the surface's range is not taken, and the trial value
            // stays as it was. The limits are those of the surface, not of the patch.
            if (dSuN > 0.0) {
                if (us + hu < z.umax - e)
                    uc = us + hu;
            } else if (us - hu > z.umin + e) {
                uc = us - hu;
            }
            if (dSvN > 0.0) {
                if (vs + hv < z.vmax - e)
                    vc = vs + hv;
            } else if (vs - hv > z.vmin + e) {
                vc = vs - hv;
            }
            if (ax_sfvect(adTol, 1, uc, vc, z.pzSurface, adP, adSu, adSv) != 0)
                return ax_Fail(FN, 33, "ax_sfvect");
            double sf = 0.0, tf = 0.0, d = 0.0;
            if (gm_SfPrp1_2(pzB, adP, (p.adFoot[0] - p.u0) / du, (p.adFoot[1] - p.v0) / dv, 1, &zRef, nullptr, &sf,
                            &tf, &d, nullptr, nullptr, &zRef) != 0)
                return ax_Fail(FN, 34, "gm_SfPrp1");
            const double fu = p.u0 + sf * du, fv = p.v0 + tf * dv;
            if (std::fabs(fu - p.u0) < e || std::fabs(fu - p.u1) < e || std::fabs(fv - p.v0) < e ||
                std::fabs(fv - p.v1) < e)
                break;
            // A trial is kept only if it is farther away. Otherwise the next round tries half the
            // step from the same accepted point.
            if (d > dDev) {
                dDev = d;
                p.adSurf[0] = us = uc;
                p.adSurf[1] = vs = vc;
                p.adFoot[0] = fu;
                p.adFoot[1] = fv;
            }
        }
    }
    p.dDeviation = dDev;
    // dDev is still exactly 0 when nothing was counted. A patch made by a cut or a merge starts as
    // a copy with the old worst points in it, so these are cleared.
    if (dDev == 0.0) {
        p.adFoot[0] = p.adFoot[1] = p.adSurf[0] = p.adSurf[1] = 0.0;
    }
    return 0;
}

// Builds a temporary surface over the unit square from p.adCpt and stores the measured deviation
// in p. The control points must therefore be up to date when this is called.
int st_CheckDist(const Context& z, PatchData& p)
{
    static const char* const FN = "st_CheckDist";
    double adCpt[64];
    for (int k = 0; k < 16; ++k) {
        // The points go over in the order they are stored, v running fastest, with weight 1 as the
        // fourth value.
        for (int c = 0; c < 3; ++c)
            adCpt[4 * k + c] = p.adCpt[k][c];
        adCpt[4 * k + 3] = 1.0;
    }
    const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
    SurfaceGuard zB;
    if (nfStNURB(4, 4, 4, 4, adCpt, adKnot, adKnot, &zB.pz) != 0)
        return ax_Fail(FN, 1, "nfStNURB");
    const int nu = SampleCount(z.vUKnot, p.u0, p.u1, z.adTol[1]);
    const int nv = SampleCount(z.vVKnot, p.v0, p.v1, z.adTol[1]);
    if (st_GetMaxDistFromSurfToSurf(z, zB.pz, p, nu, nv) != 0)
        return ax_Fail(FN, 2, "st_GetMaxDistFromSurfToSurf");
    return 0;
}

// The caller passes its own name and two codes, so a failure tells which patch of which operation
// went wrong.
int st_Compute(const Context& z, PatchData& p, const char* acFn, int iCptCode, int iDistCode)
{
    if (st_CalcBezierCpt(z, p) != 0)
        return ax_Fail(acFn, iCptCode, "st_CalcBezierCpt");
    if (st_CheckDist(z, p) != 0)
        return ax_Fail(acFn, iDistCode, "st_CheckDist");
    return 0;
}

void st_UpdateWorst(SurfData& g)
{
    g.dDeviation = 0.0;
    g.adFoot[0] = g.adFoot[1] = g.adSurf[0] = g.adSurf[1] = 0.0;
    // The comparison is strict, so among equal deviations the first in column order wins. If no
    // patch has a deviation, the points stay at 0.
    for (const Column& c : g.vColumn)
        for (const PatchData& p : c)
            if (p.dDeviation > g.dDeviation) {
                g.dDeviation = p.dDeviation;
                g.adFoot[0] = p.adFoot[0];
                g.adFoot[1] = p.adFoot[1];
                g.adSurf[0] = p.adSurf[0];
                g.adSurf[1] = p.adSurf[1];
            }
}

int st_InitializeNewSurfData(const Context& z, SurfData& g)
{
    static const char* const FN = "st_InitializeNewSurfData";
    g.umin = z.umin;
    g.umax = z.umax;
    g.vmin = z.vmin;
    g.vmax = z.vmax;
    PatchData p;
    p.u0 = z.umin;
    p.u1 = z.umax;
    p.v0 = z.vmin;
    p.v1 = z.vmax;
    const int iRc = st_Compute(z, p, FN, 2, 3);
    if (iRc != 0)
        return iRc;
    g.vColumn.assign(1, Column(1, p));
    st_UpdateWorst(g);
    return 0;
}

// The interval is widened by e on both sides, so a parameter on a division line belongs to both
// neighbours. The searches below take the first match.
bool Inside(double x, double a, double b, double e) { return a - e < x && x < b + e; }

// Direction 0 cuts at a u value, 1 at a v value; the parameter returned is the worst foot's
// coordinate in that direction.
int st_GetDirAndParamToDivide(const Context& z, const SurfData& g, int* piDir, double* pdParam)
{
    static const char* const FN = "st_GetDirAndParamToDivide";
    const double fu = g.adFoot[0], fv = g.adFoot[1], d1 = z.adTol[0], e = z.adTol[1];
    // Distances from the foot to the nearest u line and the nearest v line of the grid.
    double gu = 1e300, hv = 1e300;
    for (const Column& c : g.vColumn)
        gu = std::fmin(gu, std::fmin(std::fabs(fu - c[0].u0), std::fabs(fu - c[0].u1)));
    for (const PatchData& p : g.vColumn[0])
        hv = std::fmin(hv, std::fmin(std::fabs(fv - p.v0), std::fabs(fv - p.v1)));
    const bool bOnU = gu < d1, bOnV = hv < d1;
    bool bV = false;
    if (bOnU && bOnV) {
        // The foot sits on a grid node, where neither direction offers a place to cut.
        if (gu < e && hv < e)
            return ax_Fail(FN, 1, "internal error");
        bV = gu > hv;
    } else if (bOnU) {
        // The foot is already on a u line, and another cut there would leave a sliver, so v is
        // divided. The next branch is the mirror case.
        bV = true;
    } else if (bOnV) {
        bV = false;
    } else {
        const double dUw = g.umax - g.umin, dVw = g.vmax - g.vmin;
        // A is the share of the u range covered by failing patches in the foot's row, B the share
        // of the v range covered by failing patches in its column. A v cut refines the whole row,
        // so it is chosen when A is larger: three failing columns out of four equal ones give
        // 0.75, against 0.5 for one failing row out of two.
        double A = 0.0, RA = 0.0;
        for (const Column& c : g.vColumn) {
            const PatchData* pp = nullptr;
            for (const PatchData& p : c)
                if (Inside(fv, p.v0, p.v1, e)) {
                    pp = &p;
                    break;
                }
            if (pp == nullptr)
                return ax_Fail(FN, -1, "cannot find the patch");
            if (pp->dDeviation > z.dTol)
                A += pp->u1 - pp->u0;
            RA += pp->dDeviation;
        }
        A /= dUw;
        const Column* pc = nullptr;
        for (const Column& c : g.vColumn)
            if (Inside(fu, c[0].u0, c[0].u1, e)) {
                pc = &c;
                break;
            }
        if (pc == nullptr)
            return ax_Fail(FN, -1, "cannot find the patch");
        double B = 0.0, RB = 0.0;
        for (const PatchData& p : *pc) {
            if (p.dDeviation > z.dTol)
                B += p.v1 - p.v0;
            RB += p.dDeviation;
        }
        B /= dVw;
        // Equal shares are decided by the summed deviations, and a full tie goes to u.
        bV = std::fabs(A - B) < e ? RA > RB : A > B;
    }
    *piDir = bV ? 1 : 0;
    *pdParam = bV ? fv : fu;
    return 0;
}

// Cuts the complete column or row through the worst foot, not just one patch, and recomputes both
// halves. If a computation fails midway the grid is left partly changed and must not be used
// further; st_Approximate gives up in that case.
int st_DividePatchData(const Context& z, SurfData& g, int iDir, double c)
{
    static const char* const FN = "st_DividePatchData";
    const double e = z.adTol[1];
    // An index equal to the number of columns means "not found"; it also keeps the outer loop
    // running until a patch is found.
    size_t iCol = g.vColumn.size(), iRow = 0;
    for (size_t a = 0; a < g.vColumn.size() && iCol == g.vColumn.size(); ++a)
        if (Inside(g.adFoot[0], g.vColumn[a][0].u0, g.vColumn[a][0].u1, e))
            for (size_t b = 0; b < g.vColumn[a].size(); ++b)
                if (Inside(g.adFoot[1], g.vColumn[a][b].v0, g.vColumn[a][b].v1, e)) {
                    iCol = a;
                    iRow = b;
                    break;
                }
    if (iCol == g.vColumn.size())
        return ax_Fail(FN, -1, "cannot find the patch");
    const PatchData& zFound = g.vColumn[iCol][iRow];
    if (iDir != 0 && iDir != 1)
        return ax_Fail(FN, 31, "direction for knot insersion is unknown");
    // The limits are copied out here because the loops below overwrite them and the insertions
    // invalidate zFound.
    const double a = iDir == 0 ? zFound.u0 : zFound.v0, d = iDir == 0 ? zFound.u1 : zFound.v1;
    if (c < a - e || c > d + e)
        return ax_Fail(FN, 1, "parameter for knot insertion is out of the patch");
    // Happens, for instance, when the caller has switched direction and the foot lies on a side of
    // the patch. A patch [0.2, 0.6] asked to be cut at 0.2 is cut at 0.4 instead.
    if (std::fabs(c - a) < e || std::fabs(c - d) < e) {
        ax_Warn(FN, 0, "too small param range");
        c = 0.5 * (a + d);
    }
    if (iDir == 0) {
        Column zNew;
        for (PatchData& p : g.vColumn[iCol]) {
            // The copy is taken before p is shortened, so q keeps the old upper limit.
            PatchData q = p;
            p.u1 = c;
            q.u0 = c;
            int iRc = st_Compute(z, p, FN, 11, 12);
            if (iRc != 0)
                return iRc;
            iRc = st_Compute(z, q, FN, 13, 14);
            if (iRc != 0)
                return iRc;
            zNew.push_back(q);
        }
        // Placed directly behind the shortened column, which keeps the columns sorted by u.
        g.vColumn.insert(g.vColumn.begin() + static_cast<std::ptrdiff_t>(iCol) + 1, zNew);
    } else {
        for (Column& col : g.vColumn) {
            PatchData& p = col[iRow];
            PatchData q = p;
            p.v1 = c;
            q.v0 = c;
            int iRc = st_Compute(z, p, FN, 21, 22);
            if (iRc != 0)
                return iRc;
            iRc = st_Compute(z, q, FN, 23, 24);
            if (iRc != 0)
                return iRc;
            // This has to be the last step for a column, since inserting invalidates p.
            col.insert(col.begin() + static_cast<std::ptrdiff_t>(iRow) + 1, q);
        }
    }
    st_UpdateWorst(g);
    return 0;
}

// Tries to join neighbouring columns first, then neighbouring rows of what remains. A join is made
// for the whole line or not at all, so the tensor grid survives.
int st_ReducePatch(const Context& z, SurfData& g)
{
    static const char* const FN = "st_ReducePatch";
    size_t a = 0;
    while (a + 1 < g.vColumn.size()) {
        Column zMerged;
        bool bFit = true;
        for (size_t b = 0; b < g.vColumn[a].size() && bFit; ++b) {
            PatchData p = g.vColumn[a][b];
            // The candidate spans both columns and is rebuilt from the surface, not from the two
            // old patches.
            p.u1 = g.vColumn[a + 1][b].u1;
            const int iRc = st_Compute(z, p, FN, 1, 2);
            if (iRc != 0)
                return iRc;
            bFit = !(p.dDeviation > z.dTol);
            zMerged.push_back(p);
        }
        // The grid has not been touched yet, so the partly filled zMerged is simply dropped. After
        // a successful join a does not advance, and the widened column is tried against its next
        // neighbour.
        if (!bFit) {
            ++a;
            continue;
        }
        g.vColumn[a] = zMerged;
        g.vColumn.erase(g.vColumn.begin() + static_cast<std::ptrdiff_t>(a) + 1);
    }
    size_t b = 0;
    while (b + 1 < g.vColumn[0].size()) {
        std::vector<PatchData> vMerged;
        bool bFit = true;
        for (size_t c = 0; c < g.vColumn.size() && bFit; ++c) {
            PatchData p = g.vColumn[c][b];
            p.v1 = g.vColumn[c][b + 1].v1;
            const int iRc = st_Compute(z, p, FN, 11, 12);
            if (iRc != 0)
                return iRc;
            bFit = !(p.dDeviation > z.dTol);
            vMerged.push_back(p);
        }
        if (!bFit) {
            ++b;
            continue;
        }
        // Reached only when vMerged holds a patch for every column. All columns lose row b + 1
        // together, which keeps their lengths equal.
        for (size_t c = 0; c < g.vColumn.size(); ++c) {
            g.vColumn[c][b] = vMerged[c];
            g.vColumn[c].erase(g.vColumn[c].begin() + static_cast<std::ptrdiff_t>(b) + 1);
        }
    }
    st_UpdateWorst(g);
    return 0;
}

int st_CreateNbfFromPatchData(const SurfData& g, NF_SURFACE** ppzResult)
{
    static const char* const FN = "st_CreateNbfFromPatchData";
    const size_t m = g.vColumn.size(), r = g.vColumn[0].size();
    // Adjacent patches share their edge points, so each patch adds three per direction. Two
    // columns give 7 points and 11 knots.
    const size_t nu = 3 * m + 1, nv = 3 * r + 1;
    std::vector<double> vU, vV, vCpt(4 * nu * nv, 0.0);
    // One value here and three from the first column make the fourfold start knot. Columns [0,
    // 0.5] and [0.5, 1] give 0 four times, 0.5 three times and 1 four times.
    vU.push_back(g.vColumn[0][0].u0);
    for (const Column& c : g.vColumn)
        vU.insert(vU.end(), {c[0].u0, c[0].u0, c[0].u0});
    vU.insert(vU.end(), 4, g.vColumn.back()[0].u1);
    vV.push_back(g.vColumn[0][0].v0);
    for (const PatchData& p : g.vColumn[0])
        vV.insert(vV.end(), {p.v0, p.v0, p.v0});
    vV.insert(vV.end(), 4, g.vColumn[0].back().v1);
    for (size_t a = 0; a < m; ++a)
        for (size_t b = 0; b < r; ++b)
            for (size_t i = 0; i < 4; ++i)
                for (size_t j = 0; j < 4; ++j) {
                    // Points on a common edge are written by both patches, with equal values. With
                    // r = 2, nv is 7, and the point a = 1, b = 0, i = 0, j = 2 has index 23, the
                    // same as a = 0, i = 3.
                    double* pd = &vCpt[4 * ((3 * a + i) * nv + 3 * b + j)];
                    for (int k = 0; k < 3; ++k)
                        pd[k] = g.vColumn[a][b].adCpt[4 * i + j][k];
                    pd[3] = 1.0;
                }
    NF_SURFACE* pz = nullptr;
    if (nfStNURB(4, 4, static_cast<int32_t>(nu), static_cast<int32_t>(nv), vCpt.data(), vU.data(), vV.data(), &pz) !=
        0)
        return ax_Fail(FN, 31, "nfStNURB");
    // All weights are 1, so the surface is marked as non-rational. The caller's pointer is set
    // only after this, so it keeps its old value on any failure.
    pz->uratflg = pz->vratflg = 0;
    *ppzResult = pz;
    return 0;
}

int st_Approximate(const double adTol[3], double dTol, int iMode, const NF_SURFACE* pzSurface,
                   NF_SURFACE** ppzResult)
{
    if (ppzResult == nullptr || adTol == nullptr || pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    Context z{adTol, dTol, iMode, const_cast<NF_SURFACE*>(pzSurface), 0.0, 0.0, 0.0, 0.0, {}, {}};
    int nu = 0, nv = 0;
    double* pd = nullptr;
    int iRc = gm_GetNbfKnots(adTol[1], pzSurface, 0, &nu, &pd);
    if (iRc == 0 && pd != nullptr)
        z.vUKnot.assign(pd, pd + nu);
    // Freed before the return code is looked at, so a failed call does not leak, and pd can be
    // used again for the v knots.
    ax_free(reinterpret_cast<void**>(&pd));
    if (iRc != 0)
        return ax_Fail(NAME, 11, "gm_GetNbfKnots");
    iRc = gm_GetNbfKnots(adTol[1], pzSurface, 1, &nv, &pd);
    if (iRc == 0 && pd != nullptr)
        z.vVKnot.assign(pd, pd + nv);
    ax_free(reinterpret_cast<void**>(&pd));
    if (iRc != 0)
        return ax_Fail(NAME, 12, "gm_GetNbfKnots");
    if (gm_GetSurfParamRange(pzSurface, &z.umin, &z.umax, &z.vmin, &z.vmax) != 0)
        return ax_Fail(NAME, 13, "gm_GetSurfParamRange");
    SurfData g;
    if (st_InitializeNewSurfData(z, g) != 0)
        return ax_Fail(NAME, 13, "st_InitializeNewSurfData");
    // n distinct knots bound n - 1 spans: 8 in each direction make 49 pieces. The product is
    // formed in 64 bits so that it cannot overflow int.
    const int64_t nPieces = static_cast<int64_t>(nu - 1) * static_cast<int64_t>(nv - 1);
    if (g.dDeviation > dTol) {
        // -1 matches neither direction, so the first cut is never switched.
        int iLastDir = -1;
        double dLastWorst = 0.0;
        for (;;) {
            int iDir = 0;
            double c = 0.0;
            if (st_GetDirAndParamToDivide(z, g, &iDir, &c) != 0)
                return ax_Fail(NAME, 14, "st_GetDirAndParamToDivide");
            // A division that left the worst deviation where it was is not
            // repeated in the same direction: slivers along one direction
            // cannot cure a patch that is too wide in the other.
            if (iDir == iLastDir && !(g.dDeviation < 0.99 * dLastWorst)) {
                // Switched when the worst deviation did not fall by more than one percent: after
                // 0.02 it must be below 0.0198 to count as progress. The cut then goes through the
                // same foot in the other direction.
                iDir = 1 - iDir;
                c = g.adFoot[iDir];
            }
            iLastDir = iDir;
            // Stored before the cut, so that the next round compares the deviation before and
            // after it.
            dLastWorst = g.dDeviation;
            if (st_DividePatchData(z, g, iDir, c) != 0)
                return ax_Fail(NAME, 15, "st_DividePatchData");
            // Tested before the patch limit, so a cut that reaches the tolerance is accepted
            // whatever the number of patches. The comparison is strict: a deviation of exactly
            // dTol passes the test before the loop but not this one.
            if (dTol > g.dDeviation)
                break;
            if (static_cast<int64_t>(g.vColumn.size()) * static_cast<int64_t>(g.vColumn[0].size()) >= nPieces)
                return ax_Fail(NAME, -1, "failed to approximate");
        }
    }
    // Also runs when the first patch was good enough; with one column and one row there is nothing
    // to join.
    if (st_ReducePatch(z, g) != 0)
        return ax_Fail(NAME, 22, "st_ReducePatch");
    if (st_CreateNbfFromPatchData(g, ppzResult) != 0)
        return ax_Fail(NAME, 31, "st_CreateNbfFromPatchData");
    return 0;
}

} // namespace

int ax_ApproximateNbfIntoBezier(const double adTol[3], double dTol, int iMode, const NF_SURFACE* pzSurface,
                                NF_SURFACE** ppzResult)
{
    // Growing the vectors can throw. Exceptions are turned into code 99 here so that callers have
    // to deal with return codes only, and the guards release their temporaries on the way out.
    try {
        return st_Approximate(adTol, dTol, iMode, pzSurface, ppzResult);
    } catch (const KxuException&) {
        return ax_Fail(NAME, 99, "KxuException");
    } catch (const std::exception& e) {
        return ax_Fail(NAME, 99, e.what());
    } catch (...) {
        return ax_Fail(NAME, 99, "Unknown exception");
    }
}
