/*
 * Narrows a surface and curve pair by boxes and then marches along the curve to find where they
 * meet. For each curve span of non-zero length, surface segments are tested first against the box
 * of the whole curve and then against that of the span. The segments that remain are split into
 * sub-patches, and each sub-patch whose box also meets the span is marched over the full span.
 * Several sub-patches can therefore report the same point, and the sorted array has to settle
 * repeats. Box tables and subdivision counts pass through the optional cache, so a later span or
 * call can skip that work.
 */
#include "nurbs/it/itSrfCrvSegPair.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/it/itFindNbfNbcNextPoint.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/construction/nfBoxSeg.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using zb::Fail;

// The default is the origin as a single point, not an empty box, so a box has to be filled before
// it is compared.
struct Box6 {
    double b[6] = {0, 0, 0, 0, 0, 0};  // minimum then maximum corner
};

// The tolerance is ten times pnttol, wider than the pnttol at which a point is accepted, so that a
// near touch at a box face still reaches the march. With pnttol 0.001 the boxes are compared at
// 0.01. A result other than 1 skips the pair.
bool Overlap(const ZB_TOL* pzTol, const Box6& a, const Box6& b)
{
    return hxBoxInt(10.0 * pzTol->pnttol, a.b, b.b) == 1;
}

// Fills the record for curve parameter t. Mode 1 projects the curve point onto the surface, with
// (u, v) as the first guess, and stores the foot. Any other mode measures to the surface point at
// the given (u, v), so the distance can then be larger than the true one.
int st_CalcPointDataFromUV2(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, double u, double v, const NW_CURVE* pzCrv,
                            double t, int iMode, IT_POINT_DATA* pz)
{
    constexpr const char* kName = "st_CalcPointDataFromUV2";
    pz->t = t;
    if (nwGtPtVc(pzTol, 0, t, pzCrv, pz->pnt, nullptr, nullptr) != 0)
        return Fail(kName, 10, "nwGtPtVc");
    if (iMode == 1) {
        double foot[3], fu = u, fv = v, d = 0.0;
        int iBnd = 0;
        // Only a positive return counts as failure. The foot is not held to the box of the march,
        // which is why the march clamps (u, v) itself.
        if (nfSfPrp1(pzSrf, pz->pnt, u, v, foot, &fu, &fv, &d, &iBnd) > 0)
            return Fail(kName, 11, "nfSfPrp1");
        pz->u = fu, pz->v = fv, pz->dist = d;
        return 0;
    }
    double s[3];
    if (nfSfVect(pzSrf, u, v, 0, s, nullptr, nullptr) != 0)
        return Fail(kName, 11, "nfSfVect");
    const double d[3] = {pz->pnt[0] - s[0], pz->pnt[1] - s[1], pz->pnt[2] - s[2]};
    pz->u = u, pz->v = v, pz->dist = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    return 0;
}

// With bReplace, stored points that coincide with the new one are removed before the insertion, so
// the new record takes their place. The march asks for this at its two ends and leaves it off for
// points found in between. Removal has to come first, or the new point would meet the old one on
// insertion.
int Put(const ZB_TOL* pzTol, NW_CURVE* pzCrv, NF_SURFACE* pzSrf, const IT_POINT_DATA& z, IT_INT_PNT_ARRAY* pzArray,
        bool bReplace, const char* acName, int iRemoveCode, int iInsertCode)
{
    IT_INT_PNT p;
    st_SetIntPntFromPointData(&p, &z);
    if (bReplace && st_RemoveCoincidentIntPointFromSortedArray(pzTol, pzCrv, pzSrf, &p, pzArray) != 0)
        return Fail(acName, iRemoveCode, "st_RemoveCoincidentIntPointFromSortedArray");
    if (st_InsertIntPointToSortedArray(pzTol, pzCrv, pzSrf, &p, pzArray) > 0)
        return Fail(acName, iInsertCode, "st_InsertIntPointToSortedArray");
    return 0;
}

