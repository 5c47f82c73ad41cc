/*
 * Collects a band of narrow faces from a start face and decides whether it closes on itself. The
 * search runs depth first over end edges; a later face joins if it is a sliver whose sides connect
 * to those of the face before it, or if it carries both sides on. Sides 0 and 1 keep their meaning
 * from face to face, so the two collected edge lists can then be tested for free vertices, which
 * gives the chain type. Unless the band is closed, a second search may swap the start face's sides
 * and ends, and its result counts if closed.
 */
#include "vuq_simplify/step_recognition/st_SearchF1Chain2.h"

#include "vuq_simplify/step_recognition/st_StepElementLists.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_EdgeEdgeConnected.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStraightEnd = 0.3490658503988659;  // an end edge within 20 degrees of straight continues a side
constexpr double kExtensionTurn = 0.7853981633974483;  // 45 degrees

// Null handles and repeats are dropped, so lists built with it keep the order of first arrival.
void st_AppendNew(StElementList* pv, AX_ELEMENT* pz)
{
    if (pz != nullptr && !st_Has(*pv, pz))
        pv->push_back(pz);
}

// The edge a sliver piece comes from (a piece may be of a uv curve).
AX_ELEMENT* st_PieceEdge(const TempEdgeData& z)
{
    char c = 0;
    // A failed type query falls through to the plain return. A uv curve whose edge cannot be read
    // gives null.
    if (z.pzElement != nullptr && ax_GetElementType(z.pzElement, &c) == 0 && c == AX_TYPE_UVCRV) {
        AX_ELEMENT* pzEdge = nullptr;
        return ax_GetUvcEdge(z.pzElement, &pzEdge) == 0 ? pzEdge : nullptr;
    }
    return z.pzElement;
}

// One answer of ax_IsSliverFace, owning its piece arrays.
struct StSliverAnswer {
    // avSide points into the arrays in apz, which this object frees, so the two must be cleared or
    // moved together. Copying is disabled because two copies would free the same arrays.
    int bSliver = 0;
    int n = 0;
    TempEdgeData* apz[2] = {nullptr, nullptr};
    std::vector<const TempEdgeData*> avSide[2];
    StElementList vEnd;

    StSliverAnswer() = default;
    StSliverAnswer(const StSliverAnswer&) = delete;
    StSliverAnswer& operator=(const StSliverAnswer&) = delete;
    ~StSliverAnswer() { Free(); }
    void Free()
    {
        // Both arrays are freed with the count n, so n has to keep its value until this loop is
        // done.
        for (TempEdgeData*& p : apz)
            if (p != nullptr)
                ax_FreeTempEdgeData(n, &p);
        avSide[0].clear();
        avSide[1].clear();
        vEnd.clear();
        n = 0;
        bSliver = 0;
    }
    // The pieces stay where they are in memory and just change owner, so the pointers in avSide
    // remain valid as long as they move along with apz.
    void Swap(StSliverAnswer& z)
    {
        std::swap(bSliver, z.bSliver);
        std::swap(n, z.n);
        std::swap(apz[0], z.apz[0]);
        std::swap(apz[1], z.apz[1]);
        std::swap(avSide[0], z.avSide[0]);
        std::swap(avSide[1], z.avSide[1]);
        std::swap(vEnd, z.vEnd);
    }
    // Can be called again on a used object, since the old answer is freed first. After a failure
    // the object reads as no sliver with empty sides, and whatever the call put into apz is left
    // for Free.
    int Ask(double dWidth, AX_ELEMENT* pzFace)
    {
        Free();
        int nRest = 0;
        AX_ELEMENT** apzRest = nullptr;
        const int iRc = ax_IsSliverFace(dWidth, pzFace, &bSliver, &n, &apz[0], &apz[1], &nRest, &apzRest);
        vEnd = st_Take(iRc == 0 ? nRest : 0, apzRest);
        if (iRc != 0) {
            bSliver = 0;
            return iRc;
        }
        for (int s = 0; s < 2; ++s)
            for (int i = 0; apz[s] != nullptr && i < n; ++i)
                avSide[s].push_back(&apz[s][i]);
        return 0;
    }
};

// The piece's own curve has priority over that of its edge. The callers do not free the result;
// null means that no curve could be found.
NW_CURVE* st_PieceCurve(const TempEdgeData& z)
{
    if (z.pzCurve != nullptr)
        return z.pzCurve;
    NW_CURVE* pz = nullptr;
    AX_ELEMENT* pzEdge = st_PieceEdge(z);
    return pzEdge != nullptr && ax_GetEdgeGeometryPtr(pzEdge, &pz) == 0 ? pz : nullptr;
}

