/*
 * Finds the point on the edge of one knot patch that is nearest to a given point. SearchBoundary
 * chooses one side, or the two sides meeting at a corner, and runs a side search on each. That
 * search goes through CvPrp1, which extracts the iso curve of the side, and st_CalcNearestPoint,
 * which trims the curve to the patch and projects the point onto it. The templates let the
 * writable and the const surface share these steps; only the extractor and the side function
 * passed in differ.
 */
#include "nurbs/it/nfPchBndPrp.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

using zb::Fail;

// Releases the curve on every return path, so the error exits need no cleanup of their own.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

// Sides 1 and 2 hold u fixed and run along v (direction 1); sides 3 and 4 hold v fixed and run
// along u (direction 2). The start is whichever of dU and dV runs along the side. For the patch
// [0,1] x [2,5], side 2 gives fixed value 1, range 2 to 5 and start dV. Another code returns 1 and
// leaves the outputs untouched.
int st_GetBoundaryIsoParam(int32_t iSide, double umin, double umax, double vmin, double vmax, double dU, double dV,
                           double* pdFixed, double* pdLo, double* pdHi, double* pdStart, int* piDir)
{
    switch (iSide) {
    case 1:
    case 2:
        *pdFixed = iSide == 1 ? umin : umax;
        *pdLo = vmin, *pdHi = vmax, *pdStart = dV, *piDir = 1;
        return 0;
    case 3:
    case 4:
        *pdFixed = iSide == 3 ? vmin : vmax;
        *pdLo = umin, *pdHi = umax, *pdStart = dU, *piDir = 2;
        return 0;
    default:
        return 1;
    }
}

// Projects adP onto the part of pzIso between lo and hi and turns the curve parameter found back
// into a surface (u, v).
int st_CalcNearestPoint(const ZB_TOL* pzTol, const double adP[3], const NW_CURVE* pzIso, int32_t iSide, double dStart,
                        double umin, double umax, double vmin, double vmax, double lo, double hi, double adS[3],
                        double* pdU, double* pdV, double* pdDist)
{
    constexpr const char* kName = "st_CalcNearestPoint";
    CurveHolder zPiece;
    // Trimming first keeps the foot on this patch's side instead of somewhere further along the
    // iso curve.
    if (nwTrmNbs(pzTol, lo, hi, pzIso, &zPiece.p) != 0)
        return Fail(kName, 1, "err in nwTrmNbs()");
    double dLen = 0.0;
    if (nwLenNbs2(pzTol, lo, hi, zPiece.p, &dLen) != 0)
        return Fail(kName, 2, "err in nwLenNbs2()");
    double t = lo, dDist = 0.0;
    // A side no longer than the point tolerance, such as one collapsed to a pole, counts as a
    // single point: the projection is skipped, t stays at lo and the distance is measured there.
    if (dLen > pzTol->pnttol) {
        // The start may lie outside the side, so it is clamped: 1.3 on the range 0 to 1 starts the
        // walk at 1.
        const double t0 = std::min(std::max(dStart, lo), hi);
        int iEnd = 0;
        const int iRc = nwCvPrp1(zPiece.p, adP, t0, adS, &t, &dDist, &iEnd);
        if (iRc > 0)
            return Fail(kName, 3, "err in nwCvPrp1()");
        if (iRc < 0) {
            // The walk found no foot: the nearer end stands for it.
            double a[3], b[3];
            if (nwGtPtVc(pzTol, 0, lo, zPiece.p, a, nullptr, nullptr) != 0 ||
                nwGtPtVc(pzTol, 0, hi, zPiece.p, b, nullptr, nullptr) != 0)
                return Fail(kName, 4, "err in nwGtPtVc()");
            const double da = std::sqrt((a[0] - adP[0]) * (a[0] - adP[0]) + (a[1] - adP[1]) * (a[1] - adP[1]) +
                                        (a[2] - adP[2]) * (a[2] - adP[2]));
            const double db = std::sqrt((b[0] - adP[0]) * (b[0] - adP[0]) + (b[1] - adP[1]) * (b[1] - adP[1]) +
                                        (b[2] - adP[2]) * (b[2] - adP[2]));
            // The same comparison picks the parameter here and the point below, so the two agree;
            // on a tie the lo end wins.
            t = da <= db ? lo : hi;
            dDist = std::min(da, db);
            for (int c = 0; c < 3; ++c)
                adS[c] = da <= db ? a[c] : b[c];
        }
    } else {
        if (nwGtPtVc(pzTol, 0, lo, zPiece.p, adS, nullptr, nullptr) != 0)
            return Fail(kName, 4, "err in nwGtPtVc()");
        const double d[3] = {adS[0] - adP[0], adS[1] - adP[1], adS[2] - adP[2]};
        dDist = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    }
    // The coordinate across the side gets the exact patch bound and the other one gets t. The
    // default branch serves side 4, as CvPrp1 has already rejected codes outside 1 to 4.
    switch (iSide) {
    case 1: *pdU = umin, *pdV = t; break;
    case 2: *pdU = umax, *pdV = t; break;
    case 3: *pdU = t, *pdV = vmin; break;
    default: *pdU = t, *pdV = vmax; break;
    }
    *pdDist = dDist;
    return 0;
}

