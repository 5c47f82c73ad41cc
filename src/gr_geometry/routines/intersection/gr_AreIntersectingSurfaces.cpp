/*
 * Decides whether two NURBS surfaces come within dTol of each other and gives the parameters of a
 * common point. A recursion discards pairs whose control point boxes are apart, and cuts the rest
 * into smaller pieces until both are single Bezier patches. Such a pair is tried first with the
 * middle point of the larger patch, then with projections that alternate between the patches until
 * their feet meet or stop moving. Searches run on copies normalised to 0..1, and the parameters
 * are mapped back to the ranges of the pieces. A failed search is counted in pnFailed instead of
 * ending the recursion.
 */
#include "gr_geometry/routines/intersection/gr_AreIntersectingSurfaces.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"

#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/nf/nf_break.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace {

const char* const s_acFile = "gr_geometry/gr_AreIntersectingSurfaces";
// Depths 0 to 10 are examined; a pair that would go deeper is reported as not intersecting.
constexpr int kMaxDepth = 10;
// Number of past iterates that must agree before a slide along a boundary is trusted as a trend.
constexpr int kHistory = 10;
constexpr int kMaxIterations = 300;
// A piece's control net is copied per level; a net beyond this is refused
// rather than sized from a wrapped product.
constexpr int64_t kMaxNetPoints = int64_t(1) << 24;

using grh::SurfaceHolder;

using P3 = std::array<double, 3>;

// Working record of one piece: its surface, a copy of its control net and how far the net has
// collapsed. Points are stored row by row with v running fastest, so with nv = 4 the point (2, 1)
// sits at index 9. The record frees neither surf nor curve, and surf is exchanged for a normalised
// copy for a while by the functions below.
struct NbfData {
    NF_SURFACE* surf = nullptr;
    int32_t nu = 0, nv = 0;
    std::vector<P3> pts;
    // collapsedU means that moving in u does not change the position, so the piece is a curve
    // running in v; collapsedV is the converse.
    int collapsedU = 0, collapsedV = 0;
    int kind = 0; // 0 surface, 1 curve, 2 point
    NW_CURVE* curve = nullptr;
    double point[3] = {0, 0, 0};
    const double* P(int i, int j) const { return pts[size_t(i) * size_t(nv) + size_t(j)].data(); }
};

// The tolerances passed down the recursion. adTol is a borrowed pointer and must outlive the
// record; z repeats the same three values for the library calls that want a ZB_TOL.
struct Tolerances {
    const double* adTol;
    double dTol;
    ZB_TOL z;
};

using hx::Dist;
double Dot3(const double* a, const double* b, const double* c) // a . (b - c)
{
    return a[0] * (b[0] - c[0]) + a[1] * (b[1] - c[1]) + a[2] * (b[2] - c[2]);
}
// Longest edge of a box stored as three minima followed by three maxima.
double BoxSize(const double b[6])
{
    return std::max({b[3] - b[0], b[4] - b[1], b[5] - b[2]});
}

// Finds out whether the net has shrunk to a curve or a point. Points are compared with the first
// one of their row at half the tolerance, so two arbitrary points of a collapsed row are at most
// adTol[0] apart: with 0.02, both lie within 0.01 of the first. A direction with a single control
// point counts as collapsed.
int st_CheckSurfaceWidth(const Tolerances& t, NbfData& d)
{
    const double dHalf = 0.5 * t.adTol[0];
    d.collapsedU = 1;
    for (int j = 0; j < d.nv && d.collapsedU; ++j)
        for (int i = 1; i < d.nu; ++i)
            if (Dist(d.P(i, j), d.P(0, j)) > dHalf) {
                d.collapsedU = 0;
                break;
            }
    d.collapsedV = 1;
    for (int i = 0; i < d.nu && d.collapsedV; ++i)
        for (int j = 1; j < d.nv; ++j)
            if (Dist(d.P(i, j), d.P(i, 0)) > dHalf) {
                d.collapsedV = 0;
                break;
            }
    d.kind = d.collapsedU + d.collapsedV;
    if (d.kind == 2) {
        for (int k = 0; k < 3; ++k)
            d.point[k] = d.P(0, 0)[k];
    } else if (d.kind == 1) {
        // The curve is taken along the direction that still has extent: boundary 1 (u at its
        // start) runs in v, boundary 3 (v at its start) runs in u.
        if (ac_GetNbfBndCrv(d.surf, d.collapsedU ? 1 : 3, &d.curve, nullptr) != 0 || d.curve == nullptr)
            return 1;
    }
    return 0;
}

// Fills a record from a surface, whose ownership stays with the caller. The codes 1, 2 and 3 stand
// for the counts, the memory and the reading of a control point.
int st_StoreNbfData(const Tolerances& t, NF_SURFACE* pzSurf, NbfData& d)
{
    static const char* const acName = "st_StoreNbfData";
    d.surf = pzSurf;
    if (nfGetInt(pzSurf, nullptr, nullptr, &d.nu, &d.nv, nullptr, nullptr) != 0 || d.nu < 1 || d.nv < 1) {
        gr_ErrorPush(acName, 1, "nfGetInt", s_acFile, __LINE__);
        return 1;
    }
    // Multiplied in 64 bits, because the product of two 32-bit counts could wrap and slip under
    // the limit.
    const int64_t n = int64_t(d.nu) * int64_t(d.nv);
    try {
        // Throwing here sends an oversized net down the same path as a real allocation failure.
        if (n > kMaxNetPoints)
            throw std::bad_alloc();
        d.pts.assign(size_t(n), P3{0, 0, 0});
    } catch (const std::bad_alloc&) {
        gr_ErrorPush(acName, 2, "ts_calloc", s_acFile, __LINE__);
        return 2;
    }
    for (int i = 0; i < d.nu; ++i)
        for (int j = 0; j < d.nv; ++j)
            if (ac_GetNbfCptOrd(t.adTol[1], pzSurf, i, j, d.pts[size_t(i) * size_t(d.nv) + size_t(j)].data()) !=
                0) {
                gr_ErrorPush(acName, 3, "ac_GetNbfCptOrd", s_acFile, __LINE__);
                return 3;
            }
    // A failed width check is not fatal: the piece is treated as an ordinary surface, which costs
    // the shortcut for collapsed pieces but not the answer.
    if (st_CheckSurfaceWidth(t, d) != 0) {
        gr_ErrorClear(acName, 1, "st_CheckSurfaceWidth", s_acFile, __LINE__);
        d.collapsedU = d.collapsedV = d.kind = 0;
        d.curve = nullptr;
    }
    return 0;
}