// Angle turned by the control polygon of the segment along one direction.
int st_IsNbfSegFlat(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int32_t iu, int32_t iv, int* piUFlat,
                    int* piVFlat)
{
    // A flag of -1 means undecided. Order 2 is straight along its direction and is settled at
    // once; the other directions are decided from the control points, so both flags are 0 or 1 on
    // success.
    constexpr const char* kName = "st_IsNbfSegFlat";
    int nu = 0, nv = 0, ou = 0, ov = 0;
    if (ac_GetNbfNumCpt(pzSrf, 0, &nu) != 0 || ac_GetNbfNumCpt(pzSrf, 1, &nv) != 0)
        return Fail(kName, 1, "ac_GetNbfNumCpt");
    if (ac_GetNbfOrder(pzSrf, 0, &ou) != 0 || ac_GetNbfOrder(pzSrf, 1, &ov) != 0)
        return Fail(kName, 2, "ac_GetNbfOrder");
    *piUFlat = ou == 2 ? 1 : -1;
    *piVFlat = ov == 2 ? 1 : -1;
    if (*piUFlat == 1 && *piVFlat == 1)
        return 0;
    // The segment at knot index iu depends on control points iu - ou + 1 to iu. Order 4 at index 5
    // uses points 2 to 5.
    const int32_t i0 = iu - ou + 1, j0 = iv - ov + 1;
    if (i0 < 0 || iu >= nu)
        return Fail(kName, 3, "invalid index of control point (U)");
    if (j0 < 0 || iv >= nv)
        return Fail(kName, 4, "invalid index of control point (V)");
    // Sum of turning angles along a row (dir 0) or column (dir 1).
    auto turned = [&](int dir, int32_t fixed, double* pdSum, int* pnVec) {
        double prev[3] = {0, 0, 0}, last[3] = {0, 0, 0};
        bool bHavePrev = false, bHaveLast = false;
        *pdSum = 0.0, *pnVec = 0;
        const int32_t n = dir == 0 ? ou : ov;
        for (int32_t k = 0; k < n; ++k) {
            double p[3];
            const int32_t a = dir == 0 ? i0 + k : fixed, b = dir == 0 ? fixed : j0 + k;
            if (ac_GetNbfCptOrd(pzTol->undflw, pzSrf, a, b, p) != 0)
                return Fail(kName, dir == 0 ? 10 : 20, "ac_GetNbfCptOrd");
            if (bHavePrev) {
                const double d[3] = {p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]};
                double e[3];
                // A step too short to give a direction is passed over, while the last usable
                // direction is kept. Coinciding control points thus add no angle and do not break
                // the chain.
                if (hxVecUnt(pzTol->undflw, d, e) == 0) {
                    if (bHaveLast) {
                        double ang = 0.0;
                        if (hxVecRad(pzTol->undflw, last, e, &ang) != 0)
                            return Fail(kName, 12, "hxVecRad");
                        *pdSum += std::fabs(ang);
                    }
                    std::copy(e, e + 3, last);
                    bHaveLast = true;
                    ++*pnVec;
                }
            }
            std::copy(p, p + 3, prev);
            bHavePrev = true;
        }
        return 0;
    };
    if (*piUFlat == -1) {
        *piUFlat = 1;
        // Each row runs along u at a fixed v index. One row that turns too far settles the
        // direction, and the remaining rows are not looked at.
        for (int32_t j = j0; j <= iv && *piUFlat == 1; ++j) {
            double s = 0.0;
            int n = 0;
            if (const int iRc = turned(0, j, &s, &n))
                return iRc;
            // A turn needs two usable directions, and the limit is a quarter turn for the whole
            // row. Turns of 50 and 45 degrees add up to 95 and make the direction curved; 40 and
            // 45 give 85 and leave it flat.
            if (n > 1 && s > 0.5 * M_PI)
                *piUFlat = 0;
        }
    }
    if (*piVFlat == -1) {
        *piVFlat = 1;
        for (int32_t i = i0; i <= iu && *piVFlat == 1; ++i) {
            double s = 0.0;
            int n = 0;
            if (const int iRc = turned(1, i, &s, &n))
                return iRc;
            if (n > 1 && s > 0.5 * M_PI)
                *piVFlat = 0;
        }
    }
    return 0;
}

