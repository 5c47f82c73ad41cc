/*
 * Decides whether one loop, a pair of loops or a single closed edge is so thin that its sides lie
 * within a width x of each other, and reports which elements pair up. A loop first goes through
 * ax_CheckCuspVertex, which looks for its two sharpest turns; these split it into two sides.
 * st_CheckSides pairs the sides, then tests the leftover elements and the distance within the
 * pairs. Two loops skip the cusp search, as each loop is a side already. Pair and rest arrays
 * reach the caller after the whole test has passed. The mode number settles throughout which curve
 * stands for an element.
 */
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/uv3d/ax_CheckShortUv3d.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using P3 = std::array<double, 3>;
// Start value for the two smallest angles. st_CalcAngleBetweenEdges yields 0 to pi, so the first
// measured junction is below it.
constexpr double TWO_PI = 2.0 * M_PI;
// Bounds the pair list when no junction stands out: 10 candidates already give 10 + 10 + 45 = 65
// pairs, each of which may cost a full side test.
constexpr int MAX_CANDIDATES = 10;

// Whether the mode measures the UV curve's 3D image: always in mode 1, in
// mode 2 when its geometry origin is known to be 1 or 2.
bool st_UsesImage(int iMode, AX_ELEMENT* pzUvc)
{
    // A failed origin query, or an origin that is not known, counts as no image, which in mode 2
    // sends st_Curve on to the edge's curve.
    int bExist = 0, iOrigin = -1;
    return pzUvc != nullptr &&
           (iMode == 1 || (iMode == 2 && ax_GetUvcGeometryOrigin(pzUvc, &bExist, &iOrigin) == 0 && bExist != 0 &&
                           (iOrigin == 1 || iOrigin == 2)));
}

// The mode's curve of element i (borrowed), null when it has none.
NW_CURVE* st_Curve(int iMode, AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc)
{
    NW_CURVE* pz = nullptr;
    // Mode 3 has no fallback: without a 2D curve the element has no curve at all, since an edge's
    // 3D curve would be measured in other units.
    if (iMode == 3) {
        int iStatus = 0;
        if (pzUvc != nullptr && ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz) == 0)
            return pz;
        return nullptr;
    }
    if (iMode == 1 || iMode == 2) {
        if (st_UsesImage(iMode, pzUvc) && ax_PrepareAndGetUV3DPtr(pzUvc, &pz) == 0 && pz != nullptr)
            return pz;
        // Mode 1 stops here, while mode 2 goes on to the edge. The image attempt may have left
        // something in pz, but the edge branch either overwrites it or returns null.
        if (iMode == 1)
            return nullptr;
        // Callers in the UV modes may pass no edge, so it is looked up from the UV curve. A failed
        // lookup leaves pzEdge null, and the next test catches that.
        if (pzEdge == nullptr && pzUvc != nullptr)
            ax_GetUvcEdge(pzUvc, &pzEdge);
    }
    AX_ELEMENT* pzCurve = nullptr;
    if (pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_GetCurveGeometryPtr(pzCurve, &pz) != 0)
        return nullptr;
    return pz;
}

// The valid range of a B-spline of order k with n control points runs from knot[k-1] to knot[n].
// With order 4 and 6 control points, that is knot[3] to knot[6] out of 10 knots.
double st_Start(const NW_CURVE* pz) { return pz->knot[pz->mord - 1]; }
double st_End(const NW_CURVE* pz) { return pz->knot[pz->ncpnt]; }

// Gives the length over the whole valid knot range. *pd is 0 when the curve is missing, so callers
// must look at the return code to tell a missing curve from one of zero length.
int st_GetCurveLength(const double adTol[3], int iMode, NW_CURVE* pz, double* pd)
{
    *pd = 0.0;
    if (pz == nullptr || pz->knot == nullptr)
        return 1;
    // The 2D curve is measured through its pass points, the 3D curves by the NURBS length routine.
    // adTol feeds both, in the same order.
    if (iMode == 3)
        return ax_CalculateCurveLengthByPassPoints(adTol, pz, pd);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwLenNbs(&zTol, st_Start(pz), st_End(pz), pz, pd);
}

// Short under the mode's test at dTol: the edge's curve in modes 0 and 1,
// the 2D length in mode 3, the 3D image in mode 2 where the origin asks for
// it. The image test drops the UV-3D curve again when switch 197 is set, so
// no curve of the mode may be held across this call.
int st_CheckShortCurve(const double adTol[3], int iMode, double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc,
                       int* pbShort)
{
    *pbShort = 0;
    if (iMode == 0)
        return ax_CheckShortCurve2(dTol, pzEdge, 0, pbShort);
    // A missing 2D curve makes the length call return nonzero. This is passed on as a failure and
    // the element is not reported as short.
    if (iMode == 3) {
        double d = 0.0;
        const int iRc = st_GetCurveLength(adTol, 3, st_Curve(3, pzEdge, pzUvc), &d);
        *pbShort = iRc == 0 && d < dTol ? 1 : 0;
        return iRc;
    }
    // When the image test itself fails, control falls through to the edge's curve instead of
    // giving up.
    if (iMode == 2 && st_UsesImage(iMode, pzUvc) && ax_CheckShortUv3d(dTol, pzUvc, 0, pbShort) == 0)
        return 0;
    // Mode 1 arrives here too, so its short test needs the edge even though st_Curve would return
    // the image.
    if (pzEdge == nullptr && pzUvc != nullptr)
        ax_GetUvcEdge(pzUvc, &pzEdge);
    return ax_CheckShortCurve2(dTol, pzEdge, 0, pbShort);
}