// A direction with as many control points as its order has a single polynomial segment: order 4
// with 4 points qualifies, with 5 it does not. A surface that cannot be queried counts as not
// Bezier and so goes to the division.
bool IsBezier(const NF_SURFACE* pz)
{
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (nfGetInt(pz, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0)
        return false;
    return ku == nu && kv == nv;
}

// Nearest point of a piece (its surface normalised) to a point without an
// iteration: a point piece, a curve piece, or a corner or boundary of the
// net that every other control point lies behind.
int st_GetNearestPointOnNbf(const Tolerances& t, const NbfData& d, const double adPoint[3], double adFoot[3],
                            double adUV[2], double* pdDist, int* pbOk)
{
    // A return of 0 with *pbOk still 0 is a normal outcome: no shortcut applies and the caller has
    // to iterate. The parameters lie in 0..1, which holds only if d.surf has been exchanged for a
    // normalised surface beforehand.
    static const char* const acName = "st_GetNearestPointOnNbf";
    *pbOk = 0;
    // For a point piece every parameter pair gives the same position, so (0, 0) serves.
    if (d.kind == 2) {
        adUV[0] = adUV[1] = 0.0;
        for (int k = 0; k < 3; ++k)
            adFoot[k] = d.point[k];
        *pdDist = Dist(adPoint, d.point);
        *pbOk = 1;
        return 0;
    }
    if (d.kind == 1) {
        // The boundary curve of the normalised surface, so that its
        // parameter is a normalised one.
        NW_CURVE* pzCurve = nullptr;
        if (ac_GetNbfBndCrv(d.surf, d.collapsedU ? 1 : 3, &pzCurve, nullptr) != 0 || pzCurve == nullptr) {
            gr_ErrorPush(acName, 1, "ac_GetNbfBndCrv", s_acFile, __LINE__);
            return 1;
        }
        double s = 0.0;
        if (gr_cvprp0(t.adTol, t.adTol[2], pzCurve, adPoint, &s, adFoot, pdDist) != 0) {
            gr_ErrorPush(acName, 1, "gr_cvprp0", s_acFile, __LINE__);
            return 1;
        }
        // The collapsed direction has no influence on the position and is set to 0; the curve
        // parameter belongs to the other one.
        adUV[0] = d.collapsedU ? 0.0 : s;
        adUV[1] = d.collapsedU ? s : 0.0;
        *pbOk = 1;
        return 0;
    }
    // With positive weights the surface lies in the convex hull of its net. If no control point is
    // on the side of corner K that faces the given point, nothing in the hull is closer than K.
    // With K at the origin, the point at (-1, 0, 2) and a control point at (3, 0, 0), the product
    // is -3, which leaves K in the running.
    const int iu[4] = {0, 0, d.nu - 1, d.nu - 1}, iv[4] = {0, d.nv - 1, 0, d.nv - 1};
    for (int c = 0; c < 4; ++c) {
        const double* K = d.P(iu[c], iv[c]);
        bool bNearest = true;
        for (const P3& p : d.pts) {
            // Control points that coincide with the corner have no meaningful direction from it,
            // and rounding could give the product either sign.
            if (Dist(p.data(), K) <= t.adTol[0])
                continue;
            if (Dot3(adPoint, p.data(), K) - Dot3(K, p.data(), K) > 0.0) { // (P - K) . (point - K)
                bNearest = false;
                break;
            }
        }
        if (bNearest) {
            adUV[0] = iu[c] == 0 ? 0.0 : 1.0;
            adUV[1] = iv[c] == 0 ? 0.0 : 1.0;
            for (int k = 0; k < 3; ++k)
                adFoot[k] = K[k];
            *pdDist = Dist(adPoint, K);
            *pbOk = 1;
            return 0;
        }
    }
    // Boundaries are numbered 1 for u = 0, 2 for u = 1, 3 for v = 0 and 4 for v = 1, here and in
    // the search below.
    for (int s = 1; s <= 4; ++s) {
        NW_CURVE* pzCurve = nullptr;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(d.surf, s, &pzCurve, &bDegen) != 0 || pzCurve == nullptr) {
            gr_ErrorPush(acName, 21, "ac_GetNbfBndCrv", s_acFile, __LINE__);
            return 21;
        }
        if (bDegen)
            continue;
        double tc = 0.0, F[3], dist = 0.0;
        if (gr_cvprp0(t.adTol, t.adTol[2], pzCurve, adPoint, &tc, F, &dist) != 0) {
            gr_ErrorPush(acName, 22, "gr_cvprp0", s_acFile, __LINE__);
            return 22;
        }
        const double w[3] = {adPoint[0] - F[0], adPoint[1] - F[1], adPoint[2] - F[2]};
        bool bNearest = true;
        for (int i = 0; i < d.nu && bNearest; ++i)
            for (int j = 0; j < d.nv && bNearest; ++j) {
                // Compares a control point with its neighbour one step further in from boundary s.
                // If no such step leads towards the given point, the net falls away from the
                // boundary as seen from there, and the foot on the boundary is the nearest point.
                // The row on the far side has no inner neighbour and is skipped: with nu = 4 and s
                // = 1, i = 3 would ask for row 4.
                int i2 = i, j2 = j;
                if (s == 1)
                    ++i2;
                else if (s == 2)
                    --i2;
                else if (s == 3)
                    ++j2;
                else
                    --j2;
                if (i2 < 0 || i2 >= d.nu || j2 < 0 || j2 >= d.nv)
                    continue;
                const double* a = d.P(i, j);
                const double* b = d.P(i2, j2);
                if ((b[0] - a[0]) * w[0] + (b[1] - a[1]) * w[1] + (b[2] - a[2]) * w[2] > 0.0)
                    bNearest = false;
            }
        if (bNearest) {
            adUV[0] = s == 1 ? 0.0 : s == 2 ? 1.0 : tc;
            adUV[1] = s == 3 ? 0.0 : s == 4 ? 1.0 : tc;
            for (int k = 0; k < 3; ++k)
                adFoot[k] = F[k];
            *pdDist = dist;
            *pbOk = 1;
            return 0;
        }
    }
    return 0;
}