// The end pair whose two pieces are both shorter than the width becomes the
// end edges; of two such pairs the shorter one.
int st_ForceToExtractEdgeToBeRemoved(double dWidth, StSliverAnswer* pz)
{
    static const char* const acName = "st_ForceToExtractEdgeToBeRemoved";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pz->avSide[0].empty() || pz->avSide[1].empty())
            return 0;
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
            return ax_Fail(acName, 10, "ax_GetModelCalcTolerances");
        // The two sides are taken to run in opposite senses, so the front piece of one and the
        // back piece of the other lie at the same end of the face and form one end pair.
        const TempEdgeData* apzPiece[2][2] = {{pz->avSide[0].front(), pz->avSide[1].back()},
                                               {pz->avSide[1].front(), pz->avSide[0].back()}};
        double adLength[2][2];
        for (int p = 0; p < 2; ++p)
            for (int q = 0; q < 2; ++q) {
                adLength[p][q] = 0.0;
                NW_CURVE* pzCurve = st_PieceCurve(*apzPiece[p][q]);
                // The negated test refuses a length that is not a number as well as one of zero.
                if (pzCurve == nullptr ||
                    ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &adLength[p][q]) != 0 ||
                    !(adLength[p][q] > 0.0))
                    return ax_Fail(acName, 20, "failed to calculate curve length");
            }
        // With a width of 0.5, lengths 0.1 and 0.2 against 0.1 and 0.1 make both pairs short; the
        // sums 0.3 and 0.2 then leave the second pair. Equal sums leave the first. If neither pair
        // is short, vEnd stays as it was, and the caller sees from the empty list that nothing was
        // gained.
        bool abShort[2] = {adLength[0][0] < dWidth && adLength[0][1] < dWidth,
                           adLength[1][0] < dWidth && adLength[1][1] < dWidth};
        if (abShort[0] && abShort[1]) {
            if (adLength[1][0] + adLength[1][1] < adLength[0][0] + adLength[0][1])
                abShort[0] = false;
            else
                abShort[1] = false;
        }
        if (!abShort[0] && !abShort[1])
            return 0;
        if (abShort[0]) {
            // The end edges are read before their pieces leave the sides. The caller comes here
            // with more than one piece per side, so neither side is emptied.
            pz->vEnd = {st_PieceEdge(*pz->avSide[0].front()), st_PieceEdge(*pz->avSide[1].back())};
            pz->avSide[0].erase(pz->avSide[0].begin());
            pz->avSide[1].pop_back();
        } else {
            pz->vEnd = {st_PieceEdge(*pz->avSide[0].back()), st_PieceEdge(*pz->avSide[1].front())};
            pz->avSide[0].pop_back();
            pz->avSide[1].erase(pz->avSide[1].begin());
        }
        return 0;
    });
}

bool st_EdgeVertices(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    return ax_GetEdgeStartVertex(pzEdge, ppzStart) == 0 && ax_GetEdgeEndVertex(pzEdge, ppzEnd) == 0;
}

// One edge per side, two end edges sharing no vertex, each side edge
// running from one end edge to the other.
bool st_IsCapableOfRotatingSliverFaceToPortrait(const StSliverAnswer& z)
{
    // The exact counts matter to the caller as well: on success it swaps the roles by indexing
    // vEnd[0], vEnd[1] and the first piece of each side.
    if (z.avSide[0].size() != 1 || z.avSide[1].size() != 1 || z.vEnd.size() != 2)
        return false;
    AX_ELEMENT *a0 = nullptr, *a1 = nullptr, *b0 = nullptr, *b1 = nullptr;
    if (!st_EdgeVertices(z.vEnd[0], &a0, &a1) || !st_EdgeVertices(z.vEnd[1], &b0, &b1))
        return false;
    if (a0 == b0 || a0 == b1 || a1 == b0 || a1 == b1)
        return false;
    auto on = [](AX_ELEMENT* v, AX_ELEMENT* e0, AX_ELEMENT* e1) { return v != nullptr && (v == e0 || v == e1); };
    for (int s = 0; s < 2; ++s) {
        AX_ELEMENT *v0 = nullptr, *v1 = nullptr;
        if (!st_EdgeVertices(st_PieceEdge(*z.avSide[s][0]), &v0, &v1))
            return false;
        const bool bOk = (on(v0, a0, a1) && on(v1, b0, b1)) || (on(v0, b0, b1) && on(v1, a0, a1));
        if (!bOk)
            return false;
    }
    return true;
}

// *pbOk is cleared on failure and not touched on success, so the caller has to start it as true.
// The 0.0 returned with a failure is not a length.
double st_SideLength(const double adTol[3], double dWidth, const std::vector<const TempEdgeData*>& v, bool* pbOk)
{
    double dSum = 0.0;
    for (const TempEdgeData* pz : v) {
        NW_CURVE* pzCurve = st_PieceCurve(*pz);
        int bShort = 0, iPrecise = 0;
        double d = 0.0;
        if (pzCurve == nullptr || gm_IsShortCurve(adTol, dWidth, pzCurve, 1, 0.0, 0.0, &bShort, &d, &iPrecise) != 0) {
            *pbOk = false;
            return 0.0;
        }
        dSum += d;
    }
    return dSum;
}