// The unit tangent of a curve at one end, pointing along the curve.
int st_GetTerminalVector(const double adTol[3], NW_CURVE* pz, bool bEnd, P3* pzPoint, P3* pzDir)
{
    // Receives the first derivative at the end asked for. Its length depends on the
    // parametrisation, hence the division further down.
    P3 d = {0, 0, 0};
    *pzPoint = {0, 0, 0};
    if (pz == nullptr || ax_gtptvc(adTol, 1, bEnd ? st_End(pz) : st_Start(pz), pz, pzPoint->data(), d.data(),
                                   nullptr) != 0)
        return 1;
    const double r = std::hypot(std::hypot(d[0], d[1]), d[2]);
    // A derivative this small has no reliable direction. The caller then treats the junction as
    // not measurable, which also keeps the division away from zero.
    if (r <= adTol[1])
        return 2;
    *pzDir = {d[0] / r, d[1] / r, d[2] / r};
    return 0;
}

// The angle where a ends and b begins in loop direction: 0 when the loop
// turns back on itself (a cusp), pi straight on.
int st_CalcAngleBetweenEdges(const double adTol[3], NW_CURVE* pzA, int iDirA, NW_CURVE* pzB, int iDirB,
                             P3* pzPoint, double* pdAngle)
{
    // The junction point is taken from the end of a. The matching point of b goes to zOther and is
    // not compared, so short elements may lie between the two.
    P3 p, q, zOther;
    // With direction flag 1 element a arrives at its curve end and b leaves from its curve start.
    // With any other flag the ends are swapped.
    if (st_GetTerminalVector(adTol, pzA, iDirA == 1, pzPoint, &p) != 0 ||
        st_GetTerminalVector(adTol, pzB, iDirB != 1, &zOther, &q) != 0)
        return 1;
    // After this p points forward along the loop, whichever way the curve of a runs.
    if (iDirA != 1)
        p = {-p[0], -p[1], -p[2]};
    // q has to point backward along the loop, so the sign rule is the reverse of that for p. This
    // is what turns straight on into pi and a turn back into 0.
    if (iDirB == 1)
        q = {-q[0], -q[1], -q[2]};
    // atan2 of cross length and dot product stays accurate near 0 and pi, where acos would lose
    // digits and cusps are decided. Arriving along (1,0,0) and leaving along (0,1,0) gives q =
    // (0,-1,0), cross length 1, dot 0 and so pi/2.
    const P3 c = {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
    *pdAngle = std::atan2(std::hypot(std::hypot(c[0], c[1]), c[2]), p[0] * q[0] + p[1] * q[1] + p[2] * q[2]);
    return 0;
}

double st_Dist(const P3& a, const P3& b) { return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]); }

// Keeps nLimit of the candidates by farthest-point selection, in input order.
int st_ExtractCandidatePoints(const double adTol[3], int nLimit, std::vector<int>* pvCand,
                              const std::vector<P3>& vPoint)
{
    std::vector<int>& v = *pvCand;
    const int k = static_cast<int>(v.size());
    // Nothing to thin out, so the list stays as it is, even when nLimit is below 2.
    if (nLimit >= k)
        return 0;
    // The selection starts from two seeds, so a smaller limit cannot be met.
    if (nLimit < 2)
        return 1;
    auto pt = [&](int i) { return vPoint[static_cast<size_t>(v[static_cast<size_t>(i)])]; };
    // The centre of the candidate points is just a reference for finding the first seed; it is not
    // a candidate itself.
    P3 c = {0, 0, 0};
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < 3; ++j)
            c[static_cast<size_t>(j)] += pt(i)[static_cast<size_t>(j)] / k;
    std::vector<bool> vSel(static_cast<size_t>(k), false);
    // Gives the position within v, not the loop index. Selected points are passed over, and on a
    // tie the earlier one stays because the comparison is strict.
    auto farthestFrom = [&](const P3& p) {
        int iBest = -1;
        double dBest = -1.0;
        for (int i = 0; i < k; ++i)
            if (!vSel[static_cast<size_t>(i)] && st_Dist(pt(i), p) > dBest) {
                dBest = st_Dist(pt(i), p);
                iBest = i;
            }
        return iBest;
    };
    const int i0 = farthestFrom(c);
    if (i0 < 0)
        return 2;
    vSel[static_cast<size_t>(i0)] = true;
    const int i1 = farthestFrom(pt(i0));
    if (i1 < 0)
        return 2;
    vSel[static_cast<size_t>(i1)] = true;
    // Each round adds the point that departs most from the polygon formed by the points chosen so
    // far, so that the points kept still outline the loop.
    for (int nSel = 2; nSel < nLimit; ++nSel) {
        int iBest = -1;
        double dBest = -1.0;
        for (int i = 0; i < k; ++i) {
            if (vSel[static_cast<size_t>(i)])
                continue;
            // Walks both ways round the ring to the nearest selected neighbours. Both walks end
            // because the two seeds are selected before this loop starts, and for the same reason
            // the neighbours are two different entries.
            int iPrev = i, iNext = i;
            do
                iPrev = (iPrev + k - 1) % k;
            while (!vSel[static_cast<size_t>(iPrev)]);
            do
                iNext = (iNext + 1) % k;
            while (!vSel[static_cast<size_t>(iNext)]);
            // If the point-to-line call fails, the distance to the previous selected point stands
            // in, so the candidate still competes.
            double d = 0.0;
            if (gm_CalcDistFromPointToLine2(adTol[1], pt(iPrev).data(), pt(iNext).data(), pt(i).data(), nullptr, nullptr,
                                            nullptr, &d) != 0)
                d = st_Dist(pt(i), pt(iPrev));
            if (d > dBest) {
                dBest = d;
                iBest = i;
            }
        }
        if (iBest < 0)
            return 3;
        vSel[static_cast<size_t>(iBest)] = true;
    }
    // Rebuilding in ascending position restores the input order, which the choice by distance does
    // not follow.
    std::vector<int> vKeep;
    for (int i = 0; i < k; ++i)
        if (vSel[static_cast<size_t>(i)])
            vKeep.push_back(v[static_cast<size_t>(i)]);
    v.swap(vKeep);
    return 0;
}

