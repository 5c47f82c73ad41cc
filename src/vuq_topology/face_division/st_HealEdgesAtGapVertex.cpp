/*
 * Three steps used when edges are healed at a vertex whose edge ends stand apart. The first two
 * only answer questions: one compares an edge's faces and badness with its continuation through a
 * two-edge vertex, the other looks for a boundary flag on the edge's uv-curves. The third changes
 * the model: for each uv-curve it finds the loop neighbour at the vertex, intersects the two edge
 * curves, cuts the edge's curve at a single crossing and may then move the vertex. All return 0 or
 * a code from ax_Fail, and answer through an output pointer that is set before the model is
 * queried.
 */
#include "vuq_topology/face_division/st_HealEdgesAtGapVertex.h"

#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_gtegvx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr const char* kCanHeal = "st_CanHealInsertedEdge";
constexpr const char* kBoundary = "st_IsFullBoundaryEdge";
constexpr const char* kCross = "st_HealCurveIntersectionAroundVertex";

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// An element array from ax_calloc, taken over.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ppz)
{
    // Copies the array and frees it at once, so callers can return early from a loop over the
    // result without leaking. A null array or a count of zero or less gives an empty vector; the
    // elements themselves are not freed.
    std::vector<AX_ELEMENT*> v;
    if (ppz != nullptr)
        v.assign(ppz, ppz + (n > 0 ? n : 0));
    void* pv = ppz;
    ax_free(&pv);
    return v;
}

// Lets a unique_ptr release a curve with nwFreNbs, so both halves of a cut are freed on each way
// out, errors included.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The faces of the edge's uv-curves; false when a face lookup fails.
bool FacesOf(const std::vector<AX_ELEMENT*>& vUvc, std::vector<AX_ELEMENT*>* pvFace)
{
    // Keeps one entry per uv-curve in the same order, repeats included: an edge used twice by one
    // face gives two equal entries, which the callers test for. After a failure the vector holds
    // only the faces found so far.
    pvFace->clear();
    for (AX_ELEMENT* pz : vUvc) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pz, &pzFace) != 0)
            return false;
        pvFace->push_back(pzFace);
    }
    return true;
}

// One loop passage of a uv-curve: where it begins and ends, and whether the
// vertex is its edge's end.
struct Passage {
    AX_ELEMENT* pzEdge = nullptr;
    // First and last follow the direction of the loop, not that of the edge's curve; iDir is
    // needed to turn one into the other.
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    // 1 when the loop runs along the edge's own direction; 0 is refused by the caller as unknown.
    int iDir = 0;
};

} // namespace