// An end edge that continues a side almost straight is moved onto that
// side, and the scan starts again.
int st_StraightenEnds(const char* acName, std::array<StElementList, 2>* pavSide, StElementList* pvEnd)
{
    // Each move shortens pvEnd by one, so the restarts come to an end. Starting over is needed
    // because the erase shifts the indices and the moved edge is now the outer edge of its side,
    // which another end edge may continue.
    bool bMoved = true;
    while (bMoved) {
        bMoved = false;
        for (size_t i = 0; i < pvEnd->size() && !bMoved; ++i) {
            AX_ELEMENT* pzEnd = (*pvEnd)[i];
            for (int k = 0; k < 2 && !bMoved; ++k) {
                StElementList& vSide = (*pavSide)[static_cast<size_t>(k)];
                if (vSide.empty())
                    continue;
                for (int iAt = 0; iAt < 2 && !bMoved; ++iAt) {
                    AX_ELEMENT* pzSideEdge = iAt == 0 ? vSide.front() : vSide.back();
                    if (pzSideEdge == pzEnd)
                        continue;
                    AX_ELEMENT* pzVertex = nullptr;
                    double dAngle = 0.0;
                    const int iRc = ax_CheckAngleBetweenEdges(pzEnd, pzSideEdge, &pzVertex, &dAngle);
                    if (iRc > 0)
                        return ax_Fail(acName, 80, "ax_CheckAngleBetweenEdges");
                    // Straight is an angle of pi between the two edges: 170 degrees is 10 off and
                    // moves the end edge, 150 degrees is 30 off and leaves it. A negative result
                    // or a null vertex passes over the pair without a failure.
                    if (iRc != 0 || pzVertex == nullptr || !(std::fabs(dAngle - M_PI) < kStraightEnd))
                        continue;
                    pvEnd->erase(pvEnd->begin() + static_cast<std::ptrdiff_t>(i));
                    // Inserting at the end where the edges meet keeps the side in order from front
                    // to back.
                    if (iAt == 0)
                        vSide.insert(vSide.begin(), pzEnd);
                    else
                        vSide.push_back(pzEnd);
                    bMoved = true;
                }
            }
        }
    }
    return 0;
}

} // namespace

// Length tests come first, then ax_IsSliverFace, then checks of the sides. The output lists are
// appended to, so they should come in empty; with result 0 and *pbSliver false they are left as
// they came in. Where bStrict and bRotating are both set, the strict refusal comes first.
int st_IsSliverFace(double dLimit, AX_ELEMENT* pzFace, bool bStrict, bool bRotating, bool* pbSliver,
                    std::array<StElementList, 2>* pavSide, StElementList* pvEnd)
{
    static const char* const acName = "st_IsSliverFace";
    *pbSliver = false;
    double dShortest = 0.0;
    if (st_ShortestLineOnFace(pzFace, &dShortest) != 0)
        return ax_Fail(acName, 5, "st_ShortestLineOnFace");
    if (dShortest > dLimit)
        return 0;
    double dMin = 0.0, dMax = 0.0;
    if (st_MinMaxEdgesLengthOnFace(pzFace, &dMin, &dMax) != 0)
        return ax_Fail(acName, 7, "st_MinMaxEdgesLengthOnFace");
    if (dMin > dLimit)
        return 0;
    // The test width follows the face's edges but stays within the limit. With dLimit 1, edges
    // from 0.2 to 0.6 give 0.4, while edges from 0.2 to 5 give 2.6, which is cut to 1.
    const double dWidth = std::min((dMin + dMax) / 2.0, dLimit);
    StSliverAnswer z;
    // A failed query counts as no sliver, so one difficult face does not stop the whole search.
    if (z.Ask(dWidth, pzFace) != 0) {
        ax_Warn(acName, 0, "ax_IsSliverFace");
        return 0;
    }
    if (z.bSliver && z.vEnd.empty()) {
        // A sliver without end edges gives the search nowhere to go, so a narrower width is tried:
        // a shortest edge of 0.2 and a width of 1 give 0.6. If that answer has no end edges
        // either, they are taken from short end pieces where possible. The second answer replaces
        // the first when it ends up with end edges.
        const double dWidth2 = (dMin + dWidth) / 2.0;
        StSliverAnswer z2;
        if (z2.Ask(dWidth2, pzFace) == 0 && z2.bSliver) {
            if (z2.n > 1 && z2.vEnd.empty() && st_ForceToExtractEdgeToBeRemoved(dWidth2, &z2) != 0)
                ax_Warn(acName, 0, "st_ForceToExtractEdgeToBeRemoved");
            if (!z2.vEnd.empty())
                z.Swap(z2);
        }
    }
    if (z.avSide[0].empty() || z.avSide[1].empty() || !z.bSliver)
        return 0;
    bool bRotated = false;
    if (bStrict || bRotating) {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 9, "ax_GetTol");
        bool bOk = true;
        const double d0 = st_SideLength(adTol, dWidth, z.avSide[0], &bOk);
        // The second side is measured when the first is short. Otherwise the 0.0 has no effect,
        // since the test on d0 below already fails.
        const double d1 = bOk && d0 <= dLimit ? st_SideLength(adTol, dWidth, z.avSide[1], &bOk) : 0.0;
        if (!bOk)
            return ax_Fail(acName, 11, "gm_IsShortCurve");
        // With both sides within the limit, the face does not stand out as long in the direction
        // of its sides. Strict mode refuses it. Rotating mode makes the end edges the sides and
        // the sides the ends, so the search leaves the face crosswise.
        if (d0 <= dLimit && d1 <= dLimit) {
            if (bStrict)
                return 0;
            if (st_IsCapableOfRotatingSliverFaceToPortrait(z)) {
                for (int k = 0; k < 2; ++k) {
                    st_AppendNew(&(*pavSide)[static_cast<size_t>(k)], z.vEnd[static_cast<size_t>(k)]);
                    st_AppendNew(pvEnd, st_PieceEdge(*z.avSide[k][0]));
                }
                bRotated = true;
            }
        }
    }
    if (!bRotated) {
        for (int k = 0; k < 2; ++k)
            for (const TempEdgeData* pz : z.avSide[k]) {
                int bG1 = 0;
                if (st_CheckEdgeOfG1ContinuousFaces(st_PieceEdge(*pz), &bG1) > 0)
                    return ax_Fail(acName, 30, "st_CheckEdgeOfG1ContinuousFaces");
                // An edge where the faces run on smoothly (G1) is no border of a band, so the face
                // is refused. The test is finished before anything is appended, which keeps the
                // output lists untouched on refusal.
                if (bG1)
                    return 0;
            }
        for (int k = 0; k < 2; ++k)
            for (const TempEdgeData* pz : z.avSide[k])
                st_AppendNew(&(*pavSide)[static_cast<size_t>(k)], st_PieceEdge(*pz));
        for (AX_ELEMENT* pzEnd : z.vEnd)
            st_AppendNew(pvEnd, pzEnd);
    }
    // This runs for rotated faces too. An end edge that moves onto a side no longer leads the
    // search to a neighbour.
    if (const int iRc = st_StraightenEnds(acName, pavSide, pvEnd))
        return iRc;
    *pbSliver = true;
    return 0;
}