// First guess for two Bezier patches: the surface point at the middle parameters of the larger
// one, projected onto the other. adStart and both parameter pairs are filled even when the
// distance is too large, because st_Get1IntPoint starts from them.
int st_CalculateApproximateIntersection(const Tolerances& t, NbfData& big, NbfData& other, double adBigUV[2],
                                        double adOtherUV[2], double adStart[3], int* pbFound)
{
    static const char* const acName = "st_CalculateApproximateIntersection";
    *pbFound = 0;
    double u0, u1, v0, v1;
    if (const int iRc = gr_GetSurfParamRange(big.surf, &u0, &u1, &v0, &v1)) {
        gr_ErrorPush(acName, iRc, "gr_GetSurfParamRange", s_acFile, __LINE__);
        return iRc;
    }
    adBigUV[0] = 0.5 * (u0 + u1);
    adBigUV[1] = 0.5 * (v0 + v1);
    if (const int iRc = nfSfVect(big.surf, adBigUV[0], adBigUV[1], 0, adStart, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "nfSfVect", s_acFile, __LINE__);
        return iRc;
    }
    double ou0, ou1, ov0, ov1;
    if (const int iRc = gr_GetSurfParamRange(other.surf, &ou0, &ou1, &ov0, &ov1)) {
        gr_ErrorPush(acName, iRc, "gr_GetSurfParamRange", s_acFile, __LINE__);
        return iRc;
    }
    SurfaceHolder zNorm;
    if (const int iRc = nfNrmPrm(other.surf, &zNorm.p)) {
        gr_ErrorPush(acName, iRc, "nfNrmPrm", s_acFile, __LINE__);
        return iRc;
    }
    // The nearest-point function expects a normalised surface, so the record borrows the copy for
    // this call. The stored net is used along with it, which requires that normalising leaves the
    // control points as they are.
    NF_SURFACE* pzSaved = other.surf;
    other.surf = zNorm.p;
    double F[3], uv[2] = {0, 0}, dist = 0.0;
    int bOk = 0;
    int iRc = st_GetNearestPointOnNbf(t, other, adStart, F, uv, &dist, &bOk);
    // The shortcut is optional, so its error is cleared and the general projection takes over.
    if (iRc != 0) {
        gr_ErrorClear(acName, iRc, "st_GetNearestPointOnNbf", s_acFile, __LINE__);
        bOk = 0;
    }
    iRc = 0;
    if (!bOk) {
        int iStatus = 0;
        iRc = nfSfPrp0(zNorm.p, adStart, F, &uv[0], &uv[1], &dist, &iStatus);
        // Positive codes alone are failures here; zero and negative ones let the result through.
        if (iRc > 0)
            gr_ErrorPush(acName, iRc, "nfSfPrp0", s_acFile, __LINE__);
        else
            iRc = 0;
    }
    // Put back before any return that follows, since zNorm holds the copy just for this function.
    other.surf = pzSaved;
    if (iRc != 0)
        return iRc;
    // Back to the surface's own range: with a range of 2 to 6, a normalised 0.25 becomes 3.
    adOtherUV[0] = ou0 + (ou1 - ou0) * uv[0];
    adOtherUV[1] = ov0 + (ov1 - ov0) * uv[1];
    *pbFound = t.dTol > dist ? 1 : 0;
    return 0;
}

// Search state of the common-point search on the normalised copies.
struct Side {
    // norm belongs to a holder in st_Get1IntPoint. Copying a Side copies the pointers alone, so
    // the trial states of the search share surface and edge curve with the real ones.
    NF_SURFACE* norm = nullptr;
    double uv[2] = {0, 0};
    double foot[3] = {0, 0, 0};
    // Distance from foot to the point that was projected, not to the present foot of the other
    // side.
    double dist = 0.0;
    int bnd = 0;             // boundary reported by the last surface projection
    int edge = 0;            // boundary followed in edge mode
    NW_CURVE* edgeCurve = nullptr;
};

// Expects normalised parameters. A corner lies on two boundaries at once, and boundary 0, meaning
// none, gives false.
bool OnBoundary(const double uv[2], int s, double dPTol)
{
    switch (s) {
    case 1: return std::fabs(uv[0]) < dPTol;
    case 2: return std::fabs(uv[0] - 1.0) < dPTol;
    case 3: return std::fabs(uv[1]) < dPTol;
    case 4: return std::fabs(uv[1] - 1.0) < dPTol;
    default: return false;
    }
}
bool Opposite(int a, int b)
{
    return (a == 1 && b == 2) || (a == 2 && b == 1) || (a == 3 && b == 4) || (a == 4 && b == 3);
}
int Running(int s) // parameter slot that runs along boundary s
{
    return s <= 2 ? 1 : 0;
}
// Puts the fixed parameter exactly on its boundary, so that rounding does not build up while an
// edge is followed. The running parameter is left alone.
void PresetFixed(double uv[2], int s)
{
    if (s == 1)
        uv[0] = 0.0;
    else if (s == 2)
        uv[0] = 1.0;
    else if (s == 3)
        uv[1] = 0.0;
    else if (s == 4)
        uv[1] = 1.0;
}

// Shortcut for two patches that both touch a boundary: if the two boundaries are straight, their
// closest points are computed directly instead of approached by many projections. A boundary that
// is curved or degenerate returns 0 and leaves A and B as they were.
int st_GetClosestPointOnTwoBndCrvs(const Tolerances& t, Side& A, Side& B, int a, int b)
{
    static const char* const acName = "st_GetClosestPointOnTwoBndCrvs";
    if (a < 1 || a > 4 || b < 1 || b > 4) {
        gr_ErrorPush(acName, 1, "illegal input", s_acFile, __LINE__);
        return 1;
    }
    Side* aSide[2] = {&A, &B};
    const int aBnd[2] = {a, b};
    NW_CURVE* apzCurve[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        int32_t ku = 0, kv = 0, nu = 0, nv = 0;
        if (nfGetInt(aSide[k]->norm, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0) {
            gr_ErrorPush(acName, 11 + 2 * k, "nfGetInt", s_acFile, __LINE__);
            return 11 + 2 * k;
        }
        // Order 2 with two control points is a single straight segment. The direction examined is
        // the one that runs along the boundary: v for 1 and 2, u for 3 and 4.
        const bool bStraight = Running(aBnd[k]) == 0 ? (ku == 2 && nu == 2) : (kv == 2 && nv == 2);
        if (!bStraight)
            return 0;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(aSide[k]->norm, aBnd[k], &apzCurve[k], &bDegen) != 0 || apzCurve[k] == nullptr) {
            gr_ErrorPush(acName, 21 + k, "ac_GetNbfBndCrv", s_acFile, __LINE__);
            return 21 + k;
        }
        if (bDegen)
            return 0;
    }
    double tA = 0, tB = 0, D = 0;
    if (gr_CalcDistBetweenTwoLines(t.adTol, apzCurve[0], apzCurve[1], &tA, &tB, &D) != 0) {
        gr_ErrorPush(acName, 31, "gr_CalcDistBetweenTwoLines", s_acFile, __LINE__);
        return 31;
    }
    // Taken when it improves on at least one side. Both sides then get the same distance, and the
    // feet are evaluated from the curves so that they agree with the new parameters.
    if (D < A.dist || D < B.dist) {
        const double at[2] = {tA, tB};
        for (int k = 0; k < 2; ++k) {
            Side& s = *aSide[k];
            s.uv[Running(aBnd[k])] = at[k];
            PresetFixed(s.uv, aBnd[k]);
            s.dist = D;
            if (nwGtPtVc(&t.z, 0, at[k], apzCurve[k], s.foot, nullptr, nullptr) != 0) {
                gr_ErrorPush(acName, 32 + k, "nwGtPtVc", s_acFile, __LINE__);
                return 32 + k;
            }
        }
    }
    return 0;
}