// Tells whether a corner calls for searching both of its sides. Corner codes are 1 (umin, vmin), 2
// (umax, vmin), 3 (umin, vmax) and 4 (umax, vmax); 0 means that the given side is enough.
int st_CheckCorner(double umin, double umax, double vmin, double vmax, double dU, double dV, const double adSu[3],
                   const double adSv[3], int32_t* piCorner, int32_t iSide)
{
    // The margin is one percent of the patch, and each test is open outwards, so candidates beyond
    // the patch count too. With u from 0 to 10, both 0.05 and -3 are at umin, and 9.95 is at umax.
    const double gu = (umax - umin) * 0.01, gv = (vmax - vmin) * 0.01;
    const bool bU0 = dU < umin + gu, bU1 = dU > umax - gu, bV0 = dV < vmin + gv, bV1 = dV > vmax - gv;
    int32_t iCorner = 0;
    if (bU0 && bV0)
        iCorner = 1;
    else if (bU1 && bV0)
        iCorner = 2;
    else if (bU0 && bV1)
        iCorner = 3;
    else if (bU1 && bV1)
        iCorner = 4;
    // Nothing is written to piCorner here, so the caller must start it at 0, as SearchBoundary
    // does.
    if (iCorner == 0)
        return 0;
    // The given side has to be one of the two that meet at the corner. Corner 2 joins sides 2 and
    // 3, so arriving with side 1 or 4 is an error.
    const int32_t iUSide = iCorner == 1 || iCorner == 3 ? 1 : 2, iVSide = iCorner <= 2 ? 3 : 4;
    if (iSide != iUSide && iSide != iVSide)
        return Fail("st_CheckCorner", 22, "internal error");
    *piCorner = iCorner;
    const double dUfl = zbGetUflTol();
    const double lu = std::sqrt(adSu[0] * adSu[0] + adSu[1] * adSu[1] + adSu[2] * adSu[2]);
    const double lv = std::sqrt(adSv[0] * adSv[0] + adSv[1] * adSv[1] + adSv[2] * adSv[2]);
    double a[3], b[3];
    // A vanishing derivative has no direction to compare, so the search falls back to the given
    // side alone.
    if (lu < dUfl || lv < dUfl || hxVecUnt(dUfl, adSu, a) != 0 || hxVecUnt(dUfl, adSv, b) != 0) {
        *piCorner = 0;
        return 0;
    }
    // The cross product of two unit vectors is as long as the sine of their angle. The limit of
    // 0.25 therefore keeps the corner up to about 14.5 degrees, also for tangents that point in
    // opposite directions.
    const double x[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    // Only nearly parallel tangents make the other side a candidate.
    if (std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) > 0.25)
        *piCorner = 0;
    return 0;
}

template <class Srf, class Extract>
int CvPrp1(const char* acName, const char* acExtractErr, Extract extract, const double adP[3], Srf* pzSrf,
           int32_t iSide, double umin, double umax, double vmin, double vmax, double dU, double dV, double adS[3],
           double* pdU, double* pdV, double* pdDist)
{
    double adPair[2] = {0, 0};
    nfGetTol(adPair, nullptr);
    const ZB_TOL zTol = {adPair[0], adPair[1], 0.0};
    double dFixed = 0, lo = 0, hi = 0, dStart = 0;
    int iDir = 0;
    // This also validates the side code, which the later steps rely on.
    if (st_GetBoundaryIsoParam(iSide, umin, umax, vmin, vmax, dU, dV, &dFixed, &lo, &hi, &dStart, &iDir) != 0)
        return Fail(acName, 1, "invalid edgflg");
    CurveHolder zIso;
    if (extract(&zTol, iDir, dFixed, dFixed, pzSrf, &zIso.p) != 0)
        return Fail(acName, 2, acExtractErr);
    if (st_CalcNearestPoint(&zTol, adP, zIso.p, iSide, dStart, umin, umax, vmin, vmax, lo, hi, adS, pdU, pdV,
                            pdDist) != 0)
        return Fail(acName, 3, "err in st_CalcNearestPoint()");
    return 0;
}