namespace {

// The face's edge that leaves the predecessor's side (sharing exactly one
// vertex with it), the scan ending at the first edge on the side.
int st_GetEdgeConnectedToBothEdgeChainAndEdgeToBeRemoved(AX_ELEMENT* pzFace, const StElementList& vChain,
                                                         const StElementList& vEnd, int* pnFound,
                                                         AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzShared,
                                                         AX_ELEMENT** ppzFar)
{
    static const char* const acName = "st_GetEdgeConnectedToBothEdgeChainAndEdgeToBeRemoved";
    *pnFound = 0;
    StElementList vEdge;
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); }, &vEdge))
        return ax_Fail(acName, 10, "ax_CollectAllEdgeInFace");
    for (AX_ELEMENT* pzEdge : vEdge) {
        if (st_Has(vEnd, pzEdge))
            continue;
        if (st_Has(vChain, pzEdge))
            break;
        // Contacts are summed over the side's edges. An edge leaving from the side's tip touches
        // one of them once, total 1. An edge that starts at the joint of two side edges touches
        // both, total 2, and is passed over.
        int nTotal = 0;
        AX_ELEMENT* pzShared = nullptr;
        AX_ELEMENT* pzFar = nullptr;
        for (AX_ELEMENT* pzChainEdge : vChain) {
            int n = 0;
            AX_ELEMENT *pzCommon = nullptr, *pzOther = nullptr, *pzOther2 = nullptr;
            if (ax_EdgeEdgeConnected(pzEdge, pzChainEdge, &n, &pzCommon, &pzOther, &pzOther2) != 0)
                return ax_Fail(acName, 20, "ax_EdgeEdgeConnected");
            if (n > 0) {
                pzShared = pzCommon;
                pzFar = pzOther;
            }
            nTotal += n;
        }
        if (nTotal == 1) {
            *ppzEdge = pzEdge;
            *ppzShared = pzShared;
            *ppzFar = pzFar;
            // With several matches the outputs name the last one, so they are of use when the
            // count is 1, which the caller checks.
            ++*pnFound;
        }
    }
    return 0;
}

// The unit direction from the vertex into the edge.
int st_GetEdgeTangentVector(AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, double adVec[3])
{
    static const char* const acName = "st_GetEdgeTangentVector";
    double dTol0 = 0.0, dTol1 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(1, &dTol1) != 0)
        return ax_Fail(acName, 10, "ax_GetTolByIndex");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 20, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (!st_EdgeVertices(pzEdge, &pzStart, &pzEnd))
        return ax_Fail(acName, 30, "edge vertices");
    const ZB_TOL zTol{dTol0, dTol1, dTol1};
    double t = 0.0;
    double sign = 1.0;
    // The curve's start and end parameters are taken to belong to the edge's start and end vertex.
    // Where both ends are one vertex, this first branch applies.
    if (pzVertex == pzStart) {
        if (ac_GetNbcStartParam(pzCurve, &t) != 0)
            return ax_Fail(acName, 40, "ac_GetNbcStartParam");
    } else if (pzVertex == pzEnd) {
        if (ac_GetNbcEndParam(pzCurve, &t) != 0)
            return ax_Fail(acName, 40, "ac_GetNbcEndParam");
        // At the end vertex the derivative points out of the edge; the sign turns it inward, so
        // the directions of two edges can be compared whichever way their curves run.
        sign = -1.0;
    } else {
        return ax_Fail(acName, 50, "vertex not on edge");
    }
    double adPoint[3], adD1[3];
    if (nwGtPtVc(&zTol, 1, t, pzCurve, adPoint, adD1, nullptr) != 0)
        return ax_Fail(acName, 40, "nwGtPtVc");
    for (int i = 0; i < 3; ++i)
        adVec[i] = sign * adD1[i];
    return 0;
}