// A positive width passes unchanged, so nested functions may resolve x again without altering it.
double st_ResolveWidth(double x)
{
    if (x > 0.0)
        return x;
    double d5 = 0.0, d6 = 0.0;
    ax_GetModelTolerance(ax_GetModel(), 5, &d5);
    ax_GetModelTolerance(ax_GetModel(), 6, &d6);
    return std::max(d5, d6);
}

// The caller's optional result pointers, bundled to pass through the side tests. A null member
// means that the result is not wanted; st_CheckSides then frees the array itself.
struct Outputs {
    int* pnPair;
    TempEdgeData** ppz1;
    TempEdgeData** ppz2;
    int* pnRest;
    AX_ELEMENT*** pppzRest;
};

// Takes pointers to the pointers because st_CheckSides nulls those it has handed to the caller
// before it calls this.
void st_FreeOutputs(int nPair, TempEdgeData** ppz1, TempEdgeData** ppz2, AX_ELEMENT*** pppzRest)
{
    ax_FreeTempEdgeData(nPair, ppz1);
    ax_FreeTempEdgeData(nPair, ppz2);
    ax_free(reinterpret_cast<void**>(pppzRest));
}

// Pairs two side tables and checks every pair and the rest; *pbSliver.
int st_CheckSides(const char* acName, int iMode, const double adTol[3], double x, int iKind, double dRestTol,
                  const std::vector<AX_SIDE_ENTRY>& v1, const std::vector<AX_SIDE_ENTRY>& v2,
                  const std::vector<AX_ELEMENT*>& vUvcOf, const std::vector<AX_ELEMENT*>& vElementOf, int* pbSliver,
                  const Outputs& z)
{
    *pbSliver = 0;
    int bFound = 0, nPair = 0, nRest = 0;
    TempEdgeData* pz1 = nullptr;
    TempEdgeData* pz2 = nullptr;
    AX_ELEMENT** ppzRest = nullptr;
    // The table entries must match the routine: st_Entries puts edges into them in mode 0 and UV
    // curves in the other modes. The same kind of element comes back in the rest list.
    const int iPair = iMode == 0 ? ax_SetBreakData(x, iKind, static_cast<int>(v1.size()), v1.data(),
                                                   static_cast<int>(v2.size()), v2.data(), 1, &bFound, &nPair,
                                                   &pz1, &pz2, &nRest, &ppzRest)
                                 : ax_SetBreakDataUvc(x, iKind, static_cast<int>(v1.size()), v1.data(),
                                                      static_cast<int>(v2.size()), v2.data(), 1, &bFound, &nPair,
                                                      &pz1, &pz2, &nRest, &ppzRest);
    if (iPair != 0)
        return ax_Fail(acName, 21, iMode == 0 ? "ax_SetBreakData" : "ax_SetBreakDataUvc");
    int iRc = 0;
    // Becomes false at the first test that fails and thereby ends both loops below. The short
    // tests on the rest come before the distance tests on the pairs.
    bool bSliver = bFound != 0;
    for (int i = 0; bSliver && i < nRest; ++i) {
        // The rest holds the mode's elements; find the UV curve of an element.
        AX_ELEMENT* pzEdge = iMode == 0 ? ppzRest[i] : nullptr;
        AX_ELEMENT* pzUvc = nullptr;
        for (size_t k = 0; k < vElementOf.size(); ++k)
            if (vElementOf[k] == ppzRest[i])
                pzUvc = vUvcOf[k];
        if (iMode != 0) {
            pzUvc = ppzRest[i];
            ax_GetUvcEdge(pzUvc, &pzEdge);
        }
        // An element without a partner on the other side is acceptable only if it is short at
        // dRestTol, a wider limit than x in both callers.
        int bShort = 0;
        if (st_CheckShortCurve(adTol, iMode, dRestTol, pzEdge, pzUvc, &bShort) != 0) {
            iRc = ax_Fail(acName, 31, "st_CheckShortCurve");
            break;
        }
        bSliver = bShort != 0;
    }
    // Skipped after a failure or once the loop is known not to be thin. A pair counts when its two
    // curves stay within x; a lone pair is announced to the check by a flag of 1.
    for (int i = 0; iRc == 0 && bSliver && i < nPair; ++i) {
        int bWithin = 0;
        double d = -1.0;
        if (ax_CheckOnNbs4SliverFace2(adTol, x, pz1[i].pzCurve, pz2[i].pzCurve, nPair == 1 ? 1 : 0, &bWithin,
                                      &d) != 0) {
            iRc = ax_Fail(acName, 33, "ax_CheckOnNbs4SliverFace2");
            break;
        }
        bSliver = bWithin != 0;
        // Both records of the pair carry the same distance, so a caller can read it from either
        // side.
        pz1[i].dDistance = pz2[i].dDistance = d;
    }
    // Outputs are written here and nowhere earlier. A test that says no leaves them untouched,
    // which lets ax_CheckRemovableEdgesOf1Loop try further cusp pairs with the same Outputs.
    if (iRc == 0 && bSliver) {
        *pbSliver = 1;
        if (z.pnPair != nullptr)
            *z.pnPair = nPair;
        // Ownership moves to the caller; nulling the local pointer keeps the release at the end
        // from freeing the array just handed over.
        if (z.ppz1 != nullptr) {
            *z.ppz1 = pz1;
            pz1 = nullptr;
        }
        if (z.ppz2 != nullptr) {
            *z.ppz2 = pz2;
            pz2 = nullptr;
        }
        if (z.pnRest != nullptr)
            *z.pnRest = nRest;
        if (z.pppzRest != nullptr) {
            *z.pppzRest = ppzRest;
            ppzRest = nullptr;
        }
    }
    // Frees whatever was not handed over: all three arrays after a no or a failure, the unwanted
    // ones after a yes.
    st_FreeOutputs(nPair, &pz1, &pz2, &ppzRest);
    return iRc;
}