// A Bezier patch lies in the convex hull of its control points, so the box of the 16 points
// encloses the patch, though it may be larger. The inverted start values make the first point set
// both corners.
void st_CalcBezierCptBox(const double adCpt[16][3], Box6* pz)
{
    for (int c = 0; c < 3; ++c)
        pz->b[c] = 1e300, pz->b[3 + c] = -1e300;
    for (int k = 0; k < 16; ++k)
        for (int c = 0; c < 3; ++c) {
            pz->b[c] = std::min(pz->b[c], adCpt[k][c]);
            pz->b[3 + c] = std::max(pz->b[3 + c], adCpt[k][c]);
        }
}

// Searches one surface segment against one curve span. Counts of -1 in anSub are decided here and
// handed back. With ppzBoxes null the box table lasts for this call; with a pointer to null a new
// table is stored there at once, and the caller owns it even if a later step fails.
int st_IntersectSrfSegCrvSeg(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int32_t iu, int32_t iv, NW_CURVE* pzCrv,
                             double ta, double tb, const Box6& zSpan, int iFirst, int iLast,
                             IT_INT_PNT_ARRAY* pzArray, int32_t anSub[2], IT_SUB_PATCH_MMBOX** ppzBoxes)
{
    constexpr const char* kName = "st_IntersectSrfSegCrvSeg";
    const double u0 = pzSrf->uknot[iu], u1 = pzSrf->uknot[iu + 1], v0 = pzSrf->vknot[iv], v1 = pzSrf->vknot[iv + 1];
    if (anSub[0] == -1 || anSub[1] == -1) {
        int iUFlat = 0, iVFlat = 0;
        if (st_IsNbfSegFlat(pzTol, pzSrf, iu, iv, &iUFlat, &iVFlat) != 0)
            return Fail(kName, 1, "st_IsNbfSegFlat");
        const int aFlat[2] = {iUFlat, iVFlat};
        for (int d = 0; d < 2; ++d) {
            if (anSub[d] != -1)
                continue;
            int o = 0, r = 0;
            if (ac_GetNbfOrder(pzSrf, d, &o) != 0)
                return Fail(kName, 3, "ac_GetNbfOrder");
            if (ac_GetNbfRational(pzSrf, d, &r) != 0)
                return Fail(kName, 4, "ac_GetNbfRational");
            // A flat direction stays in one piece. A curved one is cut into as many parts as its
            // order, or twice as many if rational: order 4, rational and curved in u but flat in
            // v, gives 8 x 1 sub-patches.
            anSub[d] = aFlat[d] == 1 ? 1 : o * (r == 1 ? 2 : 1);
        }
    }
    const int32_t nu = anSub[0], nv = anSub[1];
    const double su = (u1 - u0) / nu, sv = (v1 - v0) / nv;
    IT_SUB_PATCH_MMBOX* pzBoxes = ppzBoxes != nullptr ? *ppzBoxes : nullptr;
    const bool bNewTable = pzBoxes == nullptr;
    std::vector<IT_SUB_PATCH_MMBOX> vLocal;
    if (bNewTable) {
        if (ppzBoxes != nullptr) {
            // Zeroed memory marks each sub-patch box as not yet computed.
            pzBoxes = static_cast<IT_SUB_PATCH_MMBOX*>(
                std::calloc(static_cast<size_t>(nu) * static_cast<size_t>(nv), sizeof(IT_SUB_PATCH_MMBOX)));
            if (pzBoxes == nullptr)
                return Fail(kName, 5, "calloc");
            *ppzBoxes = pzBoxes;
        } else {
            if (!zb::Resize(vLocal, static_cast<size_t>(nu) * static_cast<size_t>(nv)))
                return Fail(kName, 5, "calloc");
            pzBoxes = vLocal.data();
        }
    }
    // Corner records (S, Su, Sv, Suv) at the grid nodes from the polynomial patch.
    std::vector<double> vGrid;
    // The grid is built only along with a new table, when all its boxes are needed. Orders below 5
    // mean degree 3 at most, which is the degree of the net made from the corner records. In other
    // cases nfBoxSeg finds the boxes one by one.
    const bool bGrid = bNewTable && pzSrf->uord < 5 && pzSrf->vord < 5 && pzSrf->plsurf != nullptr;
    if (bGrid) {
        int32_t pu = 0, pv = 0;
        double uu = 0, vv = 0;
        // The middle of the segment is used for the lookup because a border knot is shared with
        // the neighbouring segment.
        if (nfGetIsPol(pzSrf, 0.5 * (u0 + u1), 0.5 * (v0 + v1), &pu, &pv, &uu, &vv) != 0)
            return Fail(kName, 10, "nfGetIsPol");
        if (!zb::Resize(vGrid, static_cast<size_t>(nu + 1) * static_cast<size_t>(nv + 1) * 12))
            return Fail(kName, 11, "calloc");
        for (int32_t k = 0; k <= nu; ++k)
            for (int32_t l = 0; l <= nv; ++l) {
                // Neighbouring sub-patches share nodes, so each node is evaluated once. The v
                // index runs fastest with 12 numbers per node: for 4 x 2 sub-patches there are 5 x
                // 3 nodes, and node (2, 1) starts at (2 * 3 + 1) * 12 = 84.
                double* g = &vGrid[(static_cast<size_t>(k) * (nv + 1) + l) * 12];
                double suu[3], svv[3];
                const double a = k == nu ? 1.0 : double(k) / nu, b = l == nv ? 1.0 : double(l) / nv;
                if (nfSfDiffPatch(pzSrf, pu, pv, a, b, g, g + 3, g + 6, suu, svv, g + 9) != 0)
                    return Fail(kName, 12, "nfSfDiffPatch");
            }
    }
    for (int32_t k = 0; k < nu; ++k)
        for (int32_t l = 0; l < nv; ++l) {
            IT_SUB_PATCH_MMBOX& e = pzBoxes[k * nv + l];
            // The last sub-patch ends at the segment's own knot instead of a sum of steps, so
            // rounding leaves no gap or overrun there.
            const double uv[4] = {u0 + k * su, v0 + l * sv, k == nu - 1 ? u1 : u0 + (k + 1) * su,
                                  l == nv - 1 ? v1 : v0 + (l + 1) * sv};
            Box6 zBox;
            if (e.computed != 0) {
                std::copy(e.min, e.min + 3, zBox.b);
                std::copy(e.max, e.max + 3, zBox.b + 3);
            } else {
                if (bGrid) {
                    double corner[4][12], cpt[16][3];
                    // The u index changes first, as the net builder expects. Exchanging the two
                    // middle nodes would mix up the u and v neighbours.
                    const int32_t node[4][2] = {{k, l}, {k + 1, l}, {k, l + 1}, {k + 1, l + 1}};
                    for (int c = 0; c < 4; ++c)
                        std::copy_n(&vGrid[(static_cast<size_t>(node[c][0]) * (nv + 1) + node[c][1]) * 12], 12,
                                    corner[c]);
                    if (st_CalcBicubicBezierCptFromVectors(uv, corner, cpt) != 0)
                        return Fail(kName, 20, "st_CalcBicubicBezierCptFromVectors");
                    st_CalcBezierCptBox(cpt, &zBox);
                } else if (nfBoxSeg(pzTol, iu, uv[0], uv[2], iv, uv[1], uv[3], pzSrf, zBox.b, zBox.b + 3) != 0) {
                    return Fail(kName, 21, "nfBoxSeg");
                }
                // Set only once the box is known, so an entry whose computation failed is tried
                // again later. The box depends on the surface alone and is kept even if this span
                // misses it.
                e.computed = 1;
                std::copy(zBox.b, zBox.b + 3, e.min);
                std::copy(zBox.b + 3, zBox.b + 6, e.max);
            }
            if (!Overlap(pzTol, zBox, zSpan))
                continue;
            const double c[2] = {0.5 * (uv[0] + uv[2]), 0.5 * (uv[1] + uv[3])};
            if (st_IntersectSrfCrvLocally(pzTol, pzSrf, uv, c, pzCrv, ta, tb, iFirst, iLast, 1, pzArray) != 0)
                return Fail(kName, 30, "st_IntersectSrfCrvLocally");
        }
    return 0;
}

} // namespace