// Returns all edges at the vertex, including the one the caller came along, so a size of 2 means
// that the vertex merely joins two edges. *pbOk has to be checked before the size is relied on.
StElementList st_OtherVertexEdges(AX_ELEMENT* pzVertex, bool* pbOk)
{
    StElementList v;
    *pbOk = st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllEdge(pzVertex, pn, papz); }, &v);
    return v;
}

// A neighbour that is no sliver continues the band when both sides go on
// through it: within the width of each other, turning at most 45 degrees
// from each other, not tangent, and with no other edges at its remaining
// vertices.
int st_CheckExtendedFaceChainMaintainSliver(double dLimit, AX_ELEMENT* pzFace,
                                            const std::array<StElementList, 2>& avPrevSide,
                                            std::array<StElementList, 2>* pavSide, const StElementList& vPrevEnd,
                                            StElementList* pvEnd, bool* pbMaintains)
{
    static const char* const acName = "st_CheckExtendedFaceChainMaintainSliver";
    *pbMaintains = false;
    (*pavSide)[0].clear();
    (*pavSide)[1].clear();
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    AX_ELEMENT* apzShared[2] = {nullptr, nullptr};
    AX_ELEMENT* apzFar[2] = {nullptr, nullptr};
    // Index i follows side i of the previous face, so the sides found here line up with the chain
    // and need no swap afterwards.
    for (int i = 0; i < 2; ++i) {
        int n = 0;
        if (st_GetEdgeConnectedToBothEdgeChainAndEdgeToBeRemoved(pzFace, avPrevSide[static_cast<size_t>(i)], vPrevEnd,
                                                                 &n, &apzEdge[i], &apzShared[i], &apzFar[i]) != 0)
            return ax_Fail(acName, 10, "st_GetEdgeConnectedToBothEdgeChainAndEdgeToBeRemoved");
        // With no continuing edge, or more than one, it is unclear where the side goes on. That is
        // an answer and not a failure: the face does not join.
        if (n != 1 || apzFar[0 + i] == nullptr)
            return 0;
    }
    double dTol1 = 0.0;
    if (ax_GetTolByIndex(1, &dTol1) != 0)
        return ax_Fail(acName, 20, "ax_GetTolByIndex");
    double a[3], b[3];
    if (ax_GetVertexGeometry(apzFar[0], a) != 0 || ax_GetVertexGeometry(apzFar[1], b) != 0)
        return ax_Fail(acName, 30, "ax_GetVertexGeometry");
    // The width is measured between the far ends of the first continuing edge on each side, not
    // along the whole face.
    if (std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) > dLimit)
        return 0;
    double t0[3], t1[3];
    if (st_GetEdgeTangentVector(apzEdge[0], apzShared[0], t0) != 0 ||
        st_GetEdgeTangentVector(apzEdge[1], apzShared[1], t1) != 0)
        return ax_Fail(acName, 40, "st_GetEdgeTangentVector");
    double dAngle = 0.0;
    // Both directions begin at the previous face's sides and point away from them, so sides that
    // run on in parallel give 0. An angle of 30 degrees passes and 60 does not; one that cannot be
    // computed is refused as well.
    if (hxVecRad(dTol1, t0, t1, &dAngle) != 0 || dAngle > kExtensionTurn)
        return 0;
    for (AX_ELEMENT* pzEdge : apzEdge) {
        int bG1 = 0;
        if (st_CheckEdgeOfG1ContinuousFaces(pzEdge, &bG1) > 0)
            return ax_Fail(acName, 45, "st_CheckEdgeOfG1ContinuousFaces");
        if (bG1)
            return 0;
    }
    StElementList vFaceEdge;
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); }, &vFaceEdge))
        return ax_Fail(acName, 70, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < 2; ++i) {
        StElementList& vSide = (*pavSide)[static_cast<size_t>(i)];
        vSide.push_back(apzEdge[i]);
        AX_ELEMENT* pzCurrent = apzEdge[i];
        AX_ELEMENT* pzVertex = apzFar[i];
        // A closed walk ends where it started.
        for (size_t nStep = 0; nStep <= vFaceEdge.size(); ++nStep) {
            bool bOk = false;
            const StElementList vAt = st_OtherVertexEdges(pzVertex, &bOk);
            if (!bOk)
                return ax_Fail(acName, 60, "ax_GetVertexAllEdge");
            // The walk passes through vertices that join two edges, since these split a side
            // without anything branching off; another number of edges ends the side. The loop
            // bound stops the walk even if it leaves the edges of this face.
            if (vAt.size() != 2)
                break;
            AX_ELEMENT* pzNext = vAt[0] == pzCurrent ? vAt[1] : vAt[0];
            if (vAt[0] != pzCurrent && vAt[1] != pzCurrent)
                return ax_Fail(acName, 62, "current edge missing");
            if (st_Has(vSide, pzNext))
                break;
            AX_ELEMENT *v0 = nullptr, *v1 = nullptr;
            if (!st_EdgeVertices(pzNext, &v0, &v1))
                return ax_Fail(acName, 64, "edge vertices");
            if (v0 != pzVertex && v1 != pzVertex)
                return ax_Fail(acName, 66, "vertex missing on its edge");
            vSide.push_back(pzNext);
            pzCurrent = pzNext;
            pzVertex = v0 == pzVertex ? v1 : v0;
        }
    }
    StElementList vVertex;
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectVerticesFromEdges(static_cast<int>(vFaceEdge.size()), vFaceEdge.data(), pn, papz);
        }, &vVertex))
        return ax_Fail(acName, 72, "ax_CollectVerticesFromEdges");
    StElementList vSideVertex;
    for (const StElementList& vSide : *pavSide)
        for (AX_ELEMENT* pzEdge : vSide) {
            AX_ELEMENT *v0 = nullptr, *v1 = nullptr;
            if (!st_EdgeVertices(pzEdge, &v0, &v1))
                return ax_Fail(acName, 74, "edge vertices");
            vSideVertex.push_back(v0);
            vSideVertex.push_back(v1);
        }
    // The check covers the vertices of this face that lie on neither side, where more or fewer
    // than two edges refuse the face. The side lists are already filled by then, so the caller
    // must go by *pbMaintains and not by the lists.
    for (AX_ELEMENT* pzVertex : vVertex) {
        if (st_Has(vSideVertex, pzVertex))
            continue;
        bool bOk = false;
        if (st_OtherVertexEdges(pzVertex, &bOk).size() != 2 || !bOk) {
            if (!bOk)
                return ax_Fail(acName, 76, "ax_GetVertexAllEdge");
            return 0;
        }
    }
    pvEnd->clear();
    // What is neither an entry edge nor on a side becomes the new end. Leaving out vPrevEnd makes
    // the search go forward from here and not back over the edges it came through.
    for (AX_ELEMENT* pzEdge : vFaceEdge)
        if (!st_Has(vPrevEnd, pzEdge) && !st_Has((*pavSide)[0], pzEdge) && !st_Has((*pavSide)[1], pzEdge))
            pvEnd->push_back(pzEdge);
    *pbMaintains = true;
    return 0;
}