// Builds the side table in the order of vIndex, which must be loop order. The curve in each entry
// is borrowed and may be null if the mode has none for that element.
std::vector<AX_SIDE_ENTRY> st_Entries(int iMode, const std::vector<int>& vIndex, AX_ELEMENT** apzEdge,
                                      AX_ELEMENT** apzUvc, const int* aiDir)
{
    std::vector<AX_SIDE_ENTRY> v;
    for (int i : vIndex) {
        AX_ELEMENT* pzEdge = apzEdge != nullptr ? apzEdge[i] : nullptr;
        AX_ELEMENT* pzUvc = apzUvc != nullptr ? apzUvc[i] : nullptr;
        v.push_back({iMode == 0 ? pzEdge : pzUvc, aiDir[i], st_Curve(iMode, pzEdge, pzUvc)});
    }
    return v;
}

// One cusp pair (i0 < i1): side one i0+1 .. i1, side two i1+1 .. n-1, 0 .. i0.
int st_CheckRemovableEdgesOf1Loop(int iMode, const double adTol[3], double x, int n, AX_ELEMENT** apzEdge,
                                  const int* aiDir, AX_ELEMENT** apzUvc, const int aiPair[2], int* pbSliver,
                                  const Outputs& z)
{
    // Vertex i ends element i, so side one starts after vertex i0 and side two wraps past the end
    // of the loop. With n = 6 and the pair (1, 4), side one is 2, 3, 4 and side two is 5, 0, 1.
    std::vector<int> v1, v2;
    for (int i = aiPair[0] + 1; i <= aiPair[1]; ++i)
        v1.push_back(i);
    for (int i = aiPair[1] + 1; i < n; ++i)
        v2.push_back(i);
    for (int i = 0; i <= aiPair[0]; ++i)
        v2.push_back(i);
    // The model flag picks the limit for unpaired elements. For x = 0.01 it is 0.02 with the flag
    // set and about 0.0314 without.
    int iOld = 0;
    ax_GetFlagToUseOldRoutineToCheckSliverFace(ax_GetModel(), &iOld);
    const double dRest = iOld != 0 ? 2.0 * x : M_PI * x;
    std::vector<AX_ELEMENT*> vUvc, vElement;
    for (int i = 0; i < n; ++i) {
        vUvc.push_back(apzUvc != nullptr ? apzUvc[i] : nullptr);
        vElement.push_back(apzEdge != nullptr ? apzEdge[i] : nullptr);
    }
    return st_CheckSides("st_CheckRemovableEdgesOf1Loop", iMode, adTol, x, 1, dRest,
                         st_Entries(iMode, v1, apzEdge, apzUvc, aiDir), st_Entries(iMode, v2, apzEdge, apzUvc, aiDir),
                         vUvc, vElement, pbSliver, z);
}

} // namespace