// The answer starts as 1 and only the last test in the vertex loop can turn it to 0, so each early
// return of 0 and each continue means "nothing speaks against healing". The cheap id and vertex
// tests come before the bad-edge test and the face lookups.
int st_CanHealInsertedEdge(int iIdLimit, AX_ELEMENT* pzEdge, int* pbMayHeal)
{
    if (pzEdge == nullptr || pbMayHeal == nullptr)
        return ax_Fail(kCanHeal, 1, "NULL pointer");
    *pbMayHeal = 1;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(kCanHeal, 1, "ax_getidx Error");
    // The limit itself still counts as not inserted: with a limit of 40, edge 40 may be healed
    // without further tests and edge 41 goes on to them.
    if (iId <= iIdLimit)
        return 0;
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(kCanHeal, 11, "ax_GetEdgeVertices Error");
    if (apzVertex[0] == apzVertex[1])
        return 0;
    int bBad = 0;
    if (hl_IsBadEdge(pzEdge, &bBad) != 0)
        return ax_Fail(kCanHeal, 12, "hl_IsBadEdge Error");
    if (bBad != 1)
        return 0;
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(kCanHeal, 13, "ax_GetEdgeAllUvc Error");
    std::vector<AX_ELEMENT*> vFace;
    if (!FacesOf(Take(nUvc, ppzUvc), &vFace))
        return ax_Fail(kCanHeal, 14, "ax_GetUvcFace Error");
    // The comparison below needs two different faces; an open edge, one with more than two uses,
    // or a seam within one face is left healable.
    if (vFace.size() != 2 || vFace[0] == vFace[1])
        return 0;
    // Either end is enough to bar the healing, so the second vertex is looked at only when the
    // first gave no reason.
    for (AX_ELEMENT* pzVertex : apzVertex) {
        int nVxe = 0;
        AX_ELEMENT** ppzVxe = nullptr;
        if (ax_GetVertexAllVxe(pzVertex, &nVxe, &ppzVxe) != 0)
            return ax_Fail(kCanHeal, 21, "ax_GetVertexAllVxe Error");
        // Only the count matters here; the call is made to free the array.
        Take(nVxe, ppzVxe);
        if (nVxe != 2)
            continue;
        int nEdge = 0;
        AX_ELEMENT** ppzEdge = nullptr;
        if (ax_gtegvx(pzVertex, &nEdge, &ppzEdge) != 0)
            return ax_Fail(kCanHeal, 22, "ax_gtegvx Error");
        const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, ppzEdge);
        // Two entries that are the same edge would leave no other edge to compare with.
        if (vEdge.size() != 2 || vEdge[0] == vEdge[1])
            continue;
        AX_ELEMENT* pzOther = vEdge[0] == pzEdge ? vEdge[1] : vEdge[0];
        AX_ELEMENT* pzCurve = nullptr;
        int iDegen = 0;
        if (ax_GetEdgeCurve(pzOther, &pzCurve) != 0)
            return ax_Fail(kCanHeal, 23, "ax_GetEdgeCurve Error");
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(kCanHeal, 24, "ax_GetCurveDegenFlag Error");
        if (iDegen == 1)
            continue;
        int nOther = 0;
        AX_ELEMENT** ppzOther = nullptr;
        if (ax_GetEdgeAllUvc(pzOther, &nOther, &ppzOther) != 0)
            return ax_Fail(kCanHeal, 25, "ax_GetEdgeAllUvc Error");
        std::vector<AX_ELEMENT*> vOtherFace;
        if (!FacesOf(Take(nOther, ppzOther), &vOtherFace))
            return ax_Fail(kCanHeal, 26, "ax_GetUvcFace Error");
        if (vOtherFace.size() != 2 || vOtherFace[0] == vOtherFace[1])
            continue;
        // The order of the uv-curves differs from edge to edge, so faces (A, B) must also match
        // (B, A).
        const bool bSameFaces = (vOtherFace[0] == vFace[0] && vOtherFace[1] == vFace[1]) ||
                                (vOtherFace[0] == vFace[1] && vOtherFace[1] == vFace[0]);
        if (!bSameFaces)
            continue;
        int bOtherBad = 0;
        if (hl_IsBadEdge(pzOther, &bOtherBad) != 0)
            return ax_Fail(kCanHeal, 27, "hl_IsBadEdge Error");
        // The neighbour is good and lies between the same faces. For example, an edge divided at
        // (0.5, 0, 0) whose first half is good and whose inserted second half is 0.03 off its
        // faces gives 0; if the first half is bad too, the answer stays 1.
        if (bOtherBad != 1) {
            *pbMayHeal = 0;
            return 0;
        }
    }
    return 0;
}

// One flagged uv-curve is enough, whichever face it belongs to: flags 0 and 3 give 1, flags 0 and
// -1 give 0.
int st_IsFullBoundaryEdge(AX_ELEMENT* pzEdge, int* pbBoundary)
{
    if (pzEdge == nullptr || pbBoundary == nullptr)
        return ax_Fail(kBoundary, 1, "NULL pointer");
    *pbBoundary = 0;
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(kBoundary, 11, "ax_GetEdgeAllUvc Error");
    for (AX_ELEMENT* pz : Take(nUvc, ppzUvc)) {
        int iFlag = 0;
        if (ax_GetUvcBndFlag(pz, &iFlag) != 0)
            return ax_Fail(kBoundary, 12, "ax_GetUvcBndFlag Error");
        if (iFlag >= 1 && iFlag <= 4) {
            *pbBoundary = 1;
            break;
        }
    }
    return 0;
}