// A face waiting to be searched, with what its predecessor hands on.
struct StPending {
    // Holds copies of the predecessor's own sides and ends, not the chain's. The start face can
    // push two neighbours, and when the second is popped the chain may have grown in the first
    // direction, so the second must be matched against the start face. The start face itself has
    // depth 0 and bHasPrev false.
    AX_ELEMENT* pzFace;
    size_t nDepth;
    std::array<StElementList, 2> avPrevSide;
    StElementList vPrevEnd;
    bool bHasPrev;
};

void st_AppendSides(StF1Chain* pzChain, const std::array<StElementList, 2>& avSide)
{
    for (size_t k = 0; k < 2; ++k)
        for (AX_ELEMENT* pzEdge : avSide[k])
            st_AppendNew(&pzChain->avEdge[k], pzEdge);
}

// One face of the depth-first search: whether it joins the chain, and with
// which sides and end edges.
int st_SearchOneFace(double dLimit, const StPending& z, bool bPass, bool bRetry, StF1Chain* pzChain,
                     std::array<StElementList, 2>* pavSide, StElementList* pvEnd, bool* pbJoined)
{
    static const char* const acName = "st_SearchF1Chain";
    *pbJoined = false;
    StElementList vLoop;
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(z.pzFace, pn, papz); }, &vLoop))
        return ax_Fail(acName, 15, "ax_GetFaceAllLoop");
    // A face with more than one loop has a hole, and it is left out of the band without a failure.
    if (vLoop.size() > 1)
        return 0;
    bool bSliver = false;
    // Strict and rotating mode concern the start face; faces reached later get the plain test.
    if (st_IsSliverFace(dLimit, z.pzFace, bPass && z.nDepth == 0, bRetry && z.nDepth == 0, &bSliver, pavSide,
                        pvEnd) != 0)
        return ax_Fail(acName, 20, "st_IsSliverFace");
    // The first face has to be a sliver itself, since the extension test needs the sides of a face
    // before it.
    if (!bSliver && pzChain->vFace.empty())
        return 0;
    bool bExtend = !bSliver;
    if (bSliver && z.bHasPrev) {
        // ab[i][j] tells whether side i of the previous face connects to side j of this one.
        // {{1,0},{0,1}} keeps the sides, and {{0,1},{1,0}} swaps them, so that index 0 stays on
        // the same border of the band. A result such as {{1,1},{0,0}} gives no clear match, and
        // the face goes to the extension test.
        int ab[2][2] = {{0, 0}, {0, 0}};
        for (size_t i = 0; i < 2; ++i)
            for (size_t j = 0; j < 2; ++j)
                if (st_IsEdgeChainEdgeChainConnected(z.avPrevSide[i], (*pavSide)[j], &ab[i][j]) != 0)
                    return ax_Fail(acName, 50, "st_IsEdgeChainEdgeChainConnected");
        const bool bEach = (ab[0][0] + ab[0][1] == 1) && (ab[1][0] + ab[1][1] == 1);
        if (bEach && ab[0][0] && ab[1][1]) {
            // same sides
        } else if (bEach && ab[0][1] && ab[1][0]) {
            std::swap((*pavSide)[0], (*pavSide)[1]);
        } else {
            bExtend = true;
        }
    }
    if (bExtend) {
        if (!z.bHasPrev)
            return 0;
        // A sliver that failed the match above has left its end edges here. They are dropped
        // because the extension test works out its own.
        pvEnd->clear();
        bool bMaintains = false;
        if (st_CheckExtendedFaceChainMaintainSliver(dLimit, z.pzFace, z.avPrevSide, pavSide, z.vPrevEnd, pvEnd,
                                                    &bMaintains) != 0)
            return ax_Fail(acName, 100, "st_CheckExtendedFaceChainMaintainSliver");
        if (!bMaintains)
            return 0;
    }
    st_AppendSides(pzChain, *pavSide);
    pzChain->vFace.push_back(z.pzFace);
    *pbJoined = true;
    return 0;
}