// One projection of the search: onto the followed boundary curve in edge
// mode, else onto the surface. 0, or 10 x code + 3.
int Project(Side& s, const double adPoint[3], int iEdgeMode, double dPTol, bool* pbSurface)
{
    *pbSurface = true;
    // Edge mode holds as long as the parameters still lie on the followed boundary; otherwise the
    // surface projection below is used, although the caller asked for the edge.
    if (iEdgeMode == 1 && s.edgeCurve != nullptr && OnBoundary(s.uv, s.edge, dPTol)) {
        double tc = 0.0, F[3], dist = 0.0;
        int iEnd = 0;
        const int r = Running(s.edge);
        const int iRc = nwCvPrp1(s.edgeCurve, adPoint, s.uv[r], F, &tc, &dist, &iEnd);
        if (iRc == 0) {
            *pbSurface = false;
            s.uv[r] = std::clamp(tc, 0.0, 1.0);
            PresetFixed(s.uv, s.edge);
            for (int k = 0; k < 3; ++k)
                s.foot[k] = F[k];
            s.dist = dist;
            return 0;
        }
        // A failed curve projection is forgiven: its messages are removed and the surface
        // projection gets its turn.
        if (iRc > 0) {
            erClear();
        }
    }
    double F[3], u = s.uv[0], v = s.uv[1], dist = 0.0;
    int iBnd = 0;
    const int iRc = nfSfPrp1(s.norm, adPoint, s.uv[0], s.uv[1], F, &u, &v, &dist, &iBnd);
    // Code 7 becomes 73, so a failure cannot be confused with the search's 1 for "not found". The
    // cap keeps the result at 1000000003 at most, within a 32-bit int.
    if (iRc > 0)
        return 10 * std::min(iRc, 100000000) + 3;
    s.uv[0] = u;
    s.uv[1] = v;
    for (int k = 0; k < 3; ++k)
        s.foot[k] = F[k];
    s.dist = dist;
    // A curve projection leaves bnd untouched, so the value can be older than uv; pbSurface tells
    // the caller which kind of projection took place.
    s.bnd = iBnd;
    return 0;
}

// The last ten iterates, newest at index 0. It starts out zeroed, and zeros would look like points
// on boundaries 1 and 3, so it must not be read before ten pushes.
struct History {
    double uA[kHistory], vA[kHistory], uB[kHistory], vB[kHistory], dA[kHistory], dB[kHistory];
    void Push(const Side& A, const Side& B)
    {
        for (int k = kHistory - 1; k > 0; --k) {
            uA[k] = uA[k - 1];
            vA[k] = vA[k - 1];
            uB[k] = uB[k - 1];
            vB[k] = vB[k - 1];
            dA[k] = dA[k - 1];
            dB[k] = dB[k - 1];
        }
        uA[0] = A.uv[0];
        vA[0] = A.uv[1];
        uB[0] = B.uv[0];
        vB[0] = B.uv[1];
        dA[0] = A.dist;
        dB[0] = B.dist;
    }
};

// A search that slides monotonously along two opposite boundaries towards a
// corner is sent to that corner at once.
void st_CatchMonotonicity(const History& h, const NbfData& dA, const NbfData& dB, Side& A, Side& B, double dPTol,
                          bool* pbCaught)
{
    // Highest-numbered boundary on which the whole history lies, or 0 if there is none. A history
    // resting in the corner of 1 and 3 gives 3.
    const auto Highest = [&](const double* u, const double* v) {
        int iBest = 0;
        for (int s = 1; s <= 4; ++s) {
            bool bAll = true;
            for (int k = 0; k < kHistory && bAll; ++k) {
                const double uv[2] = {u[k], v[k]};
                bAll = OnBoundary(uv, s, dPTol);
            }
            if (bAll)
                iBest = s;
        }
        return iBest;
    };
    const int sA = Highest(h.uA, h.vA), sB = Highest(h.uB, h.vB);
    if (!Opposite(sA, sB))
        return;
    // With the newest entry at 0, this gives up as soon as a distance has grown from one iterate
    // to the next.
    for (int k = 0; k + 1 < kHistory; ++k)
        if (h.dA[k] > h.dA[k + 1] || h.dB[k] > h.dB[k + 1])
            return;
    const double* rA = Running(sA) == 0 ? h.uA : h.vA;
    const double* rB = Running(sB) == 0 ? h.uB : h.vB;
    // Two successive steps of opposite sign break the trend, while a step of zero does not: 0.5,
    // 0.4, 0.4 passes and 0.5, 0.4, 0.45 fails.
    const auto Monotone = [](const double* r) {
        for (int k = 0; k + 2 < kHistory; ++k)
            if ((r[k] - r[k + 1]) * (r[k + 1] - r[k + 2]) < 0.0)
                return false;
        return true;
    };
    if (!Monotone(rA) || !Monotone(rB))
        return;
    // The newest step gives the direction of travel. If the two sides move to different ends,
    // there is no shared corner to jump to.
    const double mA = rA[0] - rA[1], mB = rB[0] - rB[1];
    if (mA * mB < 0.0)
        return;
    A.uv[Running(sA)] = mA > 0.0 ? 1.0 : 0.0;
    B.uv[Running(sB)] = mB > 0.0 ? 1.0 : 0.0;
    // Reads the corner straight from the stored net. The distances are not updated here; the
    // projections that follow in the same pass of the search do that.
    const auto Corner = [](const NbfData& d, const double uv[2], double foot[3]) {
        const int i = uv[0] > 0.5 ? d.nu - 1 : 0, j = uv[1] > 0.5 ? d.nv - 1 : 0;
        for (int k = 0; k < 3; ++k)
            foot[k] = d.P(i, j)[k];
    };
    Corner(dA, A.uv, A.foot);
    Corner(dB, B.uv, B.foot);
    *pbCaught = true;
}

