/*
 * Decides whether a surface has a point where its two first derivatives are parallel or
 * anti-parallel, and hands back the first such point it meets. The stored surface type, and then
 * cones around the control-net edges, can settle the question without a search. Failing that,
 * patch corners, net cells and patch edges are searched in that order, each step ending the check
 * once it has a hit. A hit appends one (u, v, degrees) triple to a shared vector and raises a
 * found flag; the two must stay in step, because the copy step compares them before it fills the
 * outputs.
 */
#include "vuq_geometry/check/surface_patch/gm_CheckSurfaceZeroNormal.h"

#include "vuq_geometry/check/surface_patch/st_PatchNet.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/nwGetRangeOfVector.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using patchnet::Cpt;
using patchnet::Sub;
using Triples = std::vector<double>;

bool st_IsZeroAngle(double a, double dAngle)
{
    return a < dAngle || a > M_PI - dAngle;
}

// The derivatives at (u, v): true with the angle between them when both
// could be formed; an evaluation or angle failure is dropped.
bool st_DerivativeAngle(const double adTol[3], NF_SURFACE* pzSurface, double u, double v, double* pdAngle)
{
    double adP[3], adSu[3], adSv[3];
    if (ax_sfvect(adTol, 1, u, v, pzSurface, adP, adSu, adSv) != 0) {
        // The failure is tolerated here, so its entry is cleared from the error stack rather than
        // left for a caller to find.
        erClear();
        return false;
    }
    if (hxVecRad(adTol[1], adSu, adSv, pdAngle) != 0) {
        erClear();
        return false;
    }
    return true;
}

// Appends a triple but does not touch the found flag; a caller that gets true must set it, or
// st_CopyOut rejects the result.
bool st_RecordIfZero(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, double u, double v,
                     Triples* pvTriples)
{
    double a = 0.0;
    if (!st_DerivativeAngle(adTol, pzSurface, u, v, &a) || !st_IsZeroAngle(a, dAngle))
        return false;
    // Angles stay in radians up to this point and are stored in degrees, so 0.01 rad is reported
    // as about 0.573.
    pvTriples->insert(pvTriples->end(), {u, v, a * 180.0 / M_PI});
    return true;
}

// Types 1 to 5 and 8 need no search. Every other value, 0 included, goes on to the control-net
// test.
int st_CheckSurfaceZeroNormalByAnalytic(const NF_SURFACE* pzSurface, int* pbNeedsCheck)
{
    const char* const acName = "st_CheckSurfaceZeroNormalByAnalytic";
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 2, "ac_GetNbfType");
    *pbNeedsCheck = (iType >= 1 && iType <= 5) || iType == 8 ? 0 : 1;
    return 0;
}

// The largest angle between the axis and a difference of neighbouring
// control points in the direction: the cone function reports the edge
// nearest to its axis, which is not a cone that holds them all.
double st_HoldingHalfAngle(const NF_SURFACE* pzSurface, int iDir, const double adAxis[3], double dZero)
{
    // The net is walked along iDir, once for each line of control points across it; k and r swap
    // places in the Cpt calls below for the v direction.
    const int nAlong = iDir == 0 ? pzSurface->ucpnt : pzSurface->vcpnt;
    const int nRows = iDir == 0 ? pzSurface->vcpnt : pzSurface->ucpnt;
    double dHalf = 0.0;
    for (int r = 0; r < nRows; ++r)
        for (int k = 1; k < nAlong; ++k) {
            // An unreadable control point yields a half angle of pi, which makes the cone test
            // undecided and so leads to the search instead of a false all-clear.
            double adP[3], adQ[3], adE[3];
            if (!Cpt(pzSurface, iDir == 0 ? k - 1 : r, iDir == 0 ? r : k - 1, adP) ||
                !Cpt(pzSurface, iDir == 0 ? k : r, iDir == 0 ? r : k, adQ))
                return M_PI;
            Sub(adQ, adP, adE);
            // Only the edge length is divided out below, so adAxis has to be a unit vector. Edges
            // shorter than dZero have no usable direction and are left out.
            const double dLen = patchnet::Len(adE);
            if (dLen < dZero)
                continue;
            // Rounding can push the cosine slightly past 1, where acos gives NaN; the clamp
            // prevents that.
            dHalf = std::max(dHalf, std::acos(std::clamp(patchnet::Dot(adE, adAxis) / dLen, -1.0, 1.0)));
        }
    return dHalf;
}