// Turns Hermite data into Bezier points: the neighbour of a corner lies a third of the interval
// times the derivative away, and the inner point adds both steps and a ninth of du * dv times the
// twist. For du 0.3 and Su (2, 0, 0), the neighbour of a corner at the origin on the u0 side is
// (0.2, 0, 0).
int st_CalcBicubicBezierCptFromVectors(const double adUVBox[4], const double adCorner[4][12], double adCpt[16][3])
{
    const double du = std::max(adUVBox[2] - adUVBox[0], 0.0), dv = std::max(adUVBox[3] - adUVBox[1], 0.0);
    // Corner c: its net index, and the steps toward its u and v neighbours.
    const int aiIndex[4] = {0, 3, 12, 15};
    const double a[4] = {1, -1, 1, -1}, b[4] = {1, 1, -1, -1};
    for (int c = 0; c < 4; ++c) {
        const double* S = adCorner[c];
        const double *Su = S + 3, *Sv = S + 6, *Suv = S + 9;
        // The net index moves by 1 along u and by 4 along v. The corner at 15 has both signs
        // negative, so its neighbours are 14 and 11 and its inner point is 14 + 11 - 15 = 10. Each
        // corner fills its own four points, and none is written twice.
        const int i = aiIndex[c], iu = i + (a[c] > 0 ? 1 : -1), iv = i + (b[c] > 0 ? 4 : -4), iuv = iu + iv - i;
        for (int k = 0; k < 3; ++k) {
            const double x = a[c] * du / 3.0 * Su[k], y = b[c] * dv / 3.0 * Sv[k];
            adCpt[i][k] = S[k];
            adCpt[iu][k] = S[k] + x;
            adCpt[iv][k] = S[k] + y;
            adCpt[iuv][k] = S[k] + x + y + a[c] * b[c] * du * dv / 9.0 * Suv[k];
        }
    }
    return 0;
}