// Common point of two single Bezier patches by alternating projections.
// 0 found, 1 not found, -1 degenerate range, else a failure code.
int st_Get1IntPoint(const Tolerances& t, NbfData& dA, NbfData& dB, int iSide, const double adStart[3],
                    double adParam[4])
{
    static const char* const acName = "st_Get1IntPoint";
    // Steps below a fiftieth of adTol[0] count as standing still: for 0.01 that is 0.0002.
    const double dStep = t.adTol[0] / 50.0, dPTol = t.adTol[1], dDTol = t.dTol;
    double rA[4], rB[4];
    if (gr_GetSurfParamRange(dA.surf, &rA[0], &rA[1], &rA[2], &rA[3]) != 0 ||
        gr_GetSurfParamRange(dB.surf, &rB[0], &rB[1], &rB[2], &rB[3]) != 0) {
        gr_ErrorPush(acName, 2, "gr_GetSurfParamRange", s_acFile, __LINE__);
        return 2;
    }
    SurfaceHolder zA, zB;
    if (nfCpyNbf(dA.surf, &zA.p) != 0 || nfCpyNbf(dB.surf, &zB.p) != 0) {
        gr_ErrorPush(acName, 3, "nfCpyNbf", s_acFile, __LINE__);
        return 3;
    }
    // The ranges are divisors further down, so an almost empty one ends the search before
    // normalising.
    if (rA[1] - rA[0] < dPTol || rA[3] - rA[2] < dPTol) {
        gr_ErrorPush(acName, -1, "illegal parameter on RefSrfNH0", s_acFile, __LINE__);
        return -1;
    }
    if (rB[1] - rB[0] < dPTol || rB[3] - rB[2] < dPTol) {
        gr_ErrorPush(acName, -1, "illegal parameter on RefSrfNH1", s_acFile, __LINE__);
        return -1;
    }
    if (const int iRc = gr_NormalizeSurface(t.adTol, zA.p)) {
        gr_ErrorPush(acName, iRc, "gr_NormalizeSurface", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = gr_NormalizeSurface(t.adTol, zB.p)) {
        gr_ErrorPush(acName, iRc, "ax_NormalizeSurface", s_acFile, __LINE__);
        return iRc;
    }
    // The search can run without the prepared polynomial form, so a failure here just clears the
    // error stack.
    if (ac_PrepareNbfPolynomial(zA.p) != 0)
        erClear();
    if (ac_PrepareNbfPolynomial(zB.p) != 0)
        erClear();
    Side A, B;
    A.norm = zA.p;
    B.norm = zB.p;
    // Start parameters go from the original range to 0..1: with a range of 2 to 6, 3 becomes 0.25.
    // The clamp keeps a start slightly outside from leaving the patch.
    A.uv[0] = std::clamp((adParam[0] - rA[0]) / (rA[1] - rA[0]), 0.0, 1.0);
    A.uv[1] = std::clamp((adParam[1] - rA[2]) / (rA[3] - rA[2]), 0.0, 1.0);
    B.uv[0] = std::clamp((adParam[2] - rB[0]) / (rB[1] - rB[0]), 0.0, 1.0);
    B.uv[1] = std::clamp((adParam[3] - rB[2]) / (rB[3] - rB[2]), 0.0, 1.0);

    // The records' surfaces stand for the copies during the search.
    struct Restore {
        NbfData& a;
        NbfData& b;
        NF_SURFACE* sa;
        NF_SURFACE* sb;
        // Runs on all the returns below. zRestore is declared after zA and zB and so is destroyed
        // before them, which means the records point at their own surfaces again before the copies
        // go.
        ~Restore()
        {
            a.surf = sa;
            b.surf = sb;
        }
    } zRestore{dA, dB, dA.surf, dB.surf};
    dA.surf = zA.p;
    dB.surf = zB.p;

    int iRc = 0;
    bool bSurf = true;
    // iSide 1 says that the start point lies on B, so A needs a projection first. Otherwise the
    // start already is a point of A and serves as its foot.
    if (iSide == 1) {
        if ((iRc = Project(A, adStart, 0, dPTol, &bSurf)) != 0)
            return iRc;
    } else {
        for (int k = 0; k < 3; ++k)
            A.foot[k] = adStart[k];
        A.dist = 0.0;
        A.bnd = 0;
    }
    if ((iRc = Project(B, A.foot, 0, dPTol, &bSurf)) != 0)
        return iRc;
    // The pair of boundaries last tried with the two-line shortcut, kept so that the same pair is
    // not solved again in later passes.
    int aRemembered[2] = {0, 0};
    if (A.bnd != 0 && B.bnd != 0) {
        if ((iRc = st_GetClosestPointOnTwoBndCrvs(t, A, B, A.bnd, B.bnd)) != 0)
            return iRc;
        aRemembered[0] = A.bnd;
        aRemembered[1] = B.bnd;
    }
    bool bFound = dDTol > B.dist;
    // iEdge is 0 before edge mode, 1 while both sides follow a boundary and -1 once it has been
    // left. Since entering requires 0, edge mode is used at most once per search. n counts the
    // iterations that use up the limit.
    int iEdge = 0, n = 0;
    bool bCaught = false;
    double f = 0.0, dLastF = 0.0;
    double prevFootA[3], prevFootB[3], prevDistB = B.dist;
    std::copy(A.foot, A.foot + 3, prevFootA);
    std::copy(B.foot, B.foot + 3, prevFootB);
    History h{};
    int iGuard = 0;
    while (!bFound) {
        // Some passes do not raise n, so this second counter, with a bound of 1200 passes,
        // guarantees an end.
        if (++iGuard > 4 * kMaxIterations)
            return 1;
        if (iEdge == 0) {
            int aA[4], nA = 0, aB[4], nB = 0;
            for (int s = 1; s <= 4; ++s) {
                if (OnBoundary(A.uv, s, dPTol))
                    aA[nA++] = s;
                if (OnBoundary(B.uv, s, dPTol))
                    aB[nB++] = s;
            }
            // Edge mode suits patches that touch along facing boundaries, where free projections
            // creep. If both sides sit in a corner, it is not clear which edge to follow, so the
            // search stays on the surfaces.
            if (nA > 0 && nB > 0 && !(nA == 2 && nB == 2)) {
                for (int i = 0; i < nA && iEdge == 0; ++i)
                    for (int j = 0; j < nB && iEdge == 0; ++j)
                        if (Opposite(aA[i], aB[j])) {
                            if (ac_GetNbfBndCrv(A.norm, aA[i], &A.edgeCurve, nullptr) != 0 ||
                                ac_GetNbfBndCrv(B.norm, aB[j], &B.edgeCurve, nullptr) != 0) {
                                gr_ErrorPush(acName, 11, "st_GetBndCrv", s_acFile, __LINE__);
                                return 11;
                            }
                            A.edge = aA[i];
                            B.edge = aB[j];
                            iEdge = 1;
                        }
            }
        }
        // More than ten counted iterations mean that the history is full. The jump to a corner
        // happens once at most, or a search that left the corner again could be sent back
        // repeatedly.
        if (iEdge >= 0 && n > kHistory && !bCaught)
            st_CatchMonotonicity(h, dA, dB, A, B, dPTol, &bCaught);
        bool bSurfA = true, bSurfB = true;
        // A moves first and B then follows A's new foot, so B.dist is the gap between the current
        // feet, while A.dist still refers to the previous foot of B.
        if ((iRc = Project(A, B.foot, iEdge, dPTol, &bSurfA)) != 0)
            return iRc;
        if ((iRc = Project(B, A.foot, iEdge, dPTol, &bSurfB)) != 0)
            return iRc;
        // Worth trying when B's boundary comes from a fresh surface projection and both boundaries
        // differ from the remembered ones.
        if (bSurfB && iEdge <= 0 && A.bnd != 0 && B.bnd != 0 && A.bnd != aRemembered[0] &&
            B.bnd != aRemembered[1]) {
            if ((iRc = st_GetClosestPointOnTwoBndCrvs(t, A, B, A.bnd, B.bnd)) != 0)
                return iRc;
            aRemembered[0] = A.bnd;
            aRemembered[1] = B.bnd;
        }
        bool bCount = true;
        if (dDTol > A.dist && dDTol > B.dist) {
            // A hit found along the edges has to be confirmed by surface projections, so edge mode
            // is left and one more uncounted pass is made.
            if (iEdge == 1) {
                iEdge = -1;
                continue;
            }
            bFound = true;
            break;
        }
        // Stagnation means that B's foot hardly moved or that the gap hardly changed. It is acted
        // on further down, after the extrapolation has had its chance to get things moving.
        const double d = Dist(B.foot, prevFootB);
        bool bStagnant = dStep > d || dStep > std::fabs(B.dist - prevDistB);
        // Small steps suggest slow convergence, so B's foot is pushed ahead along its last step by
        // the factor f. If the gap fell from 0.5 to 0.4, f is 0.5 * 0.4 / 0.1 = 2, which is half
        // the number of such steps needed to close it. The clamp limits the push to ten steps
        // either way.
        if (3.0 * dDTol > d) {
            // An unchanged gap would mean dividing by nearly zero, so the full ten steps are taken
            // with the sign of the last factor.
            if (dPTol > std::fabs(prevDistB - B.dist))
                f = dLastF > 0.0 ? 10.0 : -10.0;
            else
                f = std::clamp(0.5 * B.dist / (prevDistB - B.dist), -10.0, 10.0);
            dLastF = f;
            // The trial works on copies, so a push in a bad direction can be dropped without harm
            // to the current feet.
            Side tA = A, tB = B;
            for (int k = 0; k < 3; ++k)
                tB.foot[k] = B.foot[k] + f * (B.foot[k] - prevFootB[k]);
            // The gap from A's foot to the pushed point is the value that the trial's B distance
            // has to beat.
            B.dist = Dist(A.foot, tB.foot);
            if (iEdge == 1) {
                PresetFixed(tA.uv, tA.edge);
                PresetFixed(tB.uv, tB.edge);
            }
            bool b1, b2;
            if ((iRc = Project(tA, tB.foot, iEdge, dPTol, &b1)) != 0)
                return iRc;
            if ((iRc = Project(tB, tA.foot, iEdge, dPTol, &b2)) != 0)
                return iRc;
            // Accepted only if both sides come closer; improving one at the cost of the other
            // could make the search swing back and forth.
            if (A.dist > tA.dist && B.dist > tB.dist) {
                const double dKeepA = A.dist;
                A = tA;
                A.dist = dKeepA;
                B = tB;
            }
        }
        if (n >= 1 && dStep > Dist(A.foot, prevFootA))
            bStagnant = true;
        if (bStagnant) {
            // Getting stuck on an edge does not rule out a common point inside the patches, so the
            // search goes on with surface projections and this pass is not counted. Getting stuck
            // on the surfaces ends it as not found.
            if (iEdge == 1) {
                iEdge = -1;
                bCount = false;
            } else {
                return 1;
            }
        }
        // The previous state is replaced after the stagnation tests, which need the old values.
        std::copy(A.foot, A.foot + 3, prevFootA);
        std::copy(B.foot, B.foot + 3, prevFootB);
        prevDistB = B.dist;
        h.Push(A, B);
        if (bCount)
            ++n;
        if (n >= kMaxIterations)
            return 1;
    }
    // Back from 0..1 to the patches' own ranges, A in slots 0 and 1, B in 2 and 3. The early
    // returns leave adParam with the start values.
    adParam[0] = rA[0] + (rA[1] - rA[0]) * A.uv[0];
    adParam[1] = rA[2] + (rA[3] - rA[2]) * A.uv[1];
    adParam[2] = rB[0] + (rB[1] - rB[0]) * B.uv[0];
    adParam[3] = rB[2] + (rB[3] - rB[2]) * B.uv[1];
    return 0;
}

// Equal orders and control point counts in both directions. A surface that cannot be queried gives
// false.
bool SameShape(const NF_SURFACE* a, const NF_SURFACE* b)
{
    int32_t x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0};
    if (nfGetInt(a, &x[0], &x[1], &x[2], &x[3], nullptr, nullptr) != 0 ||
        nfGetInt(b, &y[0], &y[1], &y[2], &y[3], nullptr, nullptr) != 0)
        return false;
    return std::equal(x, x + 4, y);
}