// Clears *pbNeedsCheck only when the cones around the u edges and the v edges stay apart. The flag
// starts at 1, so each early return of 0 means undecided, and the search follows.
int st_CheckSurfaceZeroNormalByCpt(const double adTol[3], double dAngle, const NF_SURFACE* pzSurface,
                                   int* pbNeedsCheck)
{
    const char* const acName = "st_CheckSurfaceZeroNormalByCpt";
    const ZB_TOL zTol = patchnet::Tol(adTol);
    double adAxis[2][3], adHalf[2];
    *pbNeedsCheck = 1;
    for (int iDir = 0; iDir < 2; ++iDir) {
        const int iRc = nfGetRangeOfUvVector(&zTol, 0.0, 0, iDir, pzSurface, nullptr, &adHalf[iDir], adAxis[iDir]);
        // A negative code is taken as no cone available, which is not an error; a positive one is
        // a real failure.
        if (iRc < 0) {
            erClear();
            return 0;
        }
        if (iRc > 0)
            return ax_Fail(acName, 2, "nfGetRangeOfUvVector");
        // The wider of the two angles is kept, so the cone is never narrower than the edges
        // measured against its axis.
        adHalf[iDir] = std::max(adHalf[iDir], st_HoldingHalfAngle(pzSurface, iDir, adAxis[iDir], adTol[1]));
    }
    double dTheta = 0.0;
    if (hxVecRad(adTol[1], adAxis[0], adAxis[1], &dTheta) != 0) {
        erClear();
        return 0;
    }
    // The closest that two directions from the cones can come is the axis angle less both half
    // angles, and likewise measured from pi. Half angles of 10 and 15 degrees with a tolerance of
    // 1 give 26: axes 90 degrees apart settle it, axes 20 degrees apart do not.
    const double s = adHalf[0] + adHalf[1] + dAngle;
    *pbNeedsCheck = s > dTheta || s > M_PI - dTheta ? 1 : 0;
    return 0;
}

// Control-net edge vectors at (column, row); the last column or row looks back.
int st_GetUvVectorsAtPatchCorner(const double adTol[3], const NF_SURFACE* pzSurface, int iColumn, int iRow,
                                 int nColumn, int nRow, double adU[3], int* pbUZero, double adV[3], int* pbVZero)
{
    const char* const acName = "st_GetUvVectorsAtPatchCorner";
    double adP[3], adQ[3];
    if (!Cpt(pzSurface, iColumn, iRow, adP))
        return ax_Fail(acName, 2, "ac_GetNbfCptOrd");
    // Looking back at the end needs at least two columns and two rows, otherwise the index would
    // drop to -1.
    const bool bLastU = iColumn == nColumn - 1, bLastV = iRow == nRow - 1;
    if (!Cpt(pzSurface, bLastU ? iColumn - 1 : iColumn + 1, iRow, adQ))
        return ax_Fail(acName, 3, "ac_GetNbfCptOrd");
    // The operands swap at the last column so that the vector still points towards rising u.
    // Without the swap its sign would flip, and with it the reported angle and the direction of a
    // normal built from it.
    bLastU ? Sub(adP, adQ, adU) : Sub(adQ, adP, adU);
    if (!Cpt(pzSurface, iColumn, bLastV ? iRow - 1 : iRow + 1, adQ))
        return ax_Fail(acName, 4, "ac_GetNbfCptOrd");
    bLastV ? Sub(adP, adQ, adV) : Sub(adQ, adP, adV);
    *pbUZero = patchnet::Len(adU) < adTol[1] ? 1 : 0;
    *pbVZero = patchnet::Len(adV) < adTol[1] ? 1 : 0;
    return 0;
}