// Each round searches onward from t and then moves either to the point found or to the parameter
// reached. The foot of the curve point there seeds the next round. The box must be ordered, lower
// values first, since (u, v) is clamped to it.
int st_IntersectSrfCrvLocally(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const double adUVBox[4],
                              const double* adStart, NW_CURVE* pzCrv, double t0, double t1, int iCheckFirst,
                              int iCheckLast, int iMode, IT_INT_PNT_ARRAY* pzArray)
{
    constexpr const char* kName = "st_IntersectSrfCrvLocally";
    int32_t nBudget = 100;
    // Mode 0 allows a box over several segments, so the budget grows with the index distance,
    // counted as at least 1 per direction. Indices 3 to 5 in u and 3 to 3 in v give 100 * (2 + 1)
    // = 300.
    if (iMode == 0) {
        int32_t a0 = 0, b0 = 0, a1 = 0, b1 = 0;
        if (nfGetIs(pzTol, 0, adUVBox[0], adUVBox[1], &a0, &b0, pzSrf) != 0 ||
            nfGetIs(pzTol, 0, adUVBox[2], adUVBox[3], &a1, &b1, pzSrf) != 0)
            return Fail(kName, 2, "nfGetIs");
        nBudget = 100 * (std::max(a1 - a0, 1) + std::max(b1 - b0, 1));
    }
    double uv[2] = {0.5 * (adUVBox[0] + adUVBox[2]), 0.5 * (adUVBox[1] + adUVBox[3])};
    if (adStart != nullptr)
        uv[0] = adStart[0], uv[1] = adStart[1];
    IT_POINT_DATA z;
    if (st_CalcPointDataFromUV2(pzTol, pzSrf, uv[0], uv[1], pzCrv, t0, iMode, &z) != 0)
        return Fail(kName, 10, "st_CalcPointDataFromUV2");
    if (iCheckFirst != 0 && z.dist < pzTol->pnttol) {
        if (const int iRc = Put(pzTol, pzCrv, pzSrf, z, pzArray, true, kName, 11, 12))
            return iRc;
    }
    uv[0] = z.u, uv[1] = z.v;
    double t = t0;
    // If t0 and t1 are within undflw the loop is skipped, and z still holds the start point for
    // the last test.
    while (t1 > t + pzTol->undflw) {
        // A foot outside the sub-patch is pulled back to its border before the search, which gets
        // the same box. For u from 0.2 to 0.4, a foot at 0.45 starts the search at 0.4.
        uv[0] = std::min(std::max(uv[0], adUVBox[0]), adUVBox[2]);
        uv[1] = std::min(std::max(uv[1], adUVBox[1]), adUVBox[3]);
        double dReached = t, fuv[2], fs[3], ft = 0, fq[3];
        int32_t iFound = 0;
        if (itFindNbfNbcNextPoint(pzTol, pzTol->pnttol, pzSrf, uv, adUVBox, pzCrv, t, t1, nBudget, &dReached,
                                  &iFound, fuv, fs, &ft, fq) > 0)
            return Fail(kName, 30, "itFindNbfNbcNextPoint");
        // Snapping to t1 makes the march end exactly on the span's end instead of a rounding error
        // short of it.
        if (std::fabs(dReached - t1) <= pzTol->undflw)
            dReached = t1;
        // Without progress beyond undflw the loop would never end, so this is reported as a
        // failure.
        if (dReached <= t + pzTol->undflw)
            return Fail(kName, 31, "possibly infinte loop");
        if (iFound != 0) {
            // The point found is projected afresh, and the distance measured here decides whether
            // it is stored.
            if (st_CalcPointDataFromUV2(pzTol, pzSrf, fuv[0], fuv[1], pzCrv, ft, 1, &z) != 0)
                return Fail(kName, 35, "st_CalcPointDataFromUV");
            if (z.dist < pzTol->pnttol) {
                if (const int iRc = Put(pzTol, pzCrv, pzSrf, z, pzArray, false, kName, 36, 36))
                    return iRc;
            }
            // Go on from the point found, unless that would not move on.
            if (ft > t + pzTol->undflw) {
                // The parameter reached is dropped in favour of ft, so that a further point
                // between the two is not passed over.
                t = ft, uv[0] = z.u, uv[1] = z.v;
                continue;
            }
        }
        if (st_CalcPointDataFromUV2(pzTol, pzSrf, uv[0], uv[1], pzCrv, dReached, 1, &z) != 0)
            return Fail(kName, 32, "st_CalcPointDataFromUV");
        t = dReached, uv[0] = z.u, uv[1] = z.v;
    }
    if (iCheckLast != 0 && z.dist < pzTol->pnttol) {
        // The march may stop up to undflw before t1. The record is then taken again at t1 itself
        // and has to pass the distance test once more.
        if (z.t < t1) {
            if (st_CalcPointDataFromUV2(pzTol, pzSrf, uv[0], uv[1], pzCrv, t1, iMode, &z) != 0)
                return Fail(kName, 40, "st_CalcPointDataFromUV2");
        }
        if (z.dist < pzTol->pnttol) {
            if (const int iRc = Put(pzTol, pzCrv, pzSrf, z, pzArray, true, kName, 41, 42))
                return iRc;
        }
    }
    return 0;
}