// The search keeps its own stack, so a long band cannot exhaust the call
// stack; a face already in the chain is passed over, so a ring ends.
int st_SearchF1Chain(double dLimit, AX_ELEMENT* pzFace, bool bPass, bool bRetry, StF1Chain* pzChain)
{
    static const char* const acName = "st_SearchF1Chain";
    st_ElementIdSet sVisited;
    std::vector<StPending> vStack;
    vStack.push_back({pzFace, 0, {}, {}, false});
    while (!vStack.empty()) {
        StPending z = std::move(vStack.back());
        vStack.pop_back();
        // A face can be on the stack more than once, for instance from both directions of a ring,
        // so the check is made on popping. A face that did not join is not marked and may be tried
        // again from another neighbour.
        if (sVisited.count(z.pzFace) != 0)
            continue;
        std::array<StElementList, 2> avSide;
        StElementList vEnd;
        bool bJoined = false;
        if (const int iRc = st_SearchOneFace(dLimit, z, z.nDepth == 0 && bPass, z.nDepth == 0 && bRetry, pzChain,
                                             &avSide, &vEnd, &bJoined))
            return z.nDepth == 0 ? iRc : ax_Fail(acName, 190, "st_SearchF1Chain");
        if (!bJoined)
            continue;
        sVisited.insert(z.pzFace);
        StElementList vNeighbor;
        for (AX_ELEMENT* pzEdge : vEnd) {
            if (pzEdge == nullptr)
                continue;
            StElementList vFace;
            if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); }, &vFace))
                return ax_Fail(acName, 150, "ax_GetEdgeAllFace");
            for (AX_ELEMENT* pz : vFace)
                if (pz != z.pzFace)
                    st_AppendNew(&vNeighbor, pz);
        }
        // Inside a band the end edges lead to one face behind, which is already visited, and one
        // ahead. With more than two neighbours the band branches: the face stays in the chain, but
        // the search does not go past it.
        if (vNeighbor.empty() || vNeighbor.size() > 2)
            continue;
        // The first neighbour is searched first: it goes on top.
        for (size_t i = vNeighbor.size(); i-- > 0;)
            vStack.push_back({vNeighbor[i], z.nDepth + 1, avSide, vEnd, true});
    }
    return 0;
}

} // namespace

// A vertex is free when at most one edge of the chain meets there. Edges a-b and b-c give a and c,
// so 2; a ring of several edges gives 0, and so does an empty chain. The count can pass 2, but no
// more than two vertices are stored; apzFree may be null if just the count is wanted.
int st_GetEdgeChainFreeVertex(const StElementList& vChain, int* pnFree, AX_ELEMENT* apzFree[2])
{
    static const char* const acName = "st_GetEdgeChainFreeVertex";
    if (pnFree == nullptr)
        return ax_Fail(acName, 10, "null pointer");
    *pnFree = 0;
    if (vChain.size() == 1) {
        AX_ELEMENT *v0 = nullptr, *v1 = nullptr;
        if (!st_EdgeVertices(vChain[0], &v0, &v1))
            return ax_Fail(acName, 30, "edge vertices");
        // A single closed edge has no loose end, yet its vertex may list it just once, which the
        // rule below would take for a free vertex.
        if (v0 == v1)
            return 0;
    }
    for (AX_ELEMENT* pzEdge : vChain) {
        AX_ELEMENT* av[2] = {nullptr, nullptr};
        if (!st_EdgeVertices(pzEdge, &av[0], &av[1]))
            return ax_Fail(acName, 30, "edge vertices");
        for (AX_ELEMENT* pzVertex : av) {
            if (pzVertex == nullptr)
                return ax_Fail(acName, 35, "NULL Vertex");
            bool bOk = false;
            const StElementList vAt = st_OtherVertexEdges(pzVertex, &bOk);
            if (!bOk)
                return ax_Fail(acName, 40, "ax_GetVertexAllEdge");
            const auto nIn = std::count_if(vAt.begin(), vAt.end(), [&](AX_ELEMENT* e) { return st_Has(vChain, e); });
            if (nIn <= 1) {
                if (*pnFree < 2 && apzFree != nullptr)
                    apzFree[*pnFree] = pzVertex;
                ++*pnFree;
            }
        }
    }
    return 0;
}