// Two tolerances are at work: dTol decides whether the gap at the vertex is worth treating, while
// model tolerance 0 (dTol0) judges crossings, leftover lengths and coinciding points. The
// uv-curves are handled one after another, and a cut made for one is seen by the next.
int st_HealCurveIntersectionAroundVertex(double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex, int* pbStop)
{
    if (pzEdge == nullptr || pzVertex == nullptr || pbStop == nullptr)
        return ax_Fail(kCross, 1, "NULL pointer");
    *pbStop = 0;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(kCross, 1, "ax_GetTolByIndex Error");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(kCross, 2, "ax_GetTol Error");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int nUvc = 0;
    AX_ELEMENT** ppzUvc = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, &ppzUvc) != 0)
        return ax_Fail(kCross, 3, "ax_GetEdgeAllUvc Error");
    for (AX_ELEMENT* pzUvc : Take(nUvc, ppzUvc)) {
        Passage zSelf;
        if (ax_GetUvcInfoInLoop(pzUvc, &zSelf.iDir, &zSelf.pzEdge, &zSelf.pzFirst, &zSelf.pzLast, nullptr, nullptr) !=
            0)
            return ax_Fail(kCross, 11, "ax_GetUvcInfoInLoop Error");
        if (zSelf.iDir == 0)
            return ax_Fail(kCross, 12, "unknown dir");
        // With both ends at the vertex, it is not clear which end the gap belongs to, so the
        // uv-curve is passed over.
        if (zSelf.pzFirst == pzVertex && zSelf.pzLast == pzVertex)
            continue;
        if (zSelf.pzFirst != pzVertex && zSelf.pzLast != pzVertex)
            return ax_Fail(kCross, 13, "illegal topology");
        // The neighbour that meets the uv-curve at the vertex.
        const bool bStartsHere = zSelf.pzFirst == pzVertex;
        // A uv-curve that starts at the vertex meets its predecessor there, one that ends there
        // meets its successor. Degenerate uv-curves are skipped, since they have no usable edge
        // curve to intersect.
        AX_ELEMENT* pzNext = nullptr;
        if (bStartsHere ? ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzNext) != 0
                        : ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0)
            return ax_Fail(kCross, bStartsHere ? 14 : 15,
                           bStartsHere ? "ax_GetNonDegenUvcPrevInLoop Error" : "ax_GetNonDegenUvcNextInLoop Error");
        Passage zNext;
        if (pzNext == nullptr ||
            ax_GetUvcInfoInLoop(pzNext, &zNext.iDir, &zNext.pzEdge, &zNext.pzFirst, &zNext.pzLast, nullptr, nullptr) !=
                0)
            return ax_Fail(kCross, 16, "ax_GetUvcInfoInLoop Error");
        if (zNext.iDir == 0)
            return ax_Fail(kCross, 17, "unknown dir");
        // The same ambiguity as above, now for the neighbour.
        if (zNext.pzFirst == pzVertex && zNext.pzLast == pzVertex)
            continue;
        if (zNext.pzFirst != pzVertex && zNext.pzLast != pzVertex)
            return ax_Fail(kCross, 18, "illegal topology");
        // The loop runs the uv-curve with its edge when the sense is 1.
        const bool bSelfEnd = (zSelf.pzLast == pzVertex) == (zSelf.iDir == 1);
        const bool bNextEnd = (zNext.pzLast == pzVertex) == (zNext.iDir == 1);

        NW_CURVE* pzSelfCurve = nullptr;
        NW_CURVE* pzNextCurve = nullptr;
        // Fetched anew for each uv-curve, because an earlier pass may have replaced this edge's
        // geometry.
        if (ax_GetEdgeGeometryPtr(zSelf.pzEdge, &pzSelfCurve) != 0 || pzSelfCurve == nullptr)
            return ax_Fail(kCross, 31, "ax_GetEdgeGeometryPtr Error");
        if (ax_GetEdgeGeometryPtr(zNext.pzEdge, &pzNextCurve) != 0 || pzNextCurve == nullptr)
            return ax_Fail(kCross, 32, "ax_GetEdgeGeometryPtr Error");
        double adS[3], adE[3], adNS[3], adNE[3];
        if (gm_GetNbcTerminals(adTol, pzSelfCurve, 0, adS, adE, nullptr, nullptr) != 0)
            return ax_Fail(kCross, 25, "gm_GetNbcTerminals Error");
        if (gm_GetNbcTerminals(adTol, pzNextCurve, 0, adNS, adNE, nullptr, nullptr) != 0)
            return ax_Fail(kCross, 26, "gm_GetNbcTerminals Error");
        // The ends already meet closely enough. After a cut that closed the gap on both sides, the
        // edge's other uv-curve normally leaves here.
        if (Distance(bSelfEnd ? adE : adS, bNextEnd ? adNE : adNS) < dTol)
            continue;

        AX_ELEMENT* apzSelfV[2] = {nullptr, nullptr};
        AX_ELEMENT* apzNextV[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(zSelf.pzEdge, &apzSelfV[0], &apzSelfV[1]) != 0)
            return ax_Fail(kCross, 33, "ax_GetEdgeVertices Error");
        if (ax_GetEdgeVertices(zNext.pzEdge, &apzNextV[0], &apzNextV[1]) != 0)
            return ax_Fail(kCross, 34, "ax_GetEdgeVertices Error");
        // Curves that meet again at their far ends would show that joint as
        // a second crossing: name it. Their ends at the vertex stand apart
        // (the gap), so they are not named.
        ConnectionFlags zFlags{{0, 0, 0, 0}};
        // Index of the end away from the vertex, 0 for start and 1 for end, valid for the vertex
        // arrays and the flags alike.
        const int iSelfFar = bSelfEnd ? 0 : 1;
        const int iNextFar = bNextEnd ? 0 : 1;
        // The four flags are indexed by own end times 2 plus neighbour's end. If the edge's start
        // (0) and the neighbour's end (1) share a vertex, flag 1 is set.
        if (apzSelfV[iSelfFar] == apzNextV[iNextFar])
            zFlags.aiFlag[2 * iSelfFar + iNextFar] = 1;
        int32_t nPair = 0;
        double* pdPair = nullptr;
        if (gm_CheckIntersectionOf2Curves2(dTol0, dTol0, pzSelfCurve, pzNextCurve, zFlags, 0, &nPair, &pdPair) != 0)
            return ax_Fail(kCross, 35, "gm_CheckIntersectionOf2Curves2 Error");
        // The parameters are copied out before the array is freed; they are used only when there
        // is exactly one crossing.
        const double tSelf = nPair == 1 ? pdPair[0] : 0.0;
        const double tNext = nPair == 1 ? pdPair[1] : 0.0;
        if (pdPair != nullptr) {
            void* pv = pdPair;
            ts_free(&pv);
        }
        // Without a crossing there is nowhere to cut, and with several there is no clear choice
        // between them.
        if (nPair != 1)
            continue;

        double tStart = 0.0, tEnd = 0.0;
        if (gm_GetCurveParamRange(pzSelfCurve, &tStart, &tEnd) != 0)
            return ax_Fail(kCross, 36, "gm_GetCurveParamRange Error");
        double dToVertex = 0.0, dToFar = 0.0;
        // The crossing divides the curve into a part towards the vertex and a part towards the far
        // end, measured as lengths because parameters need not be proportional to length. With the
        // vertex at the curve's end, the vertex part runs from tSelf to tEnd, otherwise from
        // tStart to tSelf.
        if (nwLenNbs2(&zTol, bSelfEnd ? tSelf : tStart, bSelfEnd ? tEnd : tSelf, pzSelfCurve, &dToVertex) != 0)
            return ax_Fail(kCross, 37, "nwLenNbs2 Error");
        if (nwLenNbs2(&zTol, bSelfEnd ? tStart : tSelf, bSelfEnd ? tSelf : tEnd, pzSelfCurve, &dToFar) != 0)
            return ax_Fail(kCross, 38, "nwLenNbs2 Error");
        // The curve already ends at the crossing within tolerance; a cut would split off a sliver.
        if (dToVertex < dTol0)
            continue;
        // Cutting here would leave almost nothing of the edge. The caller is told through *pbStop,
        // and the remaining uv-curves are not examined.
        if (dToFar < dTol0) {
            *pbStop = 1;
            return 0;
        }
        // Only an overrun shorter than the rest is removed. An edge from -0.05 to 1 that crosses
        // at 0 has 0.05 towards the vertex and 1 towards the far end, so it is cut; a crossing
        // beyond the middle is ignored.
        if (dToFar < dToVertex)
            continue;

        double adCross[3], adNextCross[3];
        // Both points are taken before the cut, while pzSelfCurve is still the edge's curve; it is
        // not used again after the replacement below.
        if (nwGtPtVc(&zTol, 0, tSelf, pzSelfCurve, adCross, nullptr, nullptr) != 0)
            return ax_Fail(kCross, 51, "nwGtPtVc Error");
        if (nwGtPtVc(&zTol, 0, tNext, pzNextCurve, adNextCross, nullptr, nullptr) != 0)
            return ax_Fail(kCross, 52, "nwGtPtVc Error");
        NW_CURVE* pzFirst = nullptr;
        NW_CURVE* pzSecond = nullptr;
        if (nwBrkNb2(&zTol, tSelf, pzSelfCurve, &pzFirst, &pzSecond) != 0) {
            nwFreNbs(&pzFirst);
            nwFreNbs(&pzSecond);
            return ax_Fail(kCross, 41, "nwBrkNb2 Error");
        }
        // The first piece runs from the curve's start to the crossing, so it is the one to keep
        // when the vertex is at the end. Both pieces stay owned here and are freed when the pass
        // ends.
        CurvePtr zKeep(bSelfEnd ? pzFirst : pzSecond);
        CurvePtr zDrop(bSelfEnd ? pzSecond : pzFirst);
        if (zKeep == nullptr || ax_NormalizeCurve(zKeep.get()) != 0)
            return ax_Fail(kCross, 42, "ax_NormalizeCurve Error");
        if (ax_ReplaceEdgeGeometry(zSelf.pzEdge, zKeep.get()) != 0)
            return ax_Fail(kCross, 43, "ax_ReplaceEdgeGeometry Error");

        // The curves pass each other at more than the tolerance, so there is no common point for
        // the vertex. The cut made above remains.
        if (Distance(adCross, adNextCross) > dTol0)
            continue;
        int nAround = 0;
        AX_ELEMENT** ppzAround = nullptr;
        if (ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, &nAround, &ppzAround) != 0)
            return ax_Fail(kCross, 53, "ax_CollectAllNonDegenEdgesAroundVertex Error");
        bool bAllThere = true;
        for (AX_ELEMENT* pzOther : Take(nAround, ppzAround)) {
            // This edge was just cut at the crossing and needs no test.
            if (pzOther == zSelf.pzEdge)
                continue;
            int bInvalid = 0, iSide = 0;
            if (ax_CheckEdgeVtxConnection(pzOther, pzVertex, &bInvalid, &iSide) != 0)
                return ax_Fail(kCross, 54, "ax_CheckEdgeVtxConnection Error");
            // An edge without a known terminal here cannot be said to end at
            // the crossing.
            if (bInvalid != 0 || (iSide != 1 && iSide != 2)) {
                bAllThere = false;
                break;
            }
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(pzOther, &pzCurve) != 0 || pzCurve == nullptr)
                return ax_Fail(kCross, 55, "ax_GetEdgeGeometryPtr Error");
            double adA[3], adB[3];
            if (gm_GetNbcTerminals(adTol, pzCurve, 0, adA, adB, nullptr, nullptr) != 0)
                return ax_Fail(kCross, 56, "gm_GetNbcTerminals Error");
            // Side 1 means the edge's curve starts at the vertex, side 2 that it ends there. One
            // edge ending elsewhere is enough to keep the vertex in place.
            if (Distance(iSide == 1 ? adA : adB, adCross) > dTol0) {
                bAllThere = false;
                break;
            }
        }
        // Moving the vertex while another edge still ends elsewhere would only shift the gap to
        // that edge, so it moves only when all of them end at the crossing.
        if (bAllThere && ax_ReplaceVertexGeometry(pzVertex, adCross) != 0)
            return ax_Fail(kCross, 57, "ax_ReplaceVertexGeometry Error");
    }
    return 0;
}