// Up to four pieces (owned by the caller through apzOut).
int st_DivideSurf(const Tolerances& t, const NbfData& d, const double adBox[6], int iDepth, NF_SURFACE* apzOut[4],
                  int* pnOut)
{
    static const char* const acName = "st_DivideSurf";
    *pnOut = 0;
    // st_JudgeSurfShouldBeBroken: a long polygon of the net in a direction.
    bool bU = false, bV = false;
    // A direction is worth cutting if one polygon of the net along it is longer than ten times
    // dTol: for 0.01 that is 0.1.
    const double dLong = 10.0 * t.dTol;
    for (int j = 0; j < d.nv && !bU; ++j) {
        double s = 0.0;
        for (int i = 0; i + 1 < d.nu; ++i)
            s += Dist(d.P(i + 1, j), d.P(i, j));
        bU = s > dLong;
    }
    for (int i = 0; i < d.nu && !bV; ++i) {
        double s = 0.0;
        for (int j = 0; j + 1 < d.nv; ++j)
            s += Dist(d.P(i, j + 1), d.P(i, j));
        bV = s > dLong;
    }
    // An undivided piece is handed over as a copy, because the caller frees its pieces and d.surf
    // belongs to someone else.
    const auto OneCopy = [&]() {
        if (const int iRc = nfCpyNbf(d.surf, &apzOut[0])) {
            gr_ErrorPush(acName, iRc, "nfCpyNbf", s_acFile, __LINE__);
            return iRc;
        }
        *pnOut = 1;
        return 0;
    };
    if (BoxSize(adBox) < dLong || (!bU && !bV))
        return OneCopy();
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nku = 0, nkv = 0;
    double u0, u1, v0, v1;
    if (nfGetInt(d.surf, &ku, &kv, &nu, &nv, &nku, &nkv) != 0 ||
        gr_GetSurfParamRange(d.surf, &u0, &u1, &v0, &v1) != 0) {
        gr_ErrorPush(acName, 1, "nfGetInt", s_acFile, __LINE__);
        return 1;
    }
    // A Bezier direction is cut at the middle of its range, the others at an existing knot, which
    // separates whole segments and leads towards Bezier pieces. Order 4 with 7 points has 11
    // knots, so the knot at index 5 is used.
    double tu = 0.5 * (u0 + u1), tv = 0.5 * (v0 + v1);
    if (ku != nu && ac_GetNbfKnot(d.surf, 0, nku / 2, &tu) != 0) {
        gr_ErrorPush(acName, 2, "ac_GetNbfKnot", s_acFile, __LINE__);
        return 2;
    }
    if (kv != nv && ac_GetNbfKnot(d.surf, 1, nkv / 2, &tv) != 0) {
        gr_ErrorPush(acName, 2, "ac_GetNbfKnot", s_acFile, __LINE__);
        return 2;
    }
    SurfaceHolder h[6]; // u halves, then v halves of each u half (or of the whole)
    bool bSplitU = false, bSplitV = false;
    int iStatus = 0;
    if (bU) {
        if (const int iRc = nfBrkNb4(&t.z, 0, tu, d.surf, &iStatus, &h[0].p, &h[1].p)) {
            gr_ErrorPush(acName, iRc, "nfBrkNb4", s_acFile, __LINE__);
            return iRc;
        }
        // A zero return with a nonzero status means that no cut was made, which is not an error.
        bSplitU = iStatus == 0;
        if (bSplitU && bV) {
            if (const int iRc = nfBrkNb4(&t.z, 1, tv, h[0].p, &iStatus, &h[2].p, &h[3].p)) {
                gr_ErrorPush(acName, iRc, "nfBrkNb4", s_acFile, __LINE__);
                return iRc;
            }
            if (iStatus == 0) {
                if (const int iRc = nfBrkNb4(&t.z, 1, tv, h[1].p, &iStatus, &h[4].p, &h[5].p)) {
                    gr_ErrorPush(acName, iRc, "nfBrkNb4", s_acFile, __LINE__);
                    return iRc;
                }
                // If the second u half cannot be cut in v, bSplitV stays false and the two uncut u
                // halves are used, so that the pieces still cover the whole surface.
                bSplitV = iStatus == 0;
            }
        }
    }
    // Reached when u was not cut, so slots 2 and 3 are still empty and can take the halves of the
    // whole surface.
    if (!bSplitU && bV) {
        if (const int iRc = nfBrkNb4(&t.z, 1, tv, d.surf, &iStatus, &h[2].p, &h[3].p)) {
            gr_ErrorPush(acName, iRc, "nfBrkNb4", s_acFile, __LINE__);
            return iRc;
        }
        bSplitV = iStatus == 0;
    }
    std::vector<NF_SURFACE*> vOut;
    if (bSplitU && bSplitV)
        vOut = {h[2].p, h[3].p, h[4].p, h[5].p};
    else if (bSplitU)
        vOut = {h[0].p, h[1].p};
    else if (bSplitV)
        vOut = {h[2].p, h[3].p};
    if (vOut.empty())
        return OneCopy();
    // Cutting a Bezier patch gives patches of the same orders and counts, so the cuts bring no
    // simpler form. From depth 4 on such a piece is kept whole, which lets the recursion stop once
    // neither side divides.
    if (iDepth > 3) {
        bool bSame = true;
        for (NF_SURFACE* p : vOut)
            bSame = bSame && p != nullptr && SameShape(p, d.surf);
        if (bSame)
            return OneCopy();
    }
    for (NF_SURFACE* p : vOut) {
        // The holder lets go of the pieces that are handed out; what remains in h is released at
        // the return. Without this a piece would be freed twice.
        for (SurfaceHolder& z : h)
            if (z.p == p)
                z.p = nullptr;
        apzOut[(*pnOut)++] = p;
    }
    return 0;
}