// Expects a surface in Bezier form, where patch corners are control points and the net edges
// leaving them run along the derivatives. The angle therefore comes from the net, with no surface
// evaluation.
int st_FindZeroNormalAtPatchCorner(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, int* pbFound,
                                   Triples* pvTriples)
{
    const char* const acName = "st_FindZeroNormalAtPatchCorner";
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0)
        return ax_Fail(acName, 2, "nfGetInt");
    // The pole results are read as bit masks: 1 for the low boundary and 2 for the high one, so 3
    // means both are collapsed.
    int iUPole = 0, iVPole = 0;
    if (const int iRc = gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole))
        return ax_Fail(acName, iRc, "gm_CheckNbfPole");
    // Number of Bezier segments per direction. Order 4 with 7 columns gives 6 / 3 = 2 segments,
    // with corners at columns 0, 3 and 6.
    const int su = (nu - 1) / (ku - 1), sv = (nv - 1) / (kv - 1);
    for (int i = 0; i <= su; ++i)
        for (int j = 0; j <= sv; ++j) {
            // Corners on a collapsed boundary have no normal of their own.
            if ((i == 0 && (iUPole & 1)) || (i == su && (iUPole & 2)) || (j == 0 && (iVPole & 1)) ||
                (j == sv && (iVPole & 2)))
                continue;
            double adU[3], adV[3];
            int bUZero = 0, bVZero = 0;
            if (const int iRc = st_GetUvVectorsAtPatchCorner(adTol, pzSurface, i * (ku - 1), j * (kv - 1), nu, nv,
                                                             adU, &bUZero, adV, &bVZero))
                return ax_Fail(acName, iRc, "st_GetUvVectorsAtPatchCorner");
            // A vanishing edge has no direction to compare, so the corner is passed over and left
            // to the later searches.
            if (bUZero || bVZero)
                continue;
            double a = 0.0;
            if (hxVecRad(adTol[1], adU, adV, &a) != 0) {
                erClear();
                continue;
            }
            if (!st_IsZeroAngle(a, dAngle))
                continue;
            // In Bezier form the knot of corner i sits at (i + 1) * (order - 1). For order 4 and
            // knots 0 0 0 0 .5 .5 .5 1 1 1 1, corners 0, 1 and 2 read indices 3, 6 and 9, that is
            // 0, 0.5 and 1.
            const double u = pzSurface->uknot[(i + 1) * (ku - 1)], v = pzSurface->vknot[(j + 1) * (kv - 1)];
            pvTriples->insert(pvTriples->end(), {u, v, a * 180.0 / M_PI});
            *pbFound = 1;
            return 0;
        }
    return 0;
}

// Samples along the diagonal of the box, then the neighbourhoods of the
// samples where the derivative angle is smallest and largest.
void st_FindZeroNormalRecursive(const double adTol[3], double dAngle, int iDepth, NF_SURFACE* pzSurface,
                                const double adBox[4], int* pbFound, Triples* pvTriples)
{
    // The smallest angle leads towards a parallel pair and the largest towards an anti-parallel
    // one, so both are followed. An index of -1 means that no sample could be evaluated.
    int iMin = -1, iMax = -1;
    double dMin = 0.0, dMax = 0.0;
    auto At = [&](int i, double* pu, double* pv) {
        *pu = adBox[0] + i * (adBox[2] - adBox[0]) / 10.0;
        *pv = adBox[1] + i * (adBox[3] - adBox[1]) / 10.0;
    };
    // The ends of the diagonal, steps 0 and 10, are not sampled.
    for (int i = 1; i <= 9; ++i) {
        double u, v, a = 0.0;
        At(i, &u, &v);
        if (!st_DerivativeAngle(adTol, pzSurface, u, v, &a))
            continue;
        if (st_IsZeroAngle(a, dAngle)) {
            pvTriples->insert(pvTriples->end(), {u, v, a * 180.0 / M_PI});
            *pbFound = 1;
            return;
        }
        if (iMin < 0 || a < dMin) {
            iMin = i;
            dMin = a;
        }
        if (iMax < 0 || a > dMax) {
            iMax = i;
            dMax = a;
        }
    }
    // Depths 0, 1 and 2 are sampled, which bounds the work at 9 + 18 + 36 = 63 evaluations.
    if (iDepth >= 2)
        return;
    for (int iAt : {iMin, iMax}) {
        if (iAt < 0 || *pbFound)
            continue;
        // The new box reaches one step to either side, a fifth of the old one. On a diagonal from
        // 0 to 1 with the extreme at step 3 it spans 0.2 to 0.4, sampled every 0.02. Since iAt
        // lies in 1 to 9, it cannot leave the parent box.
        double adSub[4];
        At(iAt - 1, &adSub[0], &adSub[1]);
        At(iAt + 1, &adSub[2], &adSub[3]);
        st_FindZeroNormalRecursive(adTol, dAngle, iDepth + 1, pzSurface, adSub, pbFound, pvTriples);
    }
}