// A cache without entries gets them here and keeps them on success. On failure, entries made by
// this call are freed, while those from earlier calls stay. The caller has to pass a cache that
// belongs to this surface.
int st_IntersectSrfCrvWithoutPole(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, NW_CURVE* pzCrv, int32_t nMax,
                                  IT_INT_PNT_ARRAY* pzArray, IT_SURF_ALL_SEG_MMBOX* pzCache)
{
    // The whole surface is searched even under a maximum: skipping segments
    // once enough points are stored could drop the points of lowest
    // parameter, which are the ones the caller keeps.
    (void)nMax;
    constexpr const char* kName = "st_IntersectSrfCrvWithoutPole";
    if (pzTol == nullptr || pzSrf == nullptr || pzCrv == nullptr || pzArray == nullptr)
        return Fail(kName, 1, "NULL input");
    // Spans are control points less order plus one, zero-length ones included: 6 points of order 4
    // give 3.
    const int32_t nu = pzSrf->ucpnt - pzSrf->uord + 1, nv = pzSrf->vcpnt - pzSrf->vord + 1;
    const int32_t nc = pzCrv->ncpnt - pzCrv->mord + 1;
    // A count of 0 means the cache has not been filled yet. Other counts must match, because
    // entries are indexed with nv as the row length.
    if (pzCache != nullptr && pzCache->useg > 0 && pzCache->useg != nu)
        return Fail(kName, 2, "given number of segment is wrong");
    if (pzCache != nullptr && pzCache->vseg > 0 && pzCache->vseg != nv)
        return Fail(kName, 3, "given number of segment is wrong");
    Box6 zCurve;
    if (nwBoxNbs(pzTol, pzCrv, zCurve.b, zCurve.b + 3) != 0)
        return Fail(kName, 3, "nwBoxNbs");
    bool bNewEntries = false;
    if (pzCache != nullptr && pzCache->entries == nullptr) {
        auto* p = static_cast<IT_SEG_MMBOX_ENTRY*>(
            std::calloc(static_cast<size_t>(nu) * static_cast<size_t>(nv), sizeof(IT_SEG_MMBOX_ENTRY)));
        if (p == nullptr)
            return Fail(kName, 4, "calloc");
        // The counts must start at -1, not at the zero from calloc: zero would pass for a known
        // count and be used as a divisor.
        for (int32_t k = 0; k < nu * nv; ++k)
            p[k].nsub[0] = p[k].nsub[1] = -1;
        pzCache->entries = p;
        bNewEntries = true;
    }
    auto fail = [&](int iCode, const char* acComment) {
        if (bNewEntries) {
            for (int32_t k = 0; k < nu * nv; ++k)
                std::free(pzCache->entries[k].boxes);
            std::free(pzCache->entries);
            pzCache->entries = nullptr;
        }
        return Fail(kName, iCode, acComment);
    };
    for (int32_t i = 0; i < nc; ++i) {
        const int32_t l = pzCrv->mord - 1 + i;
        const double ta = pzCrv->knot[l], tb = pzCrv->knot[l + 1];
        if (tb < ta + pzTol->undflw)
            continue;
        // Only the span with index 0 tests its start, and only the last one its end. At an inner
        // knot neither flag is set, so a point there is stored only if a search reports it.
        const int iFirst = i == 0 ? 1 : 0, iLast = i == nc - 1 ? 1 : 0;
        Box6 zSpan;
        bool bSpanBox = false;
        for (int32_t a = 0; a < nu; ++a) {
            for (int32_t b = 0; b < nv; ++b) {
                const int32_t iu = pzSrf->uord - 1 + a, iv = pzSrf->vord - 1 + b;
                int32_t fu = 0, fv = 0;
                if (nfCkParPch(pzTol, pzSrf, iu, iv, &fu, &fv) != 0)
                    return fail(10, "nfCkParPch");
                // A skipped segment keeps null boxes and counts of -1 in a new cache, so code that
                // walks the entries has to allow for both.
                if (fu != 0 || fv != 0)
                    continue;
                Box6 zSeg;
                if (nfSfGetMMB(pzSrf, iu, iv, zSeg.b, zSeg.b + 3) != 0)
                    return fail(20, "nfSfGetMMB");
                // The span's box is made only when a segment first meets the box of the whole
                // curve. From then on, segments are compared with the tighter span box alone.
                if (!bSpanBox) {
                    if (!Overlap(pzTol, zSeg, zCurve))
                        continue;
                    if (nwBoxSegMinMax(pzTol, l, ta, tb, pzCrv, zSpan.b, zSpan.b + 3) != 0)
                        return fail(21, "nwBoxSeg");
                    bSpanBox = true;
                }
                if (!Overlap(pzTol, zSeg, zSpan))
                    continue;
                int32_t anSub[2] = {-1, -1};
                IT_SUB_PATCH_MMBOX** ppzBoxes = nullptr;
                IT_SEG_MMBOX_ENTRY* pzEntry = pzCache != nullptr ? &pzCache->entries[a * nv + b] : nullptr;
                if (pzEntry != nullptr) {
                    anSub[0] = pzEntry->nsub[0], anSub[1] = pzEntry->nsub[1];
                    ppzBoxes = &pzEntry->boxes;
                }
                const int iRc = st_IntersectSrfSegCrvSeg(pzTol, pzSrf, iu, iv, pzCrv, ta, tb, zSpan, iFirst, iLast,
                                                         pzArray, anSub, ppzBoxes);
                // Stored even after a failure, because the table may already have been allocated
                // with these counts and cannot be indexed without them.
                if (pzEntry != nullptr)
                    pzEntry->nsub[0] = anSub[0], pzEntry->nsub[1] = anSub[1];
                if (iRc != 0)
                    return fail(22, "st_IntersectSrfSegCrvSeg");
            }
        }
    }
    if (pzCache != nullptr)
        pzCache->useg = nu, pzCache->vseg = nv;
    return 0;
}