int ax_CheckCuspVertex(int iMode, double x, int n, AX_ELEMENT** apzEdge, AX_ELEMENT** apzUvc, const int* aiDir,
                       int aiPair[2], int* pnCand, int (**ppaiCand)[2])
{
    const char* acName = "ax_CheckCuspVertex";
    if (aiDir == nullptr || aiPair == nullptr)
        return ax_Fail(acName, 1, "Null pointer");
    if (iMode == 0 && apzEdge == nullptr)
        return ax_Fail(acName, 2, "Null pointer");
    if (iMode > 0 && apzUvc == nullptr)
        return ax_Fail(acName, 3, "Null pointer");
    // The outputs are reset before the first early return, so a caller can free the candidate list
    // whatever the result.
    aiPair[0] = aiPair[1] = -1;
    if (pnCand != nullptr)
        *pnCand = 0;
    if (ppaiCand != nullptr)
        *ppaiCand = nullptr;
    if (n < 2)
        return 1;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 4, "ax_GetTol");
    x = st_ResolveWidth(x);
    // Marks the elements that take part in the angle search. A short element has an end direction
    // that says little about the shape of the loop, so it is skipped over. A failed short test
    // also leaves the element unmarked.
    std::vector<int> vLong(static_cast<size_t>(n), 0);
    int nLong = 0;
    for (int i = 0; i < n; ++i) {
        int bShort = 0;
        if (st_CheckShortCurve(adTol, iMode, x, apzEdge != nullptr ? apzEdge[i] : nullptr,
                               apzUvc != nullptr ? apzUvc[i] : nullptr, &bShort) == 0 &&
            bShort == 0) {
            vLong[static_cast<size_t>(i)] = 1;
            ++nLong;
        }
    }
    // The curves are taken once every short test has run: a test of the 3D
    // image may have dropped the UV-3D curve it measured, and the mode's
    // curve is then computed afresh.
    std::vector<NW_CURVE*> vCurve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        vCurve[static_cast<size_t>(i)] =
            st_Curve(iMode, apzEdge != nullptr ? apzEdge[i] : nullptr, apzUvc != nullptr ? apzUvc[i] : nullptr);
    // With fewer than two elements longer than x the fixed limit is of no use, so long is
    // redefined relative to the longest element.
    if (nLong < 2) {
        // -1 marks a length that could not be computed; it can never exceed half the maximum and
        // so never counts as long.
        std::vector<double> vLen(static_cast<size_t>(n), -1.0);
        double dMax = 0.0;
        for (int i = 0; i < n; ++i) {
            double d = 0.0;
            if (st_GetCurveLength(adTol, iMode, vCurve[static_cast<size_t>(i)], &d) == 0) {
                vLen[static_cast<size_t>(i)] = d;
                dMax = std::max(dMax, d);
            }
        }
        if (adTol[1] > dMax / 2.0)
            return -1;
        // Counts afresh with the relative limit. For lengths 0.04, 0.03 and 0.01 the limit is
        // 0.02, so the first two are long although all three may be below x.
        nLong = 0;
        for (int i = 0; i < n; ++i) {
            vLong[static_cast<size_t>(i)] = vLen[static_cast<size_t>(i)] > dMax / 2.0 ? 1 : 0;
            nLong += vLong[static_cast<size_t>(i)];
        }
    }
    if (nLong == 0)
        return ax_Fail(acName, 20, "no long element");
    if (nLong == 1) {
        const int g = static_cast<int>(std::find(vLong.begin(), vLong.end(), 1) - vLong.begin());
        aiPair[0] = g == n - 1 ? 0 : g;
        aiPair[1] = g == n - 1 ? n - 1 : g + 1;
        return 0;
    }
    // Indexed by the long element that arrives at the junction. -1 means not measured, either
    // because the element is short or because a tangent failed.
    std::vector<double> vAngle(static_cast<size_t>(n), -1.0);
    std::vector<P3> vPoint(static_cast<size_t>(n), P3{0, 0, 0});
    double dFirst = TWO_PI, dSecond = TWO_PI;
    for (int m = 0; m < n; ++m) {
        if (vLong[static_cast<size_t>(m)] == 0)
            continue;
        // Finds the next long element round the loop. Short elements in between stay after vertex
        // m, so they go to the side that starts there.
        int h = (m + 1) % n;
        while (vLong[static_cast<size_t>(h)] == 0 && h != m)
            h = (h + 1) % n;
        if (h == m)
            return ax_Fail(acName, 21, "no next long element");
        // A junction without usable tangents is left out of the search and its angle stays -1; the
        // other junctions still decide.
        double d = 0.0;
        if (st_CalcAngleBetweenEdges(adTol, vCurve[static_cast<size_t>(m)], aiDir[m],
                                     vCurve[static_cast<size_t>(h)], aiDir[h], &vPoint[static_cast<size_t>(m)],
                                     &d) != 0)
            continue;
        vAngle[static_cast<size_t>(m)] = d;
        // Keeps the two smallest angles in one pass. For angles 0.5, 0.2, 0.3 the pair ends as 0.2
        // and 0.3, because 0.5 is first pushed to second place and then replaced.
        if (d < dFirst) {
            dSecond = dFirst;
            aiPair[1] = aiPair[0];
            dFirst = d;
            aiPair[0] = m;
        } else if (d < dSecond) {
            dSecond = d;
            aiPair[1] = m;
        }
    }
    // No measurable junction: nothing says the loop is thin, so it is not
    // taken for a degenerated one (-2).
    if (aiPair[0] < 0 || aiPair[1] < 0) {
        aiPair[0] = aiPair[1] = -1;
        return -2;
    }
    // Alternative cusp pairs for a caller that wants to retry when the best pair does not give a
    // sliver. The best pair itself is not in the list.
    if (pnCand != nullptr && ppaiCand != nullptr) {
        double dDeg = 0.0;
        ax_GetModelTolerance(ax_GetModel(), 3, &dDeg);
        const double t = dDeg * M_PI / 180.0;
        // Junctions nearly as sharp as the second one, within the angle tolerance t, which the
        // model holds in degrees. Unmeasured junctions are kept out by the test for a non-negative
        // angle.
        std::vector<int> vCand;
        for (int i = 0; i < n; ++i)
            if (i != aiPair[0] && i != aiPair[1] && vAngle[static_cast<size_t>(i)] >= 0.0 &&
                vAngle[static_cast<size_t>(i)] < dSecond + t)
                vCand.push_back(i);
        std::vector<std::array<int, 2>> vPair;
        bool bOk = true;
        // One junction is clearly the sharpest, so it belongs to every alternative pair and only
        // its partner varies. With t = 0.1, angles 0.1 and 0.5 take this branch while 0.1 and 0.15
        // take the other.
        if (dSecond > dFirst + t) {
            for (int c : vCand)
                vPair.push_back({aiPair[0], c});
        } else {
            if (static_cast<int>(vCand.size()) > MAX_CANDIDATES &&
                st_ExtractCandidatePoints(adTol, MAX_CANDIDATES, &vCand, vPoint) != 0) {
                ax_Warn(acName, 22, "internal error");
                bOk = false;
            }
            // The order of the pairs is the order in which they are tried: those with the sharpest
            // junction first, then those with the second, then pairs among the candidates.
            for (int c : vCand)
                vPair.push_back({aiPair[0], c});
            for (int c : vCand)
                vPair.push_back({aiPair[1], c});
            for (size_t i = 0; i < vCand.size(); ++i)
                for (size_t j = i + 1; j < vCand.size(); ++j)
                    vPair.push_back({vCand[i], vCand[j]});
            const size_t k = vCand.size();
            if (vPair.size() != 2 * k + k * (k - (k > 0 ? 1 : 0)) / 2) {
                ax_Warn(acName, 23, "internal error");
                bOk = false;
            }
        }
        // If memory runs out the list stays empty, and the function still succeeds with its best
        // pair.
        void* pv = nullptr;
        if (bOk && !vPair.empty() && ax_calloc(vPair.size(), sizeof(int[2]), &pv) == 0 && pv != nullptr) {
            auto* pa = static_cast<int(*)[2]>(pv);
            // The smaller index goes first because the split into sides counts upward from the
            // first cusp to the second.
            for (size_t i = 0; i < vPair.size(); ++i) {
                pa[i][0] = std::min(vPair[i][0], vPair[i][1]);
                pa[i][1] = std::max(vPair[i][0], vPair[i][1]);
            }
            *ppaiCand = pa;
            *pnCand = static_cast<int>(vPair.size());
        }
    }
    // Sorted last: until here aiPair[0] had to be the sharper junction, on which the candidate
    // pairs are built.
    if (aiPair[0] > aiPair[1])
        std::swap(aiPair[0], aiPair[1]);
    return 0;
}

