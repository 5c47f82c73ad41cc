/*
 * Classifies what lies across an edge from a face (nothing, a plain face, a fillet corner, or a
 * fillet met along a side or at an end) and sums edge lengths by that class. The loop entry hands
 * each uv curve to the summing step, which asks the classifier for class, length and convexity.
 * The classifier finds the face across, copies its fillet attribute into a local record and
 * locates the edge among that fillet's sides and ends. Totals build up in the caller's sums
 * record, which also carries tolerances and switches and so must be filled in before the first
 * call.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_CheckEdgeIsG1.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNeighborOfFilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFaceNeighborAboutEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_IsIsoparametric2DCurve.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

namespace {

// The fields of a fillet-face attribute that the classification reads.
struct st_FilletFace {
    AX_ELEMENT* pzFace = nullptr;
    // Parameter direction, 0 or 1, used as the circular direction in the iso-parameter test; 1 -
    // iDir is the other direction.
    int iDir = 0;
    double dMaxRadius = 0.0;
    // Multiplied by the radius to give an arc length, so it is in radians.
    double dMaxArcAngle = 0.0;
    // Positive is counted as convex and negative as concave; 0 counts as neither.
    int iConvexity = 0;
    // (first, last) per part.
    std::vector<AX_ELEMENT*> avSide[2];
    // These are edges, while the sides hold uv curves, so a uv curve must be turned into its edge
    // before it is compared with them.
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};

    // First uv curve of the first part, or null for a side without parts. SideLast is its
    // counterpart at the end of the last part; ends of inner parts are not seen by either.
    AX_ELEMENT* SideFirst(int k) const { return avSide[k].empty() ? nullptr : avSide[k].front(); }
    AX_ELEMENT* SideLast(int k) const { return avSide[k].empty() ? nullptr : avSide[k].back(); }
    bool IsSideTerminal(int k, AX_ELEMENT* pzUvc) const
    {
        // The null check matters: an empty side returns null from both ends, and a null argument
        // would otherwise match it.
        return pzUvc != nullptr && (pzUvc == SideFirst(k) || pzUvc == SideLast(k));
    }
    bool IsEndEdge(AX_ELEMENT* pzEdge) const
    {
        return pzEdge != nullptr && (pzEdge == apzEnd[0] || pzEdge == apzEnd[1]);
    }
};

// Takes over a block of n (first, last) pairs: copies 2 * n pointers, so 2 parts give 4 entries,
// then frees the block. The caller must not use apz afterwards. A null block or a count of 0 or
// less gives an empty vector.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + 2 * static_cast<size_t>(n));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Fills the record from the attribute. The minimum radius and the two displacements are read only
// because the call returns them.
int st_ReadFilletFace(AX_ELEMENT* pzAttr, st_FilletFace* pz)
{
    double dMinRadius = 0.0, dDisp1 = 0.0, dDisp2 = 0.0;
    int an[2] = {0, 0};
    AX_ELEMENT** aapz[2] = {nullptr, nullptr};
    const int iRc = sp_GetInfoFilletFaceAttr2(pzAttr, &pz->pzFace, &pz->iDir, &dMinRadius, &pz->dMaxRadius,
                                              &pz->dMaxArcAngle, &dDisp1, &dDisp2, &an[0], &aapz[0], &an[1],
                                              &aapz[1], pz->apzEnd, &pz->iConvexity);
    // Both blocks are taken over before the return code is looked at, so side lists handed out by
    // a failing call are still freed.
    pz->avSide[0] = st_Take(an[0], aapz[0]);
    pz->avSide[1] = st_Take(an[1], aapz[1]);
    return iRc;
}

// Treats a missing edge as a failure too, so after a 0 return the edge is not null and can be
// compared by pointer.
int st_Edge(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzEdge)
{
    *ppzEdge = nullptr;
    return ax_GetUvcEdge(pzUvc, ppzEdge) != 0 || *ppzEdge == nullptr ? 1 : 0;
}

// Calls fn on each uv curve of the loop from pzFirst to pzLast (both
// included), at most once round the loop; fn returns true to stop.
template <class F>
int st_WalkLoop(AX_ELEMENT* pzFirst, AX_ELEMENT* pzLast, F&& fn)
{
    AX_ELEMENT* pz = pzFirst;
    while (pz != nullptr) {
        if (fn(pz))
            return 0;
        if (pz == pzLast)
            return 0;
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInLoop(pz, &pzNext) != 0)
            return 1;
        // Stops after one full round when pzLast is null or lies in another loop; without this the
        // walk would not end.
        if (pzNext == pzFirst)
            return 0;
        pz = pzNext;
    }
    return 0;
}

// The loop strictly between two uv curves.
template <class F>
int st_WalkBetween(AX_ELEMENT* pzAfter, AX_ELEMENT* pzBefore, F&& fn)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_GetUvcNextInLoop(pzAfter, &pz) != 0)
        return 1;
    // Stopping at pzAfter as well limits the walk to one round if pzBefore is not in this loop.
    // Neighbouring uv curves have nothing between them, so fn is not called.
    while (pz != nullptr && pz != pzBefore && pz != pzAfter) {
        if (fn(pz))
            return 0;
        if (ax_GetUvcNextInLoop(pz, &pz) != 0)
            return 1;
    }
    return 0;
}

// Calculation tolerances that can be compared with: finite, the distance
// tolerance positive, the zero threshold not negative.
bool st_UsableTolerances(const double adTol[3])
{
    // The finite checks also refuse NaN and infinity, with which later comparisons would give
    // meaningless answers.
    return std::isfinite(adTol[0]) && std::isfinite(adTol[1]) && std::isfinite(adTol[2]) && adTol[0] > 0.0 &&
           adTol[1] >= 0.0 && adTol[2] >= 0.0;
}

} // namespace

// Returns 0 with the answer in *pbIsIso, -1 when the uv curve has no 2D curve to test, and a
// positive code on failure. Callers must keep -1 apart from an error.
int sp_IsIsoparametricUv(const double adTol[3], AX_ELEMENT* pzUvc, int iDirection, int* pbIsIso)
{
    static const char* const acName = "sp_IsIsoparametricUv";
    if (adTol == nullptr || pzUvc == nullptr || pbIsIso == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIsIso = 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return -1;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcSurfaceGeometryPtr");
    if (sp_IsIsoparametric2DCurve(adTol, pz2D, pzSurface, iDirection, pbIsIso) != 0)
        return ax_Fail(acName, 13, "sp_IsIsoparametric2DCurve");
    return 0;
}

// Tells whether pzUvc, a terminal of one side, meets a terminal of the other side in its loop. The
// previous neighbour is tried first, then the next, and the first one that belongs to the other
// side decides the answer.
int st_IsConnectedToAnotherSide(const double adTol[3], AX_ELEMENT* pzUvc, AX_ELEMENT* pzOtherFirst,
                                AX_ELEMENT* pzOtherLast, int iCircularDir, int* pbConnected)
{
    static const char* const acName = "st_IsConnectedToAnotherSide";
    if (adTol == nullptr || pzUvc == nullptr || pbConnected == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbConnected = 0;
    // The null check keeps a missing neighbour from matching the null terminals of an empty side.
    const auto IsOther = [&](AX_ELEMENT* pz) { return pz != nullptr && (pz == pzOtherFirst || pz == pzOtherLast); };
    for (const bool bBefore : {true, false}) {
        AX_ELEMENT* pzNear = nullptr;
        AX_ELEMENT* pzPlain = nullptr;
        // Two neighbours are fetched: the nearest one that is not degenerate, and the immediate
        // one. They differ exactly when degenerate uv curves lie between. The bitwise or makes
        // both calls run and merges their codes, so the result only tells zero from nonzero.
        const int iRc = bBefore ? ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzNear) | ax_GetUvcPrevInLoop(pzUvc, &pzPlain)
                                : ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNear) | ax_GetUvcNextInLoop(pzUvc, &pzPlain);
        if (iRc != 0)
            return ax_Fail(acName, 11, "loop navigation");
        if (!IsOther(pzNear))
            continue;
        // Degenerate uv curves between: the sides meet at a point.
        if (pzPlain != pzNear) {
            *pbConnected = 1;
            return 0;
        }
        int bIso = 0;
        // Here the two sides are directly adjacent. They count as connected only if pzUvc does not
        // run along an iso-parameter line of the circular direction. A uv curve without a 2D curve
        // (-1) cannot show this and counts as not connected.
        const int iIso = sp_IsIsoparametricUv(adTol, pzUvc, iCircularDir, &bIso);
        if (iIso > 0)
            return ax_Fail(acName, 12, "sp_IsIsoparametricUv");
        *pbConnected = iIso == 0 && bIso == 0 ? 1 : 0;
        return 0;
    }
    return 0;
}

// Asks the same question for a uv curve on its own fillet face. Without an own attribute, or when
// pzUvc is not the first or last uv curve of a side, the answer is 0 and no error.
int sp_CheckConnectionOfThisUvc(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                                int* pbConnected)
{
    static const char* const acName = "sp_CheckConnectionOfThisUvc";
    if (adTol == nullptr || pzUvc == nullptr || pbConnected == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbConnected = 0;
    if (pzOwnFilletFace == nullptr)
        return 0;
    st_FilletFace z;
    if (st_ReadFilletFace(pzOwnFilletFace, &z) != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr2");
    for (int k = 0; k < 2; ++k) {
        if (!z.IsSideTerminal(k, pzUvc))
            continue;
        // 1 - k selects the opposite side: a terminal of side 0 is tested against the two ends of
        // side 1, and the reverse.
        if (st_IsConnectedToAnotherSide(adTol, pzUvc, z.SideFirst(1 - k), z.SideLast(1 - k), z.iDir, pbConnected) !=
            0)
            return ax_Fail(acName, 11, "st_IsConnectedToAnotherSide");
        return 0;
    }
    return 0;
}

// Compares edges, not uv curves, because pzUvc belongs to the neighbouring face while the stored
// sides are uv curves of the fillet's own loop. The numbered tests are in order of precedence, and
// the first match returns. An edge that passes none keeps SP_SIDE_POSITION_NONE, which is a valid
// result and not a failure.
int sp_EdgeIsSideOfFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                          AX_ELEMENT* pzFilletFace, int* piPosition)
{
    static const char* const acName = "sp_EdgeIsSideOfFillet";
    if (adTol == nullptr || pzUvc == nullptr || pzFilletFace == nullptr || piPosition == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piPosition = SP_SIDE_POSITION_NONE;
    AX_ELEMENT* pzEdge = nullptr;
    if (st_Edge(pzUvc, &pzEdge) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    st_FilletFace z;
    if (st_ReadFilletFace(pzFilletFace, &z) != 0)
        return ax_Fail(acName, 21, "sp_GetInfoFilletFaceAttr2");

    // 1. On a side: where that side reaches the other one and the own uv
    // curve reaches the other side of its own face too, connected.
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzFound = nullptr;
        bool bWalkFailed = false;
        // Entries p and p + 1 are the ends of one part, hence the step of 2. Each part is walked
        // on its own, so loop stretches between parts do not count as side.
        for (size_t p = 0; p + 1 < z.avSide[k].size() && pzFound == nullptr; p += 2) {
            if (st_WalkLoop(z.avSide[k][p], z.avSide[k][p + 1], [&](AX_ELEMENT* pz) {
                    AX_ELEMENT* pzE = nullptr;
                    if (st_Edge(pz, &pzE) == 0 && pzE == pzEdge)
                        pzFound = pz;
                    return pzFound != nullptr;
                }) != 0)
                bWalkFailed = true;
        }
        if (bWalkFailed)
            return ax_Fail(acName, 51, "ax_GetUvcNextInLoop");
        if (pzFound == nullptr)
            continue;
        *piPosition = SP_SIDE_POSITION_SIDE;
        // Without an own fillet there is no second side to reach, so the position stays a plain
        // side.
        if (pzOwnFilletFace == nullptr)
            return 0;
        int bReaches = 0;
        // Uses the uv curve found on the fillet, not pzUvc, since the question is about that
        // fillet's loop. Both this test and the one on the own face must hold; if either fails,
        // the position stays a plain side.
        if (st_IsConnectedToAnotherSide(adTol, pzFound, z.SideFirst(1 - k), z.SideLast(1 - k), z.iDir, &bReaches) != 0)
            return ax_Fail(acName, 31, "st_IsConnectedToAnotherSide");
        if (bReaches == 0)
            return 0;
        int bConnected = 0;
        if (sp_CheckConnectionOfThisUvc(adTol, pzOwnFilletFace, pzUvc, &bConnected) != 0)
            return ax_Fail(acName, 32, "sp_CheckConnectionOfThisUvc");
        if (bConnected != 0)
            *piPosition = SP_SIDE_POSITION_SIDE_CONNECTED;
        return 0;
    }

    // 2. An end edge.
    if (z.IsEndEdge(pzEdge)) {
        *piPosition = SP_SIDE_POSITION_END;
        return 0;
    }

    // 3. Next to an end edge, running across the fillet.
    AX_ELEMENT* pzMate = nullptr;
    // On an edge shared by two faces, the next uv curve of the edge is the one on the other face.
    // The remaining tests look at its neighbours in the fillet's loop.
    if (ax_GetUvcNextInEdge(pzUvc, &pzMate) != 0)
        return ax_Fail(acName, 52, "ax_GetUvcNextInEdge");
    // An edge with no second uv curve has no mate to examine and stays unplaced.
    if (pzMate == nullptr || pzMate == pzUvc)
        return 0;
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcPrevInLoop(pzMate, &pzPrev) != 0 || ax_GetUvcNextInLoop(pzMate, &pzNext) != 0)
        return ax_Fail(acName, 53, "loop navigation");
    AX_ELEMENT* pzPrevEdge = nullptr;
    AX_ELEMENT* pzNextEdge = nullptr;
    if ((pzPrev != nullptr && st_Edge(pzPrev, &pzPrevEdge) != 0) ||
        (pzNext != nullptr && st_Edge(pzNext, &pzNextEdge) != 0))
        return ax_Fail(acName, 54, "ax_GetUvcEdge");
    // Lying beside an end edge is not enough, as a side can do so too. The mate must also pass the
    // tangent test for direction 1 - iDir.
    if (z.IsEndEdge(pzPrevEdge) || z.IsEndEdge(pzNextEdge)) {
        int bSide = 0;
        if (sp_CheckTangentVectorAndSideFlag(adTol, pzMate, 1 - z.iDir, 2.0, &bSide) != 0)
            return ax_Fail(acName, 62, "sp_CheckTangentVectorAndSideFlag");
        if (bSide != 0) {
            *piPosition = SP_SIDE_POSITION_END;
            return 0;
        }
    }

    // 4. Between the two sides.
    if ((z.IsSideTerminal(0, pzPrev) && z.IsSideTerminal(1, pzNext)) ||
        (z.IsSideTerminal(1, pzPrev) && z.IsSideTerminal(0, pzNext))) {
        *piPosition = SP_SIDE_POSITION_END;
        return 0;
    }

    // 5. On one of the two end stretches of the fillet's loop.
    if (!z.avSide[0].empty() && !z.avSide[1].empty()) {
        for (int k = 0; k < 2; ++k) {
            bool bFound = false;
            // The two end stretches run from the last uv curve of one side to the first of the
            // other: side 0 to side 1 for k = 0, side 1 to side 0 for k = 1. This finds edges
            // inside an end made of several, which test 4 misses because it needs a side terminal
            // on both sides of the mate.
            if (st_WalkBetween(z.SideLast(k), z.SideFirst(1 - k), [&](AX_ELEMENT* pz) {
                    AX_ELEMENT* pzE = nullptr;
                    bFound = st_Edge(pz, &pzE) == 0 && pzE == pzEdge;
                    return bFound;
                }) != 0)
                return ax_Fail(acName, 55, "ax_GetUvcNextInLoop");
            if (bFound) {
                *piPosition = SP_SIDE_POSITION_END;
                return 0;
            }
        }
    }
    return 0;
}

// Common body of the public entries and the summing step. Only piClass is a required output; the
// other three may be null. Outputs are set to their neutral values first, so convexity stays 0
// unless a fillet attribute is read for the face across.
int st_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc,
                        bool bIncludeNonTarget, int* piClass, double* pdEdgeLength, int* piConvexity,
                        AX_ELEMENT** ppzAcross)
{
    static const char* const acName = "st_NeighborIsFillet";
    if (piClass == nullptr || adTol == nullptr || pzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piClass = SP_NEIGHBOR_PLAIN;
    if (pdEdgeLength != nullptr)
        *pdEdgeLength = 0.0;
    if (piConvexity != nullptr)
        *piConvexity = 0;
    if (ppzAcross != nullptr)
        *ppzAcross = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    if (st_Edge(pzUvc, &pzEdge) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    // The length is measured before the face across is looked up, so free edges and plain
    // neighbours get one as well.
    if (pdEdgeLength != nullptr) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeCurve");
        if (ax_clcvln(pzCurve, pdEdgeLength) != 0)
            return ax_Fail(acName, 13, "ax_clcvln");
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcFace");
    AX_ELEMENT* pzAcross = nullptr;
    if (sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzAcross) != 0)
        return ax_Fail(acName, 15, "sp_GetFaceNeighborAboutEdge");
    if (ppzAcross != nullptr)
        *ppzAcross = pzAcross;
    if (pzAcross == nullptr) {
        *piClass = SP_NEIGHBOR_NONE;
        return 0;
    }
    int eType = 0;
    if (sp_GetFilletRelatedFaceType(pzAcross, &eType) != 0)
        return ax_Fail(acName, 31, "sp_GetFilletRelatedFaceType");
    // Corners return before any fillet attribute is read, so they carry no convexity and no side
    // or end position.
    if (eType == 2) {
        *piClass = SP_NEIGHBOR_FILLET_CORNER;
        return 0;
    }
    AX_ELEMENT* pzFilletFace = nullptr;
    if (eType == 1 && sp_GetRelatedFilletFaceAttr(pzAcross, &pzFilletFace) != 0)
        return ax_Fail(acName, 21, "sp_GetRelatedFilletFaceAttr");
    // Tried only when no target fillet was found, so a target attribute takes precedence.
    if (pzFilletFace == nullptr && bIncludeNonTarget &&
        sp_GetRelatedNonTargetFilletFaceAttr(pzAcross, &pzFilletFace) != 0)
        return ax_Fail(acName, 21, "sp_GetRelatedNonTargetFilletFaceAttr");
    if (pzFilletFace == nullptr)
        return 0;
    st_FilletFace z;
    if (st_ReadFilletFace(pzFilletFace, &z) != 0)
        return ax_Fail(acName, 22, "sp_GetInfoFilletFaceAttr2");
    if (piConvexity != nullptr)
        *piConvexity = z.iConvexity;
    // A fillet whose sides and ends do not include the edge is still reported, as the general
    // class SP_NEIGHBOR_FILLET rather than as plain.
    int iPosition = 0;
    if (sp_EdgeIsSideOfFillet(adTol, pzOwnFilletFace, pzUvc, pzFilletFace, &iPosition) != 0)
        return ax_Fail(acName, 22, "sp_EdgeIsSideOfFillet");
    *piClass = iPosition == SP_SIDE_POSITION_SIDE             ? SP_NEIGHBOR_FILLET_SIDE
               : iPosition == SP_SIDE_POSITION_END            ? SP_NEIGHBOR_FILLET_END
               : iPosition == SP_SIDE_POSITION_SIDE_CONNECTED ? SP_NEIGHBOR_FILLET_SIDE_CONNECTED
                                                              : SP_NEIGHBOR_FILLET;
    return 0;
}

// Classifies against target fillets only and leaves out convexity; also gives the face across, or
// null at a free edge.
int sp_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc, int* piClass,
                        double* pdEdgeLength, AX_ELEMENT** ppzAcross)
{
    return st_NeighborIsFillet(adTol, pzOwnFilletFace, pzUvc, false, piClass, pdEdgeLength, nullptr, ppzAcross);
}

int sp_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzOwnFilletFace, AX_ELEMENT* pzUvc, int* piClass,
                        double* pdEdgeLength)
{
    return st_NeighborIsFillet(adTol, pzOwnFilletFace, pzUvc, false, piClass, pdEdgeLength, nullptr, nullptr);
}

// Tells whether an edge classed as a fillet end is long enough, and smooth enough in line with a
// side, to be treated almost as a side. Returns a bool, so a failure is logged as a warning and
// answered with false, which leaves the edge an ordinary end.
bool st_IsFilletEndAlmostSide(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_IsFilletEndAlmostSide";
    // The angle tolerance of the model, 1 degree when it cannot be read or
    // is no usable angle.
    double dAngleTol = 1.0;
    // Written as a negated range so that NaN falls back to 1 degree too.
    if (ax_GetTolByIndex(3, &dAngleTol) != 0 || !(dAngleTol > 0.0 && dAngleTol < 180.0))
        dAngleTol = 1.0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzAcross = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    double L = 0.0;
    if (st_Edge(pzUvc, &pzEdge) != 0 || ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr ||
        sp_GetFaceNeighborAboutEdge(pzFace, pzEdge, &pzAcross) != 0 || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
        ax_clcvln(pzCurve, &L) != 0) {
        ax_Warn(acName, 99, "edge or face across");
        return false;
    }
    if (pzAcross == nullptr)
        return false;
    AX_ELEMENT* pzFilletFace = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzAcross, &pzFilletFace) != 0) {
        ax_Warn(acName, 99, "sp_GetRelatedFilletFaceAttr");
        return false;
    }
    if (pzFilletFace == nullptr)
        return false;
    st_FilletFace z;
    if (st_ReadFilletFace(pzFilletFace, &z) != 0) {
        ax_Warn(acName, 99, "sp_GetInfoFilletFaceAttr2");
        return false;
    }
    // The edge must be at least three times as long as the fillet's largest arc. With radius 2 and
    // arc angle 1.5 the limit is 9: an edge of length 8 stays an end, one of length 9 goes on to
    // the tangent test.
    if (L < 3.0 * z.dMaxRadius * z.dMaxArcAngle)
        return false;
    AX_ELEMENT* pzMate = nullptr;
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzMate) != 0 || pzMate == nullptr || ax_GetUvcPrevInLoop(pzMate, &pzPrev) != 0 ||
        ax_GetUvcNextInLoop(pzMate, &pzNext) != 0) {
        ax_Warn(acName, 99, "loop navigation");
        return false;
    }
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0 || !st_UsableTolerances(adTol)) {
        ax_Warn(acName, 99, "ax_GetTol");
        return false;
    }
    // Unlike IsSideTerminal, this accepts the ends of every part on both sides. bLast picks the
    // second entry of each pair, otherwise the first.
    const auto IsPartEnd = [&](AX_ELEMENT* pz, bool bLast) {
        for (const auto& v : z.avSide)
            for (size_t p = 0; p + 1 < v.size(); p += 2)
                if (v[bLast ? p + 1 : p] == pz)
                    return true;
        return false;
    };
    const auto Tangents = [&](AX_ELEMENT* pz, double adStart[3], double adEnd[3]) {
        return ax_GetUvcInfoInLoop2(pz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, adStart, adEnd) == 0;
    };
    double adMateStart[3] = {}, adMateEnd[3] = {};
    if (!Tangents(pzMate, adMateStart, adMateEnd)) {
        ax_Warn(acName, 99, "ax_GetUvcInfoInLoop2");
        return false;
    }
    // hxVecAng gives radians, converted here because dAngleTol is in degrees.
    const auto Degrees = [&](const double* a, const double* b) { return hxVecAng(adTol[1], a, b) * 180.0 / M_PI; };
    double adStart[3] = {}, adEnd[3] = {};
    // The previous uv curve must close a side part and the next one must open a part, so that the
    // side runs on into the mate. Tangents are compared at the shared point: end of the previous
    // with start of the mate, then end of the mate with start of the next.
    if (pzPrev != nullptr && IsPartEnd(pzPrev, true) && Tangents(pzPrev, adStart, adEnd) &&
        Degrees(adEnd, adMateStart) < dAngleTol)
        return true;
    if (pzNext != nullptr && IsPartEnd(pzNext, false) && Tangents(pzNext, adStart, adEnd) &&
        Degrees(adMateEnd, adStart) < dAngleTol)
        return true;
    return false;
}

// Adds one uv curve to the running sums and never resets them, so the caller clears them once per
// total. A failure after the perimeter step leaves that length added; sums from a failed call
// should not be used.
int st_AddCrvLenOfUvc(AX_ELEMENT* pzUvc, ST_UVC_LENGTH_SUMS* pzSums)
{
    static const char* const acName = "st_AddCrvLenOfUvc";
    if (pzUvc == nullptr || pzSums == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Tolerances the caller could not read are refused, not compared with.
    if (!st_UsableTolerances(pzSums->adTol) || !(pzSums->dAngleTol >= 0.0 && pzSums->dAngleTol < 180.0))
        return ax_Fail(acName, 2, "invalid tolerance");
    // Degenerate uv curves add nothing, not even to the perimeter.
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 1, "ax_CheckUvcDegen");
    if (bDegen != 0)
        return 0;
    int iClass = 0, iSign = 0;
    double l = 0.0;
    if (st_NeighborIsFillet(pzSums->adTol, nullptr, pzUvc, false, &iClass, &l, &iSign, nullptr) != 0)
        return ax_Fail(acName, 11, "st_NeighborIsFillet");
    // Added before the class is looked at, so plain neighbours count in the perimeter although
    // they enter no other sum.
    pzSums->dPerimeter += l;
    // The extra test runs only for ends; the new class moves the edge from the weighted end case
    // to the unweighted one below.
    if (iClass == SP_NEIGHBOR_FILLET_END && st_IsFilletEndAlmostSide(pzUvc))
        iClass = SP_NEIGHBOR_FILLET_END_ALMOST_SIDE;
    if (iClass == SP_NEIGHBOR_PLAIN)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcFace");
    AX_ELEMENT* pzEdge = nullptr;
    if (st_Edge(pzUvc, &pzEdge) != 0)
        return ax_Fail(acName, 22, "ax_GetUvcEdge");
    int bG1 = 0;
    if (sp_CheckEdgeIsG1(pzSums->adTol, pzSums->dAngleTol, pzFace, pzEdge, 0, &bG1) != 0)
        return ax_Fail(acName, 23, "sp_CheckEdgeIsG1");
    if (bG1 == 0) {
        // In strict mode every non-G1 edge with a face across goes to the non-G1 length and stops
        // here. Free edges pass on, so they still reach the free length.
        if (pzSums->bStrict) {
            if (iClass != SP_NEIGHBOR_NONE) {
                pzSums->dNonG1Length += l;
                return 0;
            }
        } else if (iClass == SP_NEIGHBOR_FILLET || iClass == SP_NEIGHBOR_FILLET_SIDE ||
                   iClass == SP_NEIGHBOR_FILLET_CORNER || iClass == SP_NEIGHBOR_FILLET_END_ALMOST_SIDE) {
            pzSums->dNonG1Length += l;
            return 0;
        } else if (iClass == SP_NEIGHBOR_FILLET_END) {
            int iFlag = 0;
            if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
                return ax_Fail(acName, 24, "ax_GetUvcBndFlag");
            // A non-G1 end is set aside only for boundary flag 0 or -1. With another flag it goes
            // on to the switch and is weighted there as an end.
            if (iFlag == 0 || iFlag == -1) {
                pzSums->dNonG1Length += l;
                return 0;
            }
        }
    }
    switch (iClass) {
    case SP_NEIGHBOR_FILLET:
    case SP_NEIGHBOR_FILLET_CORNER:
        if (bG1 != 0) {
            // The only case that adds to dNeighborLength; an almost-side edge adds just to the
            // related length and count.
            pzSums->dNeighborLength += l;
            pzSums->dRelatedLength += l;
            ++pzSums->nRelated;
        }
        break;
    case SP_NEIGHBOR_FILLET_END_ALMOST_SIDE:
        if (bG1 != 0) {
            pzSums->dRelatedLength += l;
            ++pzSums->nRelated;
        }
        break;
    case SP_NEIGHBOR_FILLET_SIDE:
        // The switch decides whether a smooth side counts as related or is kept apart as side
        // length. The convexity tally below is made either way.
        if (pzSums->bFilletSidesCount && bG1 != 0) {
            pzSums->dRelatedLength += l;
            ++pzSums->nRelated;
        } else {
            pzSums->dSideLength += l;
        }
        if (iSign > 0)
            ++pzSums->nConvexSide;
        else if (iSign < 0)
            ++pzSums->nConcaveSide;
        break;
    case SP_NEIGHBOR_FILLET_END:
    case SP_NEIGHBOR_FILLET_SIDE_CONNECTED: {
        // An end weighs more than its length; a connected side half as much.
        const double d = iClass == SP_NEIGHBOR_FILLET_SIDE_CONNECTED ? 0.5 * l : l;
        // The factor is 3 for a G1 end and 2 otherwise. A G1 end of length 10 gives w = 30.
        const double w = (bG1 != 0 ? 3.0 : 2.0) * d;
        ++pzSums->nEnd;
        ++pzSums->nRelated;
        pzSums->dRelatedLength += w;
        // The perimeter already holds the plain length, so only the surplus is added. For the G1
        // end of length 10 that is 20, making its share 30, equal to its related length. Without
        // this, related length could exceed the perimeter.
        pzSums->dPerimeter += w - d;
        break;
    }
    case SP_NEIGHBOR_NONE:
        pzSums->dFreeLength += l;
        ++pzSums->nFree;
        break;
    default:
        break;
    }
    return 0;
}

// Adds every uv curve of one loop to the same sums, so calling it for several loops gives a total
// over all of them. The first failure ends the loop and its code is passed on.
int st_AddCrvLenOfUvcInLoop(AX_ELEMENT* pzLoop, ST_UVC_LENGTH_SUMS* pzSums)
{
    static const char* const acName = "st_AddCrvLenOfUvcInLoop";
    if (pzLoop == nullptr || pzSums == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, &apz) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // Copied and freed before the summing starts, so an early return on failure has no block left
    // to release.
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    for (AX_ELEMENT* pzUvc : v)
        if (const int iRc = st_AddCrvLenOfUvc(pzUvc, pzSums))
            return ax_Fail(acName, iRc, "st_AddCrvLenOfUvc");
    return 0;
}