// Uses the angle between net edges as a cheap filter and evaluates the surface only near
// suspicious cells. The cells are c0 to c1 - 1 by r0 to r1 - 1, so the neighbours at c + 1 and r +
// 1 stay within the block's control points.
int st_FindZeroNormalFor1PatchRoughly(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, int c0, int c1,
                                      int r0, int r1, int* pbFound, Triples* pvTriples)
{
    const char* const acName = "st_FindZeroNormalFor1PatchRoughly";
    for (int c = c0; c < c1; ++c)
        for (int r = r0; r < r1; ++r) {
            double adP[3], adQ[3], adR[3], adU[3], adV[3];
            if (!Cpt(pzSurface, c, r, adP) || !Cpt(pzSurface, c + 1, r, adQ) || !Cpt(pzSurface, c, r + 1, adR))
                return ax_Fail(acName, 2, "ac_GetNbfCptOrd");
            Sub(adQ, adP, adU);
            Sub(adR, adP, adV);
            double a = 0.0;
            if (hxVecRad(adTol[1], adU, adV, &a) != 0) {
                erClear();
                continue;
            }
            // The net only approximates the derivatives, hence the fivefold margin. At 1 degree,
            // cells between 5 and 175 degrees are skipped; from 18 degrees up the interval is
            // empty and no cell is skipped here.
            if (a > 5.0 * dAngle && a < M_PI - 5.0 * dAngle)
                continue;
            const int32_t aiAt[2] = {c, r};
            double adG[2];
            // The Greville point is the parameter pair associated with a control point, so the
            // evaluation happens close to the suspicious part of the net.
            if (nfGetGreville(pzSurface, aiAt, adG) != 0)
                return ax_Fail(acName, 3, "nfGetGreville");
            if (st_RecordIfZero(adTol, dAngle, pzSurface, adG[0], adG[1], pvTriples)) {
                *pbFound = 1;
                return 0;
            }
            // Next come the points halfway to the four neighbours. Indices below zero are skipped;
            // the preceding column or row may belong to the neighbouring block.
            const int aiNext[4][2] = {{c + 1, r}, {c, r + 1}, {c - 1, r}, {c, r - 1}};
            for (const auto& aiN : aiNext) {
                if (aiN[0] < 0 || aiN[1] < 0)
                    continue;
                const int32_t aiN32[2] = {aiN[0], aiN[1]};
                double adH[2];
                if (nfGetGreville(pzSurface, aiN32, adH) != 0)
                    return ax_Fail(acName, 3, "nfGetGreville");
                if (st_RecordIfZero(adTol, dAngle, pzSurface, 0.5 * (adG[0] + adH[0]), 0.5 * (adG[1] + adH[1]),
                                    pvTriples)) {
                    *pbFound = 1;
                    return 0;
                }
            }
        }
    return 0;
}