// Reads knots ku + 1 and kv + 1 without a range check, so both must be valid indices. On entry pdU
// and pdV hold the start point and piSide the side to search.
template <class Srf, class Side>
int SearchBoundary(const char* acName, const char* acSideErr, Side side, Srf* pzSrf, const double adP[3], int32_t ku,
                   int32_t kv, double dCandU, double dCandV, const double adSu[3], const double adSv[3],
                   double adS[3], double* pdU, double* pdV, double* pdDist, int32_t* piSide)
{
    const double umin = pzSrf->uknot[ku], umax = pzSrf->uknot[ku + 1];
    const double vmin = pzSrf->vknot[kv], vmax = pzSrf->vknot[kv + 1];
    int32_t iCorner = 0;
    if (st_CheckCorner(umin, umax, vmin, vmax, dCandU, dCandV, adSu, adSv, &iCorner, *piSide) != 0)
        return Fail(acName, 22, "err in st_CheckCorner()");
    const double u0 = *pdU, v0 = *pdV;
    if (iCorner == 0) {
        if (side(adP, pzSrf, *piSide, umin, umax, vmin, vmax, u0, v0, adS, pdU, pdV, pdDist) != 0)
            return Fail(acName, 23, acSideErr);
        return 0;
    }
    // This repeats the corner-to-side mapping of st_CheckCorner; the two must stay the same.
    const int32_t iUSide = iCorner == 1 || iCorner == 3 ? 1 : 2, iVSide = iCorner <= 2 ? 3 : 4;
    // Both searches start from the same point and write to locals, so the caller's values stay
    // unchanged until both have succeeded.
    double s1[3], s2[3], uu1, vv1, d1, uu2, vv2, d2;
    if (side(adP, pzSrf, iUSide, umin, umax, vmin, vmax, u0, v0, s1, &uu1, &vv1, &d1) != 0)
        return Fail(acName, 24, acSideErr);
    if (side(adP, pzSrf, iVSide, umin, umax, vmin, vmax, u0, v0, s2, &uu2, &vv2, &d2) != 0)
        return Fail(acName, 25, acSideErr);
    // On equal distances the second search, along the v = constant side, wins. Point, parameters,
    // distance and side code all come from the same search.
    const bool bFirst = d2 > d1;
    for (int c = 0; c < 3; ++c)
        adS[c] = bFirst ? s1[c] : s2[c];
    *pdU = bFirst ? uu1 : uu2;
    *pdV = bFirst ? vv1 : vv2;
    *pdDist = bFirst ? d1 : d2;
    *piSide = bFirst ? iUSide : iVSide;
    return 0;
}

} // namespace

// Returns 1 for a bad side code, 2 when the extraction fails and 3 when the projection fails.
int ap_cvprp1(const double adP[3], NF_SURFACE* pzSrf, int32_t iSide, double umin, double umax, double vmin,
              double vmax, double dU, double dV, double adS[3], double* pdU, double* pdV, double* pdDist)
{
    return CvPrp1("ap_cvprp1", "err in nfNbsUvv()", nfNbsUvv, adP, pzSrf, iSide, umin, umax, vmin, vmax, dU, dV, adS,
                  pdU, pdV, pdDist);
}

int apc_cvprp1(const double adP[3], const NF_SURFACE* pzSrf, int32_t iSide, double umin, double umax, double vmin,
               double vmax, double dU, double dV, double adS[3], double* pdU, double* pdV, double* pdDist)
{
    return CvPrp1("apc_cvprp1", "err in nfcNbsUvv()", nfcNbsUvv, adP, pzSrf, iSide, umin, umax, vmin, vmax, dU, dV,
                  adS, pdU, pdV, pdDist);
}

int st_SearchNearestPointOnBoundaryCurve(NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv,
                                         double dCandU, double dCandV, const double adSu[3], const double adSv[3],
                                         double adS[3], double* pdU, double* pdV, double* pdDist, int32_t* piSide)
{
    return SearchBoundary("st_SearchNearestPointOnBoundaryCurve", "err in ap_cvprp1()", ap_cvprp1, pzSrf, adP, ku, kv,
                          dCandU, dCandV, adSu, adSv, adS, pdU, pdV, pdDist, piSide);
}

int stc_SearchNearestPointOnBoundaryCurve(const NF_SURFACE* pzSrf, const double adP[3], int32_t ku, int32_t kv,
                                          double dCandU, double dCandV, const double adSu[3], const double adSv[3],
                                          double adS[3], double* pdU, double* pdV, double* pdDist, int32_t* piSide)
{
    return SearchBoundary("stc_SearchNearestPointOnBoundaryCurve", "err in apc_cvprp1()", apc_cvprp1, pzSrf, adP, ku,
                          kv, dCandU, dCandV, adSu, adSv, adS, pdU, pdV, pdDist, piSide);
}