namespace {

int st_IsVerticesOnSameFaceGroup(const StElementList& vChain, AX_ELEMENT* const apzA[2], AX_ELEMENT* const apzB[2],
                                 st_ElementIdSet* psEndFace)
{
    static const char* const acName = "st_IsVerticesOnSameFaceGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The free vertices of the two sides come in no fixed pairing. A0-B0 with A1-B1 is tried
        // first, and A0-B1 with A1-B0 when no edge joins A0 and B0.
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        if (ax_GetEdgeBetweenVertices(apzA[0], apzB[0], &apzEdge[0]) != 0)
            return ax_Fail(acName, 10, "ax_GetEdgeBetweenVertices");
        if (apzEdge[0] != nullptr) {
            if (ax_GetEdgeBetweenVertices(apzA[1], apzB[1], &apzEdge[1]) != 0)
                return ax_Fail(acName, 20, "ax_GetEdgeBetweenVertices");
        } else {
            if (ax_GetEdgeBetweenVertices(apzA[0], apzB[1], &apzEdge[0]) != 0)
                return ax_Fail(acName, 40, "ax_GetEdgeBetweenVertices");
            if (ax_GetEdgeBetweenVertices(apzA[1], apzB[0], &apzEdge[1]) != 0)
                return ax_Fail(acName, 50, "ax_GetEdgeBetweenVertices");
        }
        // Both ends of the band need an edge of their own. Otherwise the face set stays as it came
        // in, and if that is empty the caller leaves the chain open.
        if (apzEdge[0] == nullptr || apzEdge[1] == nullptr || apzEdge[0] == apzEdge[1])
            return 0;
        if (st_GetCommonFacesOnEdges(apzEdge, vChain, psEndFace) != 0)
            return ax_Fail(acName, 30, "st_GetCommonFacesOnEdges");
        return 0;
    });
}

} // namespace

int st_IsFaceChainClosed(const StElementList& vChain, const std::array<StElementList, 2>& avSide, int* piType,
                         st_ElementIdSet* psEndFace)
{
    static const char* const acName = "st_IsFaceChainClosed";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        *piType = ST_F1_CHAIN_OPEN;
        if (vChain.empty())
            return 0;
        int an[2] = {0, 0};
        AX_ELEMENT* aapz[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
        for (size_t k = 0; k < 2; ++k)
            if (st_GetEdgeChainFreeVertex(avSide[k], &an[k], aapz[k]) != 0)
                return ax_Fail(acName, 20, "st_GetEdgeChainFreeVertex");
        // A simple side has 2 free vertices, or 0 if it is a ring. Other counts come from a side
        // that branches or falls into pieces, and the type stays open. One ring and one side with
        // two tips pass this test but match neither case below, so they stay open too.
        if ((an[0] != 0 && an[0] != 2) || (an[1] != 0 && an[1] != 2))
            return 0;
        if (an[0] == 0 && an[1] == 0) {
            *piType = ST_F1_CHAIN_CLOSED;
            return 0;
        }
        if (an[0] == 2 && an[1] == 2) {
            if (st_IsVerticesOnSameFaceGroup(vChain, aapz[0], aapz[1], psEndFace) != 0)
                return ax_Fail(acName, 30, "st_IsVerticesOnSameFaceGroup");
            if (!psEndFace->empty())
                *piType = ST_F1_CHAIN_HALF_CLOSED;
        }
        return 0;
    });
}

namespace {

// Starts from a blank chain, so nothing of an earlier search mixes in. If the start face did not
// qualify, the chain stays empty and the type is not worked out.
int st_SearchOnce(double dLimit, AX_ELEMENT* pzFace, bool bPass, bool bRetry, StF1Chain* pzChain)
{
    static const char* const acName = "st_SearchF1Chain2";
    *pzChain = StF1Chain();
    if (st_SearchF1Chain(dLimit, pzFace, bPass, bRetry, pzChain) != 0)
        return ax_Fail(acName, 99, "st_SearchF1Chain");
    if (pzChain->vFace.empty())
        return 0;
    if (st_IsFaceChainClosed(pzChain->vFace, pzChain->avEdge, &pzChain->iType, &pzChain->sEndFace) != 0)
        return ax_Fail(acName, 99, "st_IsFaceChainClosed");
    return 0;
}

} // namespace

int st_SearchF1Chain2(double dLimit, AX_ELEMENT* pzBody, AX_ELEMENT* pzFace, bool bPass, bool bRetry,
                      StF1Chain* pzChain)
{
    static const char* const acName = "st_SearchF1Chain2";
    (void)pzBody;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzChain == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        if (const int iRc = st_SearchOnce(dLimit, pzFace, bPass, bRetry, pzChain))
            return iRc;
        // A second search is skipped when the first found no face, when it already allowed the
        // swap, or when the band is closed. A half closed band is still tried again.
        if (pzChain->vFace.empty() || bRetry || pzChain->iType == ST_F1_CHAIN_CLOSED)
            return 0;
        StF1Chain zRetry;
        // The second search writes to its own chain, so the first result survives a failure as
        // well as an open or half closed outcome. That is also why a failure here is a warning and
        // the function still returns 0.
        if (st_SearchOnce(dLimit, pzFace, bPass, true, &zRetry) != 0) {
            ax_Warn(acName, 0, "st_SearchF1Chain2 retry");
            return 0;
        }
        if (!zRetry.vFace.empty() && zRetry.iType == ST_F1_CHAIN_CLOSED)
            *pzChain = std::move(zRetry);
        return 0;
    });
}