// Tries the net cells first, then the four edges of the block, and leaves at the first hit. Both
// steps report through pbFound; the return value is for failures alone.
int st_CheckSurfaceZeroNormalFor1Patch(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, int c0, int c1,
                                       int r0, int r1, int ku, int kv, int nColumn, int nRow, int* pbFound,
                                       Triples* pvTriples)
{
    const char* const acName = "st_CheckSurfaceZeroNormalFor1Patch";
    if (st_FindZeroNormalFor1PatchRoughly(adTol, dAngle, pzSurface, c0, c1, r0, r1, pbFound, pvTriples) != 0)
        return ax_Fail(acName, 2, "st_FindZeroNormalFor1PatchRoughly");
    if (*pbFound)
        return 0;
    const double* adKu = pzSurface->uknot;
    const double* adKv = pzSurface->vknot;
    // An edge along which the control-net normal turns over is searched.
    auto Edge = [&](int ca, int ra, int cb, int rb) -> int {
        // Returns 0 both for an edge that needs no search and for one that was searched, so the
        // caller has to look at *pbFound after each call.
        double adN[2][3];
        const int aiC[2] = {ca, cb}, aiR[2] = {ra, rb};
        for (int e = 0; e < 2; ++e) {
            double adU[3], adV[3];
            int bUZero = 0, bVZero = 0;
            if (st_GetUvVectorsAtPatchCorner(adTol, pzSurface, aiC[e], aiR[e], nColumn, nRow, adU, &bUZero, adV,
                                             &bVZero) != 0)
                return 3;
            // Without both vectors there is no normal at this end to compare, and the edge is not
            // searched.
            if (bUZero || bVZero)
                return 0;
            patchnet::Cross(adU, adV, adN[e]);
        }
        // Normals on the same side are taken as no turnover; a product of exactly zero still leads
        // to a search.
        if (patchnet::Dot(adN[0], adN[1]) > 0.0)
            return 0;
        const double adBox[4] = {adKu[ku - 1 + ca], adKv[kv - 1 + ra], adKu[ku - 1 + cb], adKv[kv - 1 + rb]};
        // One parameter is equal at both ends of the edge, so the diagonal of this box runs along
        // the edge itself.
        st_FindZeroNormalRecursive(adTol, dAngle, 0, pzSurface, adBox, pbFound, pvTriples);
        return 0;
    };
    for (int r : {r0, r1}) {
        if (const int iRc = Edge(c0, r, c1, r))
            return ax_Fail(acName, iRc, "st_GetUvVectorsAtPatchCorner");
        if (*pbFound)
            return 0;
    }
    for (int c : {c0, c1}) {
        if (const int iRc = Edge(c, r0, c, r1))
            return ax_Fail(acName, iRc, "st_GetUvVectorsAtPatchCorner");
        if (*pbFound)
            return 0;
    }
    return 0;
}

// The three codes come from the caller so that a failure tells which search stage it followed: 22
// to 24 after the corners, 33 to 35 after the blocks.
int st_CopyOut(const char* acName, const Triples& vTriples, int nFound, int iCountCode, int iUvCode,
               int iAngleCode, int* pnCount, double** ppdUvs, double** ppdAngles)
{
    // Catches a triple appended without its flag, or a flag without its triple, before the sizes
    // are used.
    if (static_cast<int>(vTriples.size()) != 3 * nFound)
        return ax_Fail(acName, iCountCode, "internal error");
    if (nFound == 0)
        return 0;
    double* adUv = nullptr;
    double* adAngle = nullptr;
    if (ppdUvs != nullptr && ax_calloc(2 * nFound, sizeof(double), reinterpret_cast<void**>(&adUv)) != 0)
        return ax_Fail(acName, iUvCode, "ax_calloc");
    if (ppdAngles != nullptr && ax_calloc(nFound, sizeof(double), reinterpret_cast<void**>(&adAngle)) != 0) {
        // If the second allocation fails, the first array is released here, since the caller has
        // not received it yet.
        ax_free(reinterpret_cast<void**>(&adUv));
        return ax_Fail(acName, iAngleCode, "ax_calloc");
    }
    for (int i = 0; i < nFound; ++i) {
        if (adUv != nullptr) {
            adUv[2 * i] = vTriples[3 * i];
            adUv[2 * i + 1] = vTriples[3 * i + 1];
        }
        if (adAngle != nullptr)
            adAngle[i] = vTriples[3 * i + 2];
    }
    // Outputs are handed over only after both allocations have succeeded, so a failed call leaves
    // them null and the count at 0.
    if (ppdUvs != nullptr)
        *ppdUvs = adUv;
    if (ppdAngles != nullptr)
        *ppdAngles = adAngle;
    *pnCount = nFound;
    return 0;
}

} // namespace