int ax_CheckRemovableEdgesOf1Loop(int iMode, const double adTol[3], double x, int n, AX_ELEMENT** apzEdge,
                                  const int* aiDir, AX_ELEMENT** apzUvc, int* pbDegen, int* pnPair,
                                  TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest)
{
    const char* acName = "ax_CheckRemovableEdgesOf1Loop";
    if (pbDegen == nullptr || adTol == nullptr || aiDir == nullptr || (iMode == 0 && apzEdge == nullptr) ||
        (iMode > 0 && apzUvc == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDegen = 0;
    x = st_ResolveWidth(x);
    int aiPair[2] = {-1, -1};
    int nCand = 0;
    int(*paiCand)[2] = nullptr;
    // The negative results are returned before a candidate list is allocated, so the two branches
    // for them have nothing to free.
    const int iCusp = ax_CheckCuspVertex(iMode, x, n, apzEdge, apzUvc, aiDir, aiPair, &nCand, &paiCand);
    if (iCusp == -2)
        return 0;
    // A loop of negligible length is degenerated without any pairing: the pair count is 0 and all
    // its edges are reported as rest.
    if (iCusp < 0) {
        *pbDegen = 1;
        if (pnPair != nullptr)
            *pnPair = 0;
        if (ppz1 != nullptr)
            *ppz1 = nullptr;
        if (ppz2 != nullptr)
            *ppz2 = nullptr;
        // The caller gets its own copy of the edge array and has to free it. Without an edge
        // array, as the UV modes allow, the rest outputs stay as they were.
        if (pnRest != nullptr && pppzRest != nullptr && apzEdge != nullptr && n > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(n), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 13, "ax_calloc");
            std::copy(apzEdge, apzEdge + n, static_cast<AX_ELEMENT**>(pv));
            *pppzRest = static_cast<AX_ELEMENT**>(pv);
            *pnRest = n;
        }
        return 0;
    }
    if (iCusp > 0) {
        ax_free(reinterpret_cast<void**>(&paiCand));
        return ax_Fail(acName, 12, "ax_CheckCuspVertex");
    }
    int iRc = 0;
    if (aiPair[0] >= 0 && aiPair[1] >= 0) {
        const Outputs z{pnPair, ppz1, ppz2, pnRest, pppzRest};
        int bSliver = 0;
        if (st_CheckRemovableEdgesOf1Loop(iMode, adTol, x, n, apzEdge, aiDir, apzUvc, aiPair, &bSliver, z) != 0)
            iRc = ax_Fail(acName, 21, "st_CheckRemovableEdgesOf1Loop");
        // Tries the alternatives in turn until one gives a sliver. A failure on an alternative is
        // just a warning, whereas one on the best pair above ends the search with an error.
        for (int i = 0; iRc == 0 && bSliver == 0 && i < nCand; ++i) {
            if (st_CheckRemovableEdgesOf1Loop(iMode, adTol, x, n, apzEdge, aiDir, apzUvc, paiCand[i], &bSliver,
                                              z) != 0) {
                ax_Warn(acName, 22, "st_CheckRemovableEdgesOf1Loop");
                bSliver = 0;
            }
        }
        *pbDegen = bSliver;
    }
    ax_free(reinterpret_cast<void**>(&paiCand));
    return iRc;
}

int ax_CheckRemovableEdgesOf2Loops(int iMode, const double adTol[3], double x, int n1, int n2, AX_ELEMENT** apzEdge1,
                                   AX_ELEMENT** apzEdge2, const int* aiDir1, const int* aiDir2, AX_ELEMENT** apzUvc1,
                                   AX_ELEMENT** apzUvc2, int* pbDegen, int* pnPair, TempEdgeData** ppz1,
                                   TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest)
{
    const char* acName = "ax_CheckRemovableEdgesOf2Loops";
    if (pbDegen == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDegen = 0;
    if (adTol == nullptr || aiDir1 == nullptr || aiDir2 == nullptr || n1 < 0 || n2 < 0 ||
        (iMode == 0 && (apzEdge1 == nullptr || apzEdge2 == nullptr)) ||
        (iMode > 0 && (apzUvc1 == nullptr || apzUvc2 == nullptr)))
        return ax_Fail(acName, 11, "st_DivideTable");
    // Resolved before use because the limit for unpaired elements is derived from x as 2x, and a
    // non-positive value would make it meaningless.
    x = st_ResolveWidth(x);
    std::vector<int> v1, v2;
    for (int i = 0; i < n1; ++i)
        v1.push_back(i);
    for (int i = 0; i < n2; ++i)
        v2.push_back(i);
    std::vector<AX_ELEMENT*> vUvc, vElement;
    for (int i = 0; i < n1; ++i) {
        vUvc.push_back(apzUvc1 != nullptr ? apzUvc1[i] : nullptr);
        vElement.push_back(apzEdge1 != nullptr ? apzEdge1[i] : nullptr);
    }
    for (int i = 0; i < n2; ++i) {
        vUvc.push_back(apzUvc2 != nullptr ? apzUvc2[i] : nullptr);
        vElement.push_back(apzEdge2 != nullptr ? apzEdge2[i] : nullptr);
    }
    // There is no retry here: the sides are fixed by the loops, so a single call decides and its
    // return code goes straight to the caller.
    const Outputs z{pnPair, ppz1, ppz2, pnRest, pppzRest};
    // The second loop is side one.
    return st_CheckSides(acName, iMode, adTol, x, 2, 2.0 * x, st_Entries(iMode, v2, apzEdge2, apzUvc2, aiDir2),
                         st_Entries(iMode, v1, apzEdge1, apzUvc1, aiDir1), vUvc, vElement, pbDegen, z);
}

int ax_CheckRemovableOneEdge(int iMode, const double adTol[3], double x, AX_ELEMENT* pzEdge, AX_ELEMENT* pzUvc,
                             int* pbDegen, int* pnPair, TempEdgeData** ppzPair)
{
    const char* acName = "ax_CheckRemovableOneEdge";
    if (pbDegen == nullptr || adTol == nullptr || (iMode == 0 ? pzEdge == nullptr : pzUvc == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDegen = 0;
    x = st_ResolveWidth(x);
    // The curve is measured against itself, as a single closed element has no partner. Lacking a
    // curve is a failure here, not a no.
    NW_CURVE* pz = st_Curve(iMode, pzEdge, pzUvc);
    if (pz == nullptr)
        return ax_Fail(acName, 2, "st_GetUvcInfo");
    int bCollapse = 0;
    if (ax_CheckRemovableOneNbc4SliverFace(adTol, x, pz, &bCollapse) != 0)
        return ax_Fail(acName, 3, "ax_CheckRemovableOneNbc4SliverFace");
    if (bCollapse == 0)
        return 0;
    *pbDegen = 1;
    // -1 sets this case apart from a pair count: the one record describes an edge folding onto
    // itself, and no second record array is filled.
    if (pnPair != nullptr)
        *pnPair = -1;
    if (ppzPair != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(2, sizeof(TempEdgeData), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 4, "ax_calloc");
        auto* pzRec = static_cast<TempEdgeData*>(pv);
        // No curve of its own: callers free the record with the count -1 or
        // 1 (two entries are there for that).
        pzRec->pzElement = pzEdge;
        pzRec->iSign = 1;
        pzRec->dDistance = -1.0;
        *ppzPair = pzRec;
    }
    return 0;
}

// Passes no UV curves and no result pointers, so pairs and rest found on the way are freed inside
// st_CheckSides.
int ax_IsSliverEdgeLoop(const double adTol[3], double x, int n, AX_ELEMENT** apzEdge, const int* aiDir,
                        int* pbSliver)
{
    if (ax_CheckRemovableEdgesOf1Loop(0, adTol, x, n, apzEdge, aiDir, nullptr, pbSliver, nullptr, nullptr, nullptr,
                                      nullptr, nullptr) != 0)
        return ax_Fail("ax_IsSliverEdgeLoop", 1, "ax_CheckRemovableEdgesOf1Loop");
    return 0;
}

int ax_CheckNoEdgeFace(AX_ELEMENT* pzFace, int* pbLegal)
{
    const char* acName = "ax_CheckNoEdgeFace";
    if (pzFace == nullptr || pbLegal == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbLegal = 0;
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        return ax_Fail(acName, 2, "ax_GetFaceSurfGeometryPtr");
    // Type, closedness and create status must all agree. A face without a B-rep counterpart gives
    // 0 with a success code, while a missing surface is an error.
    const bool bKind = pz->type == 4 || pz->type == 5;
    const bool bClosed = pz->uclsflg == 1 || pz->uclsflg == 2 || pz->vclsflg == 1 || pz->vclsflg == 2;
    mox::KxmSmartPtr<mox::KxmBrepFace> pzBrep = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
    *pbLegal = bKind && bClosed && !pzBrep.IsNull() && pzBrep->GetCreateStatusForVuqInternalUse() == 3 ? 1 : 0;
    return 0;
}

int ax_LoopIsRemovable(double x, AX_ELEMENT* pzLoop, int* pbRemovable)
{
    const char* acName = "ax_LoopIsRemovable";
    double adTol[3] = {0, 0, 0};
    if (pbRemovable == nullptr || pzLoop == nullptr || ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbRemovable = 0;
    // A loop that uses a seam is answered with not removable at once. Only the count matters, so
    // the table is freed straight away.
    int nSeam = 0;
    int32_t* piSeam = nullptr;
    if (ax_CreateSeamIndexTable(pzLoop, &nSeam, &piSeam) != 0)
        return ax_Fail(acName, 11, "ax_CreateSeamIndexTable");
    ax_free(reinterpret_cast<void**>(&piSeam));
    if (nSeam > 0)
        return 0;
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetAllUvcInLoop(pzLoop, &nUvc, &ppzUvc) != 0)
        return ax_Fail(acName, 13, "st_GetEdgePointers");
    // Edges and directions are gathered in parallel, in loop order and without degenerate UV
    // curves, as the loop test expects them.
    std::vector<AX_ELEMENT*> vEdge;
    std::vector<int> vDir;
    int iRc = 0;
    for (int i = 0; i < nUvc; ++i) {
        int bDegen = 0, iDir = 0;
        AX_ELEMENT* pzEdge = nullptr;
        // The degeneracy test comes first so that a degenerate UV curve is never asked for an edge
        // or a direction.
        if (ax_CheckUvcDegen(ppzUvc[i], &bDegen) != 0 ||
            (bDegen == 0 && (ax_GetUvcEdge(ppzUvc[i], &pzEdge) != 0 || ax_GetUvcDirectionFlag(ppzUvc[i], &iDir) != 0))) {
            iRc = ax_Fail(acName, 13, "st_GetEdgePointers");
            break;
        }
        if (bDegen == 0) {
            vEdge.push_back(pzEdge);
            vDir.push_back(iDir);
        }
    }
    ax_free(reinterpret_cast<void**>(&ppzUvc));
    // Leaves after the array is freed, for a failure as well as for a loop in which all UV curves
    // are degenerate; in the latter case the flag stays 0.
    if (iRc != 0 || vEdge.empty())
        return iRc;
    // A single closed edge has no two junctions to compare, and ax_CheckCuspVertex would reject it
    // for having fewer than two elements.
    if (vEdge.size() == 1) {
        if (ax_CheckRemovableOneEdge(0, adTol, x, vEdge[0], nullptr, pbRemovable, nullptr, nullptr) != 0)
            return ax_Fail(acName, 21, "ax_CheckRemovableOneEdge");
        return 0;
    }
    if (ax_CheckRemovableEdgesOf1Loop(0, adTol, x, static_cast<int>(vEdge.size()), vEdge.data(), vDir.data(),
                                      nullptr, pbRemovable, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_CheckRemovableEdgesOf1Loop");
    return 0;
}