// Owns the pieces of one division and frees them when the level is left, early returns included.
// The slots start as null, so a partly filled array can be cleaned up too.
struct Pieces {
    NF_SURFACE* p[4] = {nullptr, nullptr, nullptr, nullptr};
    int n = 0;
    ~Pieces()
    {
        for (NF_SURFACE*& s : p)
            if (s != nullptr)
                nfFreNbf(&s);
    }
};

// One level of the recursion. pzA and pzB are the current pieces, while pzRefA and pzRefB are
// passed down unchanged. A return of 0 with *piInt 0 covers both "apart" and "gave up", and
// pnFailed tells of failed tests.
int st_AreIntersectingSurfaces(const Tolerances& t, NF_SURFACE* pzRefA, NF_SURFACE* pzRefB, NF_SURFACE* pzA,
                               NF_SURFACE* pzB, int iDepth, int* piInt, double adParam[4], int* pnFailed)
{
    static const char* const acName = "st_AreIntersectingSurfaces";
    *piInt = 0;
    if (iDepth > kMaxDepth)
        return 0;
    const grh::SavedTolerances zScope;
    if (const int iRc = grh::SetTolerances(t.adTol)) {
        gr_ErrorPush(acName, iRc, "nfSetTol", s_acFile, __LINE__);
        return iRc;
    }
    // Preparing the reference surfaces is a help, not a condition, so a failure is cleared and the
    // test goes on.
    if (ac_PrepareNbfPolynomial(pzRefA) != 0)
        gr_ErrorClear(acName, 1, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);
    if (ac_PrepareNbfPolynomial(pzRefB) != 0)
        gr_ErrorClear(acName, 1, "ac_PrepareNbfPolynomial", s_acFile, __LINE__);
    double boxA[6], boxB[6];
    // Half of dTol goes into either box, so that together they allow for a gap of dTol between the
    // surfaces.
    if (const int iRc = nfGet3DBoxFromCpt(t.adTol[1], 0.5 * t.dTol, pzA, boxA)) {
        gr_ErrorPush(acName, iRc, "nfGet3DBoxFromCpt", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = nfGet3DBoxFromCpt(t.adTol[1], 0.5 * t.dTol, pzB, boxB)) {
        gr_ErrorPush(acName, iRc, "nfGet3DBoxFromCpt", s_acFile, __LINE__);
        return iRc;
    }
    // This is what keeps the recursion small: most pairs of distant pieces end here before their
    // nets are copied.
    if (!hxBoxInt(t.adTol[1], boxA, boxB))
        return 0;
    NbfData dA, dB;
    if (const int iRc = st_StoreNbfData(t, pzA, dA)) {
        gr_ErrorPush(acName, iRc, "st_StoreNbfData", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = st_StoreNbfData(t, pzB, dB)) {
        gr_ErrorPush(acName, iRc, "st_StoreNbfData", s_acFile, __LINE__);
        return iRc;
    }
    // st_CheckBoxSize: single Bezier patches are tested directly.
    bool bApproxFailed = false;
    if (IsBezier(pzA) && IsBezier(pzB)) {
        // The patch with the larger box supplies the start point, and B does so when the sizes are
        // equal.
        const bool bBigB = BoxSize(boxB) >= BoxSize(boxA);
        NbfData& big = bBigB ? dB : dA;
        NbfData& other = bBigB ? dA : dB;
        double bigUV[2], otherUV[2], start[3];
        int bFound = 0;
        const int iRc = st_CalculateApproximateIntersection(t, big, other, bigUV, otherUV, start, &bFound);
        if (iRc == 0) {
            // The guess is ordered by size, while adParam is ordered A before B, so the pairs are
            // sorted back here.
            const double* uvA = bBigB ? otherUV : bigUV;
            const double* uvB = bBigB ? bigUV : otherUV;
            adParam[0] = uvA[0];
            adParam[1] = uvA[1];
            adParam[2] = uvB[0];
            adParam[3] = uvB[1];
            if (bFound) {
                *piInt = 1;
                return 0;
            }
            const int iSearch = st_Get1IntPoint(t, dA, dB, bBigB ? 1 : 0, start, adParam);
            if (iSearch == 0) {
                *piInt = 1;
            } else {
                // Code 1 means an ordinary search without a hit. Other codes are counted as failed
                // tests but not returned, so one difficult pair does not stop the remaining ones.
                if (iSearch != 1 && pnFailed != nullptr)
                    ++*pnFailed;
                erClear();
            }
            return 0;
        }
        // When the first guess fails, the pair is divided after all and smaller patches get
        // another try.
        gr_ErrorPush(acName, iRc, "st_CalculateApproximateIntersection().", s_acFile, __LINE__);
        bApproxFailed = true;
    }
    Pieces zA, zB;
    if (const int iRc = st_DivideSurf(t, dA, boxA, iDepth, zA.p, &zA.n)) {
        gr_ErrorPush(acName, iRc, "Error in st_DivideSurf().", s_acFile, __LINE__);
        return iRc;
    }
    if (const int iRc = st_DivideSurf(t, dB, boxB, iDepth, zB.p, &zB.n)) {
        gr_ErrorPush(acName, iRc, "Error in st_DivideSurf().", s_acFile, __LINE__);
        return iRc;
    }
    if (zA.n == 1 && zB.n == 1) {
        // Two patches that could be neither tested nor divided: no answer.
        if (bApproxFailed && pnFailed != nullptr)
            ++*pnFailed;
        return 0;
    }
    // At most four pieces meet four, so up to 16 pairs are tried, and the first hit ends the
    // search. adParam is shared by the attempts and may hold leftovers of a failed one, so it
    // counts only when *piInt is 1.
    for (int i = 0; i < zA.n; ++i)
        for (int j = 0; j < zB.n; ++j) {
            int bInt = 0;
            if (const int iRc = st_AreIntersectingSurfaces(t, pzRefA, pzRefB, zA.p[i], zB.p[j], iDepth + 1, &bInt,
                                                           adParam, pnFailed)) {
                gr_ErrorPush(acName, iRc, "st_AreIntersectingSurfaces().", s_acFile, __LINE__);
                return iRc;
            }
            if (bInt) {
                *piInt = 1;
                return 0;
            }
        }
    return 0;
}

} // namespace

// Entry point: checks the pointers, sets up the tolerances and starts the recursion at depth 0.
// The reference surfaces are optional and default to the surfaces themselves. pnFailed, if given,
// is added to and not cleared, so the caller has to initialise it.
int gr_AreIntersectingSurfaces(const double adTol[3], double dTol, NF_SURFACE* pzRefA, NF_SURFACE* pzRefB,
                               NF_SURFACE* pzA, NF_SURFACE* pzB, int* piIntersecting, double* adParam,
                               int* pnFailed)
{
    static const char* const acName = "gr_AreIntersectingSurfaces";
    if (piIntersecting == nullptr || adTol == nullptr || pzA == nullptr || pzB == nullptr) {
        gr_ErrorPush(acName, 1, "NULL Pointer", s_acFile, __LINE__);
        return 1;
    }
    *piIntersecting = 0;
    // The search writes its start values and failed attempts here, so the caller's array stays
    // untouched unless a common point is found.
    double adLocal[4] = {0, 0, 0, 0};
    const Tolerances t{adTol, dTol, ZB_TOL{adTol[0], adTol[1], adTol[2]}};
    const int iRc = st_AreIntersectingSurfaces(t, pzRefA != nullptr ? pzRefA : pzA, pzRefB != nullptr ? pzRefB : pzB,
                                               pzA, pzB, 0, piIntersecting, adLocal, pnFailed);
    // adParam may be null; otherwise it needs room for four values, u and v on A followed by u and
    // v on B.
    if (iRc == 0 && *piIntersecting == 1 && adParam != nullptr)
        std::copy(adLocal, adLocal + 4, adParam);
    return iRc;
}