int gm_CheckSurfaceZeroNormal(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, int* pnCount,
                              double** ppdUvs, double** ppdAngles)
{
    const char* const acName = "gm_CheckSurfaceZeroNormal";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Outputs are reset before the null test, so a caller who gets code 1 still finds nulls
        // and a zero count in whatever it did pass.
        if (ppdUvs != nullptr)
            *ppdUvs = nullptr;
        if (ppdAngles != nullptr)
            *ppdAngles = nullptr;
        if (pnCount != nullptr)
            *pnCount = 0;
        if (adTol == nullptr || pzSurface == nullptr || pnCount == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        const double dAngle = dAngleDeg * M_PI / 180.0;
        int bNeeds = 0;
        if (st_CheckSurfaceZeroNormalByAnalytic(pzSurface, &bNeeds) != 0)
            return ax_Fail(acName, 1, "st_CheckSurfaceZeroNormalByAnalytic");
        if (!bNeeds)
            return 0;
        if (st_CheckSurfaceZeroNormalByCpt(adTol, dAngle, pzSurface, &bNeeds) != 0)
            return ax_Fail(acName, 2, "st_CheckSurfaceZeroNormalByCpt");
        if (!bNeeds)
            return 0;

        const ZB_TOL zTol = patchnet::Tol(adTol);
        na::SurfaceHolder zBezierU, zBezier, zMore;
        // The conversion runs in two steps, the v pass taking the result of the u pass, so their
        // order and the two holders belong together.
        if (nfMdfKnt(&zTol, 0, pzSurface, zBezierU.Out()) != 0)
            return ax_Fail(acName, 11, "nfMdfKnt");
        if (nfMdfKnt(&zTol, 1, zBezierU.Get(), zBezier.Out()) != 0)
            return ax_Fail(acName, 12, "nfMdfKnt");
        // A negative code is not fatal: the error stack is cleared and the plain Bezier surface is
        // searched instead of the refined one.
        const int iMore = gm_IncreaseControlPointsOfSurface(adTol, zBezier.Get(), zMore.Out());
        if (iMore > 0)
            return ax_Fail(acName, 13, "gm_IncreaseControlPointsOfSurface");
        if (iMore < 0)
            erClear();
        NF_SURFACE* pzRefined = iMore == 0 ? zMore.Get() : zBezier.Get();

        Triples vTriples;
        int bFound = 0;
        if (st_FindZeroNormalAtPatchCorner(adTol, dAngle, pzRefined, &bFound, &vTriples) != 0)
            return ax_Fail(acName, 21, "st_FindZeroNormalAtPatchCorner");
        if (bFound)
            return st_CopyOut(acName, vTriples, 1, 22, 23, 24, pnCount, ppdUvs, ppdAngles);

        int32_t ku = 0, kv = 0, nu = 0, nv = 0;
        if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0)
            return ax_Fail(acName, 31, "nfGetInt");
        const int nBu = (nu - 1) / (ku - 1), nBv = (nv - 1) / (kv - 1);
        for (int bu = 0; bu < nBu && !bFound; ++bu)
            for (int bv = 0; bv < nBv && !bFound; ++bv) {
                const int c0 = bu * (ku - 1), r0 = bv * (kv - 1);
                if (st_CheckSurfaceZeroNormalFor1Patch(adTol, dAngle, pzSurface, c0, c0 + ku - 1, r0, r0 + kv - 1,
                                                       ku, kv, nu, nv, &bFound, &vTriples) != 0)
                    return ax_Fail(acName, 32, "st_CheckSurfaceZeroNormalFor1Patch");
            }
        // The flag doubles as the count. When it is 0 the copy step returns 0 at once and the
        // outputs keep their nulls.
        return st_CopyOut(acName, vTriples, bFound, 33, 34, 35, pnCount, ppdUvs, ppdAngles);
    });
}
