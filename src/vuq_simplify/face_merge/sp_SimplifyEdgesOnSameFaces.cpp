/*
 * Replaces a chain of edges that runs between the same faces by one new edge. Two entry points
 * share a driver that groups edges into chains through flags on the edges, recomputes the
 * intersection of the two surfaces along each chain and heals the touched faces; the third joins
 * the given edges' own curves and may approximate them. Both ways put the chain into a temporary
 * loop, read its ends, plan the change in the face loops, create the edge, swap it in and rebuild
 * the parameter curves. The temporary loop goes before the old edges are tested for removal.
 */
#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFaces.h"

#include "vuq_simplify/face_merge/sp_SimplifyEdgesOnSameFacesInBody.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/preprocessing/ax_cncval.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_InterpolPntsByBsplineCrv.h"
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/illegal_face/ax_ExtractConnectedEdges.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/range_gap/ax_CalculateCurveFromUV.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

const char* const NAME_DRIVER = "st_SimplifyEdgesOnSameFacesWithFilter";
const char* const NAME_GROUP = "st_SimplifyEdgesOnSameFace";

// The end of an edge, in the edge's own direction, through which the walk along a chain leaves it.
enum : int { SIDE_START = 1, SIDE_END = 2 };
// Slots of an edge's dummy values. The first marks an edge that is in a chain or was already tried
// as the start of one; both are zeroed before and after a run.
enum : int { FLAG_TAKEN = 0, FLAG_SPARE = 1 };
// What ax_GetVxeConnection reports: whether the edge starts or ends at the vertex in question.
enum : int { VXE_STARTS_HERE = 1, VXE_ENDS_HERE = 2 };
enum : int { TOL_BASE = 0 };
// Caps the retries in st_CalcNewIntNbc. Twenty steps of 1.5 widen the tolerance about 3325 times,
// so a limit further away than that is not reached.
const int MAX_WIDENING = 20;

// nwFreNbs wants the address of the pointer, so it works on the deleter's own copy; unique_ptr
// does not call it for null.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;

// A temporary loop, deleted on every way out unless handed on.
class st_TempLoop {
public:
    st_TempLoop() = default;
    st_TempLoop(const st_TempLoop&) = delete;
    st_TempLoop& operator=(const st_TempLoop&) = delete;
    ~st_TempLoop() { Delete(); }
    // For a call that creates the loop. Use it while the holder is empty, because writing over a
    // held loop would lose it without deleting it.
    AX_ELEMENT** Out() { return &m_pzLoop; }
    AX_ELEMENT* Get() const { return m_pzLoop; }
    // Also called by hand, before the old edges are examined. The pointer is cleared even when
    // ax_dellop fails, so the destructor does not try the same loop a second time.
    void Delete()
    {
        if (m_pzLoop != nullptr && ax_dellop(1, m_pzLoop) != 0)
            ax_Warn(NAME_GROUP, 0, "ax_dellop");
        m_pzLoop = nullptr;
    }

private:
    AX_ELEMENT* m_pzLoop = nullptr;
};

// Raises instead of returning a code, so callers need a KXU_GUARD_RC or a catch somewhere above
// them.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// The list is kept as it comes, duplicates included: an edge used twice by one face yields that
// face twice, which is what st_IsSeamFacePair looks for.
std::vector<AX_ELEMENT*> st_FacesOfEdge(AX_ELEMENT* pzEdge)
{
    return st_Collect("ax_GetEdgeAllFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
}

// The grouping state: which edges may start or extend a chain, and the
// chains found so far in creation order.
class KspEdgeGroupFilter {
public:
    // With a null aiId, or an nId of zero or less, the ID set stays empty, and IsSelected then
    // puts no restriction on the ID list.
    KspEdgeGroupFilter(int32_t iMinEdgeId, int nId, const int* aiId) : m_iMinEdgeId(iMinEdgeId)
    {
        if (aiId != nullptr)
            for (int i = 0; i < nId; ++i)
                m_siId.insert(aiId[i]);
    }
    // The floor is exclusive and applies when it is above zero: with 10, edge 10 is refused and
    // edge 11 passes on to the ID list. An empty list lets through whatever passed the floor.
    bool IsSelected(int32_t iId) const
    {
        if (m_iMinEdgeId > 0 && iId <= m_iMinEdgeId)
            return false;
        return m_siId.empty() || m_siId.count(iId) != 0;
    }
    // Each chain is stored in walking order, neighbours side by side. The taken flag keeps an edge
    // from appearing in two chains, so the chains can be replaced one after another.
    std::vector<std::vector<AX_ELEMENT*>> m_zEdgeGroups;

private:
    int32_t m_iMinEdgeId;
    std::set<int32_t> m_siId;
};

// Both slots go to zero on the body's current edges. A flag left set would make the grouping pass
// over that edge as if a chain already had it.
void st_ClearEdgeDummyFlags(AX_ELEMENT* pzBody)
{
    for (AX_ELEMENT* pzEdge : st_List(pzBody, AX_LIST_BODY_EDGE, "ax_GetAllElement"))
        for (int i : {FLAG_TAKEN, FLAG_SPARE})
            if (ax_SetEdgeDummy(pzEdge, i, 0) != 0)
                AX_RAISE("ax_SetEdgeDummy");
}

bool st_IsTaken(AX_ELEMENT* pzEdge)
{
    int i = 0;
    if (ax_GetEdgeDummy(pzEdge, FLAG_TAKEN, &i) != 0)
        AX_RAISE("ax_GetEdgeDummy");
    return i != 0;
}

// The mark stays until the driver clears the flags at its end, which is what makes the chains
// disjoint and lets the walk terminate.
void st_Take(AX_ELEMENT* pzEdge)
{
    if (ax_SetEdgeDummy(pzEdge, FLAG_TAKEN, 1) != 0)
        AX_RAISE("ax_SetEdgeDummy");
}

// The edge that continues the chain through the vertex: the other edge of
// a vertex of exactly two edges, eligible, not taken, on the required faces.
AX_ELEMENT* st_GetSameFaceEdgeAroundVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge,
                                           const std::vector<AX_ELEMENT*>& vFace, const KspEdgeGroupFilter& zFilter,
                                           int* piSide)
{
    const int32_t iCurrent = st_IdOf(pzEdge);
    const std::vector<AX_ELEMENT*> vVxe = st_Collect(
        "ax_GetVertexAllVxe", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllVxe(pzVertex, pn, papz); });
    // Where three or more edges meet, removing the vertex from the chain would cut off the others,
    // so the chain ends there. If both uses belong to the current edge, as on an edge closed on
    // itself, the loop below finds no candidate and returns null.
    if (vVxe.size() != 2)
        return nullptr;
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzCandidate = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzCandidate) != 0 || pzCandidate == nullptr)
            AX_RAISE("ax_GetVxeEdge");
        if (pzCandidate == pzEdge)
            continue;
        // One selected edge of the pair is enough, so a selected edge draws in its direct
        // neighbours but no more. In a row A B C D with just B selected, B links to A and to C,
        // while the step from C to D is refused.
        if (!zFilter.IsSelected(iCurrent) && !zFilter.IsSelected(st_IdOf(pzCandidate)))
            continue;
        // This also ends the second walk round a ring: the first walk has already taken the edges,
        // so the neighbour on the other side is found taken.
        if (st_IsTaken(pzCandidate))
            return nullptr;
        const std::vector<AX_ELEMENT*> vCandidateFace = st_FacesOfEdge(pzCandidate);
        // Both faces of the start edge must be among the candidate's faces. A seam of one of them
        // fails, because it lacks the other face.
        for (AX_ELEMENT* pzFace : vFace)
            if (std::find(vCandidateFace.begin(), vCandidateFace.end(), pzFace) == vCandidateFace.end())
                return nullptr;
        // A candidate that starts at this vertex is left through its end, and the other way round,
        // so edges of opposite directions can follow each other. Any other connection gives -1, on
        // which the walk raises at its next step.
        int iConnection = 0;
        if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
            AX_RAISE("ax_GetVxeConnection");
        *piSide = iConnection == VXE_STARTS_HERE ? SIDE_END : iConnection == VXE_ENDS_HERE ? SIDE_START : -1;
        return pzCandidate;
    }
    return nullptr;
}

// Walks away from the start edge through one end and appends the edges in the order met, nearest
// first. Each step enters the next edge at the shared vertex and goes on from its far end. The
// start edge itself is not put into the list.
void st_AppendSameFaceEdgeToEdgeGroup(AX_ELEMENT* pzStartEdge, AX_ELEMENT* pzEdge, int iSide,
                                      const std::vector<AX_ELEMENT*>& vFace, const KspEdgeGroupFilter& zFilter,
                                      std::vector<AX_ELEMENT*>* pvList)
{
    // Each edge is taken once, so the walk ends within the body's edges.
    for (;;) {
        AX_ELEMENT* pzVertex = nullptr;
        if (iSide == SIDE_START) {
            if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0)
                AX_RAISE("ax_GetEdgeStartVertex");
        } else if (iSide == SIDE_END) {
            if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
                AX_RAISE("ax_GetEdgeEndVertex");
        } else {
            AX_RAISE("internal error");
        }
        int iNext = -1;
        AX_ELEMENT* pzNext = st_GetSameFaceEdgeAroundVertex(pzVertex, pzEdge, vFace, zFilter, &iNext);
        // Meeting the start edge again means the chain is a ring. It is not flagged yet while the
        // walks run, so it has to be recognised by its pointer.
        if (pzNext == nullptr || pzNext == pzStartEdge)
            return;
        pvList->push_back(pzNext);
        st_Take(pzNext);
        pzEdge = pzNext;
        iSide = iNext;
    }
}

// A seam (both uv-curves on one face) starts no chain: the face's loop runs
// through such a chain twice, and re-threading it once per face would take
// the same uv-curves out twice and leave the seam open.
bool st_IsSeamFacePair(const std::vector<AX_ELEMENT*>& vFace)
{
    return vFace.size() == 2 && vFace[0] == vFace[1];
}

// Builds the whole chain that contains the edge, wherever in the chain the edge lies. The edge
// itself is not checked against the filter, because the filter is applied to pairs of neighbours
// in the walk.
void st_CreateEdgeGroupOnSameFace(AX_ELEMENT* pzEdge, KspEdgeGroupFilter* pzFilter)
{
    const std::vector<AX_ELEMENT*> vFace = st_FacesOfEdge(pzEdge);
    if (vFace.size() != 2 || st_IsSeamFacePair(vFace) || st_IsTaken(pzEdge))
        return;
    std::vector<AX_ELEMENT*> vStart, vEnd;
    st_AppendSameFaceEdgeToEdgeGroup(pzEdge, pzEdge, SIDE_START, vFace, *pzFilter, &vStart);
    st_AppendSameFaceEdgeToEdgeGroup(pzEdge, pzEdge, SIDE_END, vFace, *pzFilter, &vEnd);
    // A lone edge is flagged as well, although it forms no group, so it is not looked at again as
    // a chain member.
    st_Take(pzEdge);
    if (vStart.empty() && vEnd.empty())
        return;
    // The start-side walk collected outwards and has to be turned round. With S1, S2 found on the
    // start side and E1 on the end side of edge X, the group becomes S2, S1, X, E1.
    std::vector<AX_ELEMENT*> vGroup(vStart.rbegin(), vStart.rend());
    vGroup.push_back(pzEdge);
    vGroup.insert(vGroup.end(), vEnd.begin(), vEnd.end());
    pzFilter->m_zEdgeGroups.push_back(vGroup);
}

// Opens a closed chain at its longest edge, which is then not replaced.
void st_BuildOpenLoop(AX_ELEMENT* pzLoop)
{
    AX_ELEMENT* pzLongest = nullptr;
    // Starting below zero lets even a curve of length zero be chosen, so that a loop with
    // uv-curves always yields one. Among equal lengths the first wins.
    double dLongest = -1.0;
    for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc")) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzCurve = nullptr;
        double dLength = 0.0;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
            ax_clcvln(pzCurve, &dLength) != 0)
            AX_RAISE("st_SearchLongestUvc");
        if (dLength > dLongest) {
            dLongest = dLength;
            pzLongest = pzUvc;
        }
    }
    // The follower is fetched before the removal breaks the link to it, and it then becomes the
    // head of the loop. In a ring a, b, c, d with c the longest, the open chain runs d, a, b.
    AX_ELEMENT* pzNext = nullptr;
    if (pzLongest == nullptr || ax_GetUvcNextInLoop(pzLongest, &pzNext) != 0 || pzNext == nullptr)
        AX_RAISE("ax_GetUvcNextInLoop");
    int bEmpty = 0;
    if (ax_RemoveFromList(pzLongest, AX_LIST_LOOP_UVC, &bEmpty) != 0)
        AX_RAISE("ax_RemoveFromList");
    ax_deluvc(1, pzLongest);
    if (ax_SetFirstElement(pzLoop, AX_LIST_LOOP_UVC, pzNext) != 0)
        AX_RAISE("ax_SetFirstElement");
}

// The two ends of the chain in loop order, with their points and tangents. The uv-curves belong to
// the temporary loop and must not be used after it is deleted; the vertices belong to the model.
struct ChainEnds {
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    AX_ELEMENT* pzStartVertex = nullptr;
    AX_ELEMENT* pzEndVertex = nullptr;
    double adS[3] = {}, adE[3] = {}, adTS[3] = {}, adTE[3] = {};
};

ChainEnds st_ReadChainEnds(AX_ELEMENT* pzLoop)
{
    ChainEnds z;
    if (ax_GetLoopFirstUvc(pzLoop, &z.pzFirst) != 0 || z.pzFirst == nullptr)
        AX_RAISE("ax_GetLoopFirstUvc");
    // The loop's list is circular, so the uv-curve before the first one is the last of the chain.
    // This holds for a ring opened by st_BuildOpenLoop too.
    if (ax_GetUvcPrevInLoop(z.pzFirst, &z.pzLast) != 0 || z.pzLast == nullptr)
        AX_RAISE("ax_GetUvcPrevInLoop");
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzOther = nullptr;
    double adP[3], adT[3];
    // From the first uv-curve the start values are kept, and from the last one the end values; the
    // opposite ends go into throwaway variables.
    if (ax_GetUvcInfoInLoop2(z.pzFirst, &iDir, &pzEdge, &z.pzStartVertex, &pzOther, z.adS, adP, z.adTS, adT) != 0)
        AX_RAISE("ax_GetUvcInfoInLoop2");
    if (ax_GetUvcInfoInLoop2(z.pzLast, &iDir, &pzEdge, &pzOther, &z.pzEndVertex, adP, z.adE, adT, z.adTE) != 0)
        AX_RAISE("ax_GetUvcInfoInLoop2");
    return z;
}

// The uv-curve of the edge on the face.
AX_ELEMENT* st_UvcOnFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzSkip)
{
    // While the temporary loop exists, its uv-curves are listed among the edge's uses as well.
    // pzSkip leaves out the temporary one, so that the result is the use in the face's real loop.
    for (AX_ELEMENT* pzUvc : st_Collect("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** papz) {
             return ax_GetEdgeAllUvc(pzEdge, pn, papz);
         })) {
        if (pzUvc == pzSkip)
            continue;
        AX_ELEMENT* pzF = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzF) == 0 && pzF == pzFace)
            return pzUvc;
    }
    return nullptr;
}

// The face-side parameter curves of the chain joined in loop order, through
// the start, middle and end points by a B-spline of order 3, from the
// chain's start.
st_Curve st_CalcSimpleUvFrom3PointsOnLoop(const double adTol[3], AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace,
                                          const double adStartUv[2], double adUv[2])
{
    st_Curve zJoined;
    for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc")) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        AX_ELEMENT* pzOn = st_UvcOnFace(pzEdge, pzFace, pzUvc);
        if (pzOn == nullptr)
            AX_RAISE("st_GetUvcRelatedToFace");
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzOn, &iStatus, &pz2D) != 0 || pz2D == nullptr)
            AX_RAISE("internal error");
        if (zJoined == nullptr) {
            // The parameter curve belongs to the face's uv-curve, whereas zJoined frees what it
            // holds, so the first piece has to be a copy.
            NW_CURVE* pzCopy = nullptr;
            if (nwCpyNbs(pz2D, &pzCopy) != 0)
                AX_RAISE("nwCpyNbs");
            zJoined.reset(pzCopy);
            continue;
        }
        NW_CURVE* pzNew = nullptr;
        if (gm_ForceToConnect2Nbs(adTol, zJoined.get(), pz2D, &pzNew) != 0 || pzNew == nullptr)
            AX_RAISE("gm_ForceToConnect2Nbs");
        zJoined.reset(pzNew);
    }
    if (zJoined == nullptr)
        AX_RAISE("internal error");
    // Rows 0, 1 and 2 are the start, middle and end of the joined curve in the parameter plane.
    double adP[3][3];
    if (gm_GetNbcTerminals(adTol, zJoined.get(), 0, adP[0], adP[2], nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(zJoined.get(), &t0, &t1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    // The middle is taken by parameter and not by length: for a range from 0 to 3 it is the point
    // at 1.5, wherever that lies along the curve.
    if (ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), zJoined.get(), adP[1], nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    // The joins meet at the closest ends, so the joined curve may run from
    // the chain's end: the interpolation starts where the chain does.
    const double dS = std::hypot(adP[0][0] - adStartUv[0], adP[0][1] - adStartUv[1]);
    const double dE = std::hypot(adP[2][0] - adStartUv[0], adP[2][1] - adStartUv[1]);
    // Swapping the two ends is enough, as the middle point stays in between. With the chain
    // starting at (0, 0) and a joined curve from (5, 0) to (0, 0), dS is 5 and dE is 0, so the
    // ends change places.
    if (dE < dS)
        std::swap(adP[0], adP[2]);
    // The interpolation takes points in space, so u and v go into x and y, and z is zero.
    double adPoint[9];
    for (int i = 0; i < 3; ++i) {
        adPoint[3 * i] = adP[i][0];
        adPoint[3 * i + 1] = adP[i][1];
        adPoint[3 * i + 2] = 0.0;
    }
    NW_CURVE* pzUv = nullptr;
    if (gm_InterpolPntsByBsplineCrv(adTol, adPoint, 3, 0, 3, &pzUv) != 0 || pzUv == nullptr)
        AX_RAISE("gm_InterpolPntsByBsplineCrv");
    // The start reported is that of the curve just built, which may differ slightly from the
    // vertex's own projection in adStartUv.
    adUv[0] = adP[0][0];
    adUv[1] = adP[0][1];
    return st_Curve(pzUv);
}

// The initial 3D curve of the chain on one face's surface, with the UV of
// its start.
st_Curve st_GetInitialCurve(const double adTol[3], AX_ELEMENT* pzLoop, const ChainEnds& zEnds, AX_ELEMENT* pzFace,
                            NF_SURFACE* pzSurface, double adUv[2])
{
    // Works in two stages: a curve in the face's parameter plane, either the smoothed chain or a
    // straight line, and then its image on the surface. The result is a guess for the intersection
    // and need not lie on the other face's surface.
    double dGap = 0.0;
    double adStartUv[2] = {0.0, 0.0}, adEndUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(zEnds.pzStartVertex, pzFace, &dGap, adStartUv) != 0)
        AX_RAISE("ax_GetVertexSurfGap2");
    st_Curve zUv;
    if (ax_stfcpu(pzFace) != 0) {
        ax_Warn("st_GetInitialCurve", 0, "ax_stfcpu");
    } else {
        // A failure to build the smoothed curve must not cost the whole chain, so the exception
        // ends here as a warning and the straight line below takes over.
        try {
            zUv = st_CalcSimpleUvFrom3PointsOnLoop(adTol, pzLoop, pzFace, adStartUv, adUv);
        } catch (const KxuException& e) {
            ax_Warn("st_CalcSimpleUvFrom3PointsOnLoop", 0, e.GetMessage());
            zUv.reset();
        }
    }
    // The fallback joins the UV positions of the chain's two end vertices by a straight line in
    // the parameter plane. It ignores the course of the chain between them.
    if (zUv == nullptr) {
        if (ax_GetVertexSurfGap2(zEnds.pzEndVertex, pzFace, &dGap, adEndUv) != 0)
            AX_RAISE("ax_GetVertexSurfGap2");
        const double adP0[3] = {adStartUv[0], adStartUv[1], 0.0}, adP1[3] = {adEndUv[0], adEndUv[1], 0.0};
        const ZB_TOL z{adTol[0], adTol[1], adTol[2]};
        NW_CURVE* pz = nullptr;
        if (nwCvLnNb(&z, 0, adP0, adP1, &pz) != 0 || pz == nullptr)
            AX_RAISE("nwCvLnNb");
        zUv.reset(pz);
        adUv[0] = adStartUv[0];
        adUv[1] = adStartUv[1];
    }
    NW_CURVE* pz3D = nullptr;
    int iFlag = 0, iPole = 0;
    if (ax_CalculateCurveFromUV(adTol, adTol[2], pzSurface, zUv.get(), &pz3D, &iFlag, &iPole) != 0 ||
        pz3D == nullptr)
        AX_RAISE("ax_CalculateCurveFromUV");
    return st_Curve(pz3D);
}

// The intersection of the two surfaces recomputed from the initial curve,
// widening the fit tolerance up to dIntTolLimit, fitted to the initial
// curve's ends and checked on both surfaces. 0 with the curve; a positive
// code or -2, -3 (the curve not on both) without it.
int st_CalcNewIntNbc(const double adTol[3], double dIntTolLimit, NW_CURVE* pzInitial, NF_SURFACE* apzSurface[2],
                     const double aadUv[2][2], st_Curve* pzOut)
{
    static const char* const acName = "st_CalcNewIntNbc";
    pzOut->reset();
    double adS[3], adE[3];
    if (gm_GetNbcTerminals(adTol, pzInitial, 0, adS, adE, nullptr, nullptr) != 0)
        return ax_Fail(acName, 1, "gm_GetNbcTerminals");
    NW_CURVE* pzNew = nullptr;
    NF_SURFACE* apzNewSurface[2] = {nullptr, nullptr};
    // Sets pzNew to null without freeing it, so a curve from an earlier attempt has to be freed
    // before the next call. The surfaces returned beside the curve are not needed here and are
    // freed at once, whatever the outcome.
    auto recalc = [&](const double adT[3]) {
        pzNew = nullptr;
        const int iRc = int_ReCalcInt2Srf(adT, pzInitial, apzSurface[0], apzSurface[1], aadUv[0], aadUv[1], &pzNew,
                                          &apzNewSurface[0], &apzNewSurface[1]);
        for (NF_SURFACE*& pz : apzNewSurface)
            nfFreNbf(&pz);
        return iRc;
    };
    // The sign decides what follows: a positive code is an error and ends the calculation, a
    // negative one means no intersection at this tolerance and leads to the wider attempts.
    int iRc = recalc(adTol);
    if (iRc > 0)
        return ax_Fail(acName, 13, "int_ReCalcInt2Srf");
    if (iRc < 0) {
        nwFreNbs(&pzNew);
        // The error left by the failed attempt is dropped, because a later attempt may still
        // succeed.
        erClear();
        double adT[3] = {adTol[0], adTol[1], adTol[2]};
        bool bLast = false;
        // Just the third tolerance grows. From 0.01 with a limit of 0.03 the attempts use 0.015,
        // 0.0225 and then 0.03, since 0.03375 would pass the limit. A limit below the first step
        // gives a single retry at the limit itself.
        for (int i = 0; i < MAX_WIDENING && !bLast && iRc < 0; ++i) {
            adT[2] *= 1.5;
            if (adT[2] >= dIntTolLimit) {
                adT[2] = dIntTolLimit;
                bLast = true;
            }
            iRc = recalc(adT);
            if (iRc > 0)
                return ax_Fail(acName, 11, "int_ReCalcInt2Srf");
            if (iRc < 0) {
                nwFreNbs(&pzNew);
                erClear();
            }
        }
        if (iRc < 0)
            return ax_Fail(acName, 12, "cannot calculate intersection");
    }
    st_Curve zCurve(pzNew);
    // A zero return without a curve is treated like a missing intersection.
    if (zCurve == nullptr)
        return ax_Fail(acName, 12, "cannot calculate intersection");
    // The ends are drawn to those of the initial curve. If that does not work, the curve goes on
    // unfitted, and the check on both surfaces below still decides whether it is used.
    NW_CURVE* pzFitted = nullptr;
    if (ax_ftcvvx(adTol, zCurve.get(), adS, adE, &pzFitted) != 0 || pzFitted == nullptr) {
        ax_Warn(acName, 21, "ax_ftcvvx");
        nwFreNbs(&pzFitted);
    } else {
        zCurve.reset(pzFitted);
    }
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(TOL_BASE, &dTol0) != 0)
        return ax_Fail(acName, 22, "ax_GetTolByIndex");
    // The check takes its third tolerance from the model's table and not from adT, so a curve
    // found at a widened tolerance is not judged by that wider value.
    const double adCheck[3] = {adTol[0], adTol[1], dTol0};
    int bOn = 0;
    if (gm_CheckCurveOn2Surf(adCheck, zCurve.get(), apzSurface[0], apzSurface[1], aadUv[0], aadUv[1], &bOn) != 0) {
        ax_Warn(acName, 0, "gm_CheckCurveOn2Surf");
        return -2;
    }
    if (bOn == 0)
        return -3;
    *pzOut = std::move(zCurve);
    return 0;
}

// The chain's own curves joined in loop order.
st_Curve st_Connect3DGeom(const double adTol[3], AX_ELEMENT* pzLoop)
{
    // The pieces are joined as they are stored, without turning any to the direction of its
    // uv-curve. The result serves st_CheckGapBeforeAndAfter as the shape to compare with and does
    // not enter the model.
    st_Curve zJoined;
    for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc")) {
        NW_CURVE* pz = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz) != 0 || pz == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        if (zJoined == nullptr) {
            NW_CURVE* pzCopy = nullptr;
            if (nwCpyNbs(pz, &pzCopy) != 0)
                AX_RAISE("nwCpyNbs");
            zJoined.reset(pzCopy);
            continue;
        }
        NW_CURVE* pzNew = nullptr;
        if (gm_ForceToConnect2Nbs(adTol, zJoined.get(), pz, &pzNew) != 0 || pzNew == nullptr)
            AX_RAISE("gm_ForceToConnect2Nbs");
        zJoined.reset(pzNew);
    }
    return zJoined;
}

// Compares the chain's present shape with the new curve by their maximum distance. The limit is
// exclusive: with 0.1 allowed, a distance of 0.1 fails. Errors in the joining or measuring are
// raised, not reported as false.
bool st_CheckGapBeforeAndAfter(const double adTol[3], double dMaxDeviation, AX_ELEMENT* pzLoop, NW_CURVE* pzCurve)
{
    st_Curve zOld = st_Connect3DGeom(adTol, pzLoop);
    double dDist = 0.0;
    if (gm_CalcDistBetweenTwoNbc3(adTol, dMaxDeviation, 0, zOld.get(), pzCurve, GM_DIST_MAXIMUM, &dDist, nullptr,
                                  nullptr, nullptr) != 0)
        AX_RAISE("gm_CalcDistBetweenTwoNbc3");
    return dMaxDeviation > dDist;
}

// Copies the skeleton of an existing edge and its curve around the new geometry. The template is
// the first chain edge whose curve has a value of zero or more for display attribute 5; without
// one, the chain's first edge serves.
AX_ELEMENT* st_CreateSimplifiedEdge(AX_ELEMENT* pzLoop, const ChainEnds& zEnds, NW_CURVE* pzCurve)
{
    AX_ELEMENT* pzTemplate = nullptr;
    for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc")) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzCurveElem = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        int iColour = -1;
        if (ax_GetEdgeCurve(pzEdge, &pzCurveElem) == 0 && pzCurveElem != nullptr &&
            ax_GetCurveDispAttr(pzCurveElem, 5, &iColour) == 0 && iColour >= 0) {
            pzTemplate = pzEdge;
            break;
        }
    }
    if (pzTemplate == nullptr && (ax_GetUvcEdge(zEnds.pzFirst, &pzTemplate) != 0 || pzTemplate == nullptr))
        AX_RAISE("ax_GetUvcEdge");
    AX_ELEMENT* pzCurveElem = nullptr;
    if (ax_GetEdgeCurve(pzTemplate, &pzCurveElem) != 0 || pzCurveElem == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    AX_ELEMENT* pzNewCurve = nullptr;
    if (ax_CopyCurveSkeleton(pzCurveElem, 0, pzCurve, &pzNewCurve) != 0 || pzNewCurve == nullptr)
        AX_RAISE("ax_CopyCurveSkeleton");
    AX_ELEMENT* pzNewEdge = nullptr;
    if (ax_CopyEdgeSkeleton(pzTemplate, pzNewCurve, &pzNewEdge) != 0 || pzNewEdge == nullptr)
        AX_RAISE("ax_CopyEdgeSkeleton");
    // The vertices go on in chain order, so the new edge runs from the chain's start to its end.
    // st_ReplaceEdgesBySimplifiedEdge relies on this when it turns bSame into the direction of the
    // new uv-curve.
    if (ax_AttachVertexToEdge(pzNewEdge, zEnds.pzStartVertex, zEnds.pzEndVertex) != 0) {
        // The edge is in no face loop yet, so it has to be deleted here, before the exception
        // loses the pointer to it.
        ax_dlegal(pzNewEdge);
        AX_RAISE("ax_AttachVertexToEdge");
    }
    return pzNewEdge;
}

// Where a face's loop holds the chain: the uv-curves that go, the one the
// new uv-curve goes beside and the sense of the loop along the chain.
struct Rethread {
    AX_ELEMENT* pzFace = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    // True when the face's loop runs through the chain in the same order as the temporary loop
    // does.
    bool bSame = true;
    // The neighbour next to the chain's start, outside the chain: the uv-curve before it if bSame
    // is set, otherwise the one after it. It survives the replacement and so marks the place.
    AX_ELEMENT* pzAnchor = nullptr;
    // Holds as many uv-curves as the chain has edges, or else planning raises.
    std::vector<AX_ELEMENT*> vOld;
};

// Every face is planned before anything changes, so that a face whose loop
// does not hold the chain in one run leaves all faces as they were.
Rethread st_PlanReplaceEdges(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop, const ChainEnds& zEnds)
{
    Rethread z;
    z.pzFace = pzFace;
    AX_ELEMENT* pzEdgeF = nullptr;
    AX_ELEMENT* pzEdgeL = nullptr;
    if (ax_GetUvcEdge(zEnds.pzFirst, &pzEdgeF) != 0 || ax_GetUvcEdge(zEnds.pzLast, &pzEdgeL) != 0)
        AX_RAISE("ax_GetUvcEdge");
    AX_ELEMENT* pzU0 = st_UvcOnFace(pzEdgeF, pzFace, zEnds.pzFirst);
    AX_ELEMENT* pzU1 = st_UvcOnFace(pzEdgeL, pzFace, zEnds.pzLast);
    if (pzU0 == nullptr || pzU1 == nullptr)
        AX_RAISE("st_GetUvcToBeRemoved");
    // Both uv-curves lie on the same edge, so equal direction flags mean that the face passes the
    // chain in chain order; the value of the flag alone says nothing about that.
    int d0 = 0, dF = 0;
    if (ax_getdir(pzU0, &d0) != 0 || ax_getdir(zEnds.pzFirst, &dF) != 0)
        AX_RAISE("ax_getdir");
    z.bSame = d0 == dF;
    if (ax_GetFaceTSur(pzFace, &z.pzTSur) != 0 || z.pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    const size_t nChain = st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc").size();
    // For a chain a, b, c starting at a, a face loop x, a, b, c, y has x before a. A face loop
    // that runs the other way, y, c, b, a, x, has x after a. Either way the anchor is x.
    if (z.bSame ? ax_GetUvcPrevInLoop(pzU0, &z.pzAnchor) != 0 : ax_GetUvcNextInLoop(pzU0, &z.pzAnchor) != 0)
        AX_RAISE("ax_GetUvcPrevInLoop");
    z.vOld = st_Collect("ax_GetAllUvcBetween2Uvc", [&](int* pn, AX_ELEMENT*** papz) {
        // The range has to be given in the face loop's order, so a face that runs against the
        // chain begins at the chain's last edge.
        return z.bSame ? ax_GetAllUvcBetween2Uvc(pzU0, pzU1, pn, papz) : ax_GetAllUvcBetween2Uvc(pzU1, pzU0, pn, papz);
    });
    // The count differs if the loop does not hold exactly this chain between the two ends. An
    // anchor inside the range means that the chain fills the whole loop, which leaves no fixed
    // neighbour to insert beside.
    if (z.vOld.size() != nChain || z.pzAnchor == nullptr ||
        std::find(z.vOld.begin(), z.vOld.end(), z.pzAnchor) != z.vOld.end())
        AX_RAISE("Internal error");
    return z;
}

// Raises on the first face that cannot be planned. The plans hold pointers into the face loops, so
// those loops must not change between planning and replacing, apart from the replacements
// themselves.
std::vector<Rethread> st_PlanReplaceEdgesInFaces(const std::vector<AX_ELEMENT*>& vFace, AX_ELEMENT* pzLoop,
                                                 const ChainEnds& zEnds)
{
    std::vector<Rethread> v;
    for (AX_ELEMENT* pzFace : vFace)
        v.push_back(st_PlanReplaceEdges(pzFace, pzLoop, zEnds));
    return v;
}

// The face's loop runs through the new edge in place of the chain.
void st_ReplaceEdgesBySimplifiedEdge(const Rethread& z, AX_ELEMENT* pzNewEdge)
{
    // The new uv-curve goes in before the old ones are deleted, so a failed insertion leaves the
    // face's loop with its chain as before.
    AX_ELEMENT* pzNew = nullptr;
    if (ax_adduv2(z.pzTSur, pzNewEdge, nullptr, z.bSame ? 1 : -1, -1, 0, 0, 0, nullptr, nullptr, &pzNew) != 0 ||
        pzNew == nullptr)
        AX_RAISE("ax_adduv2");
    // A loop that runs with the chain has its anchor ahead of the chain, so the new uv-curve
    // follows it; a loop that runs against the chain reaches the anchor after the chain, so the
    // new one precedes it.
    if ((z.bSame ? ax_InsertAfter(pzNew, z.pzAnchor, AX_LIST_LOOP_UVC)
                 : ax_InsertBefore(pzNew, z.pzAnchor, AX_LIST_LOOP_UVC)) != 0) {
        ax_deluvc(1, pzNew);
        AX_RAISE(z.bSame ? "ax_InsertAfter" : "ax_InsertBefore");
    }
    for (AX_ELEMENT* pzUvc : z.vOld)
        if (ax_deluvc(1, pzUvc) != 0)
            AX_RAISE("ax_deluvc");
}

// The new uv-curves come without parameter curves: the faces get them from
// the edges' curves, at the fit tolerance.
void st_UpdateUvOfFaces(const double adTol[3], const std::vector<AX_ELEMENT*>& vFace)
{
    for (AX_ELEMENT* pzFace : vFace)
        if (ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
            ax_Warn("st_UpdateUvOfFaces", 0, "ax_CreateUVCurveOnFace");
}

// Deletes the edge when sp_IsIsolateEdgeToBeRemoved gives verdict 1, and clears the caller's
// pointer so that it does not name a deleted edge. Null entries are passed over.
void st_RemoveUnnecessaryEdges(AX_ELEMENT** ppzEdge)
{
    if (*ppzEdge == nullptr)
        return;
    int iVerdict = 0;
    if (sp_IsIsolateEdgeToBeRemoved(*ppzEdge, 1, &iVerdict) != 0)
        AX_RAISE("sp_IsIsolateEdgeToBeRemoved");
    if (iVerdict != 1)
        return;
    if (ax_dlegal(*ppzEdge) != 0)
        AX_RAISE("ax_dlegal");
    *ppzEdge = nullptr;
}

// Handles one chain. Zero means replaced or deliberately left alone, a negative code that the
// chain cannot be handled, and a positive code an error; the driver warns just for the last. Up to
// the creation of the new edge the face loops are read and not altered.
int st_SimplifyEdgesOnSameFace(const std::vector<AX_ELEMENT*>& vGroup, double dIntTolLimit, double dMaxDeviation,
                               std::set<int32_t>* psiModified)
{
    const char* const acName = NAME_GROUP;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        // A copy, because its entries are set to null when the old edges are deleted at the end.
        std::vector<AX_ELEMENT*> vEdge = vGroup;
        if (vEdge.size() < 2) {
            ax_Warn(acName, -1, "no edge in the group");
            return -1;
        }
        // The walk asked for the start edge's faces to be among each neighbour's, which does not
        // rule out further ones, so the front edge's faces are counted afresh here.
        const std::vector<AX_ELEMENT*> vFace = st_FacesOfEdge(vEdge.front());
        if (vFace.size() != 2 || st_IsSeamFacePair(vFace)) {
            ax_Warn(acName, -2, "currently only the manifold case is supported");
            return -2;
        }
        st_TempLoop zLoop;
        int bOpen = 1;
        if (ax_CreateTemporaryLoop(static_cast<int>(vEdge.size()), vEdge.data(), zLoop.Out(), &bOpen) != 0 ||
            zLoop.Get() == nullptr)
            return ax_Fail(acName, 14, "ax_CreateTemporaryLoop");
        // Opening a ring leaves its longest edge out. Of two edges one would remain, with nothing
        // to merge it with, so that ring stays as it is; from three on, at least two are merged.
        if (bOpen == 0) {
            if (vEdge.size() < 3)
                return 0;
            st_BuildOpenLoop(zLoop.Get());
        }
        NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
        for (size_t k = 0; k < 2; ++k) {
            // The face is noted before any curve is calculated, so st_HealModifiedFaces visits it
            // even if this chain turns out not to be replaced.
            psiModified->insert(st_IdOf(vFace[k]));
            if (ax_GetFaceSurfGeometryPtr(vFace[k], &apzSurface[k]) != 0 || apzSurface[k] == nullptr)
                return ax_Fail(acName, 21, "ax_GetFaceSurfGeometryPtr");
        }
        const ChainEnds zEnds = st_ReadChainEnds(zLoop.Get());
        st_Curve azInitial[2];
        double aadUv[2][2] = {{0, 0}, {0, 0}};
        double adGap[2] = {0, 0}, adAngle[2] = {0, 0};
        for (size_t k = 0; k < 2; ++k) {
            azInitial[k] = st_GetInitialCurve(adTol, zLoop.Get(), zEnds, vFace[k], apzSurface[k], aadUv[k]);
            double adS[3], adE[3], adTS[3], adTE[3];
            if (gm_GetNbcTerminals(adTol, azInitial[k].get(), 1, adS, adE, adTS, adTE) != 0)
                return ax_Fail(acName, 45, "gm_GetNbcTerminals");
            // Both measures add up the deviations at the two ends of the chain: distances in
            // adGap, angles between tangents in adAngle.
            adGap[k] = gm_CalcPointDistance(adE, zEnds.adE) + gm_CalcPointDistance(adS, zEnds.adS);
            adAngle[k] = hxVecAng(adTol[1], adTE, zEnds.adTE) + hxVecAng(adTol[1], adTS, zEnds.adTS);
        }
        // The curve that fits the chain worse is tried second; ties put
        // face 1 first.
        size_t iFirst = 1;
        // When both curves meet the chain's ends within tolerance, the distances say little and
        // the tangents decide. With a tolerance of 0.01, gaps of 0.002 and 0.005 leave it to the
        // angles, while gaps of 0.002 and 0.05 put face 0 first.
        if (adGap[0] < adTol[2] && adGap[1] < adTol[2])
            iFirst = adAngle[1] > adAngle[0] ? 0 : 1;
        else
            iFirst = adGap[1] > adGap[0] ? 0 : 1;
        st_Curve zNew;
        // The second initial curve is used only if the first leads to no accepted intersection.
        // Both trials intersect the same two surfaces; they differ in the starting guess.
        for (size_t iTrial : {iFirst, 1 - iFirst}) {
            st_Curve z;
            if (st_CalcNewIntNbc(adTol, dIntTolLimit, azInitial[iTrial].get(), apzSurface, aadUv, &z) == 0 &&
                z != nullptr) {
                zNew = std::move(z);
                break;
            }
            erClear();
        }
        // The chain stays in the model unchanged. The negative code keeps the driver from warning
        // about it.
        if (zNew == nullptr)
            return -1;
        // A limit of zero or less switches the comparison off, and the new curve is taken however
        // far it lies from the chain.
        if (dMaxDeviation > 0.0) {
            bool bOk = false;
            try {
                bOk = st_CheckGapBeforeAndAfter(adTol, dMaxDeviation, zLoop.Get(), zNew.get());
            } catch (const KxuException&) {
                return ax_Fail("st_CheckGapBeforeAndAfter", 51, "st_CheckGapBeforeAndAfter");
            }
            if (!bOk)
                return 0;
        }
        // Planning comes before the new edge is created, so a face that cannot be planned does not
        // leave an unused edge behind.
        std::vector<Rethread> vPlan;
        try {
            vPlan = st_PlanReplaceEdgesInFaces(vFace, zLoop.Get(), zEnds);
        } catch (const KxuException& e) {
            ax_Warn("st_ReplaceEdgesBySimplifiedEdge", 0, e.GetMessage());
            return ax_Fail(acName, 23, "st_ReplaceEdgesBySimplifiedEdge");
        }
        AX_ELEMENT* pzNewEdge = st_CreateSimplifiedEdge(zLoop.Get(), zEnds, zNew.get());
        for (const Rethread& z : vPlan) {
            try {
                st_ReplaceEdgesBySimplifiedEdge(z, pzNewEdge);
            } catch (const KxuException& e) {
                ax_Warn("st_ReplaceEdgesBySimplifiedEdge", 0, e.GetMessage());
                if (ax_dlegal(pzNewEdge) != 0)
                    ax_Warn(acName, 0, "ax_dlegal");
                return ax_Fail(acName, 23, "st_ReplaceEdgesBySimplifiedEdge");
            }
        }
        st_UpdateUvOfFaces(adTol, vFace);
        // The temporary uv-curves count as uses of the old edges, so they have to go before the
        // edges are tested for being isolated. From here on the uv-curves in zEnds are gone as
        // well.
        zLoop.Delete();
        // The list still includes the edge that was left out when a ring was opened. The test
        // inside decides for each edge, so that one is not deleted merely for being in the group.
        for (AX_ELEMENT*& pzEdge : vEdge)
            st_RemoveUnnecessaryEdges(&pzEdge);
        return 0;
    });
}

// Works from IDs and looks each face up afresh, because an earlier step may have removed it. A
// face that is not found is skipped and its error cleared.
void st_HealModifiedFaces(_AX_BODY* pzBody, const std::set<int32_t>& siFace)
{
    for (int32_t iId : siFace) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(AX_TYPE_FACE), iId, &pzFace) != 0 ||
            pzFace == nullptr) {
            erClear();
            continue;
        }
        // One edge that ax_StepEdgeForbidden reports is enough to leave the whole face out of the
        // sliver removal.
        bool bForbid = false;
        for (AX_ELEMENT* pzEdge : st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_CollectAllEdgeInFace(pzFace, pn, papz);
             }))
            if (ax_StepEdgeForbidden("st_HealModifiedFaces", 0, pzEdge) != 0)
                bForbid = true;
        if (bForbid)
            continue;
        if (ax_RemoveOneSliverFace2(pzFace, nullptr) != 0)
            ax_Warn("st_HealModifiedFaces", 0, "ax_RemoveOneSliverFace");
    }
}

// Runs in fixed stages: clear the flags, collect the chains, replace them, heal the faces. A chain
// that fails gives a warning and the others still go on, so zero does not mean that every chain
// was replaced.
int st_SimplifyEdgesOnSameFacesWithFilter(_AX_BODY* pzBody, double dIntTolLimit, double dMaxDeviation,
                                          int32_t iMinEdgeId, int nId, const int* aiId)
{
    const char* const acName = NAME_DRIVER;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* const pzBodyElem = reinterpret_cast<AX_ELEMENT*>(pzBody);
        KspEdgeGroupFilter zFilter(iMinEdgeId, nId, aiId);
        std::set<int32_t> siModified;
        // Runs just for a whole body without an ID floor; an edge list or a floor of zero or more
        // skips it. It comes ahead of the grouping, so the chains are built from the edges it
        // leaves.
        if (iMinEdgeId < 0 && nId < 0 && ax_ConnectTangentCrvInBody(pzBodyElem, 1) != 0)
            return ax_Fail(acName, 1, "ax_ConnectTangentCrvInBody");
        st_ClearEdgeDummyFlags(pzBodyElem);
        // The flags are cleared again on every way out.
        struct ClearFlags {
            AX_ELEMENT* pz;
            // An exception must not leave a destructor, least of all while another one is on its
            // way out, so a failure here becomes a warning.
            ~ClearFlags()
            {
                try {
                    st_ClearEdgeDummyFlags(pz);
                } catch (const KxuException&) {
                    ax_Warn(NAME_DRIVER, 22, "st_ClearEdgeDummyFlags");
                }
            }
        } zClear{pzBodyElem};
        // The grouping ends before the first replacement, because replacing deletes edges and this
        // list would then hold pointers to deleted ones.
        for (AX_ELEMENT* pzEdge : st_List(pzBodyElem, AX_LIST_BODY_EDGE, "ax_GetAllElement"))
            st_CreateEdgeGroupOnSameFace(pzEdge, &zFilter);
        for (const std::vector<AX_ELEMENT*>& vGroup : zFilter.m_zEdgeGroups)
            if (st_SimplifyEdgesOnSameFace(vGroup, dIntTolLimit, dMaxDeviation, &siModified) > 0)
                ax_Warn(NAME_GROUP, 0, "st_SimplifyEdgesOnSameFace");
        st_HealModifiedFaces(pzBody, siModified);
        return 0;
    });
}

} // namespace

// The list selects edges and does not bound the chains: a direct neighbour of a listed edge may be
// merged too. The array is not updated, so afterwards its entries may name edges that were
// deleted. Fewer than one edge is a success with nothing done.
int sp_SimplifyEdgesOnSameFaces(int nEdge, AX_ELEMENT** apzEdge, double dIntTolLimit, double dMaxDeviation)
{
    static const char* const acName = "sp_SimplifyEdgesOnSameFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (nEdge < 1)
            return 0;
        AX_CHECK(apzEdge != 0);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nEdge, apzEdge, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        // The filter compares IDs, so the pointers are translated first.
        std::vector<int> viId(static_cast<size_t>(nEdge), -1);
        for (int i = 0; i < nEdge; ++i)
            viId[static_cast<size_t>(i)] = st_IdOf(apzEdge[i]);
        if (st_SimplifyEdgesOnSameFacesWithFilter(pzBody, dIntTolLimit, dMaxDeviation, -1, nEdge, viId.data()) != 0)
            AX_RAISE("st_SimplifyEdgesOnSameFacesWithFilter");
        return 0;
    });
}

// Passes no edge list, so the edges of the body are limited by iMinEdgeId alone, and a value of
// zero or less admits them all.
int sp_SimplifyEdgesOnSameFacesInBody(AX_ELEMENT* pzBody, double dIntTolLimit, double dMaxDeviation,
                                      int32_t iMinEdgeId)
{
    return KXU_GUARD_RC("sp_SimplifyEdgesOnSameFacesInBody", 99, [&] {
        AX_CHECK(pzBody != 0);
        if (st_SimplifyEdgesOnSameFacesWithFilter(reinterpret_cast<_AX_BODY*>(pzBody), dIntTolLimit, dMaxDeviation,
                                                  iMinEdgeId, -1, nullptr) != 0)
            AX_RAISE("st_SimplifyEdgesOnSameFacesWithFilter");
        return 0;
    });
}

namespace {

// Sorting by ID and dropping duplicates makes two lists equal whenever they name the same faces,
// in whatever order the edges report them. A seam is reduced to one face.
std::vector<AX_ELEMENT*> st_FacesById(AX_ELEMENT* pzEdge)
{
    std::vector<AX_ELEMENT*> v = st_FacesOfEdge(pzEdge);
    std::sort(v.begin(), v.end(), [](AX_ELEMENT* a, AX_ELEMENT* b) { return st_IdOf(a) < st_IdOf(b); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// A closed chain starts where it touches the rest of the face's boundary:
// at the first uv-curve whose start vertex another edge of the face loop
// that holds the chain also uses.
int st_RotateTempLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzTempLoop)
{
    return KXU_GUARD_RC("st_RotateTempLoop", 99, [&]() -> int {
        // Vertices of the edges that share a face loop with the chain without being part of it.
        std::set<AX_ELEMENT*> sVertex;
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetFaceAllLoop")) {
            bool bHoldsChain = false;
            for (AX_ELEMENT* pzEdge : st_Collect("ax_GetLoopAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetLoopAllEdge(pzLoop, pn, papz);
                 })) {
                const std::vector<AX_ELEMENT*> vLoop = st_Collect(
                    "ax_GetEdgeAllLoop", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllLoop(pzEdge, pn, papz); });
                // The chain's edges are recognised by the temporary loop appearing among their
                // loops, so this has to run while that loop exists.
                if (std::find(vLoop.begin(), vLoop.end(), pzTempLoop) != vLoop.end()) {
                    bHoldsChain = true;
                    continue;
                }
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                sVertex.insert(pzStart);
                sVertex.insert(pzEnd);
            }
            if (bHoldsChain)
                break;
            // This loop does not hold the chain, so its vertices say nothing about where the chain
            // is attached.
            sVertex.clear();
        }
        // The face loop consists of the chain alone, or no loop of the face holds it. No start is
        // then better than another, and the present one stays.
        if (sVertex.empty())
            return 0;
        const std::vector<AX_ELEMENT*> vUvc = st_List(pzTempLoop, AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc");
        size_t i = 0;
        for (; i < vUvc.size(); ++i) {
            int iDir = 0;
            AX_ELEMENT* pzEdge = nullptr;
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzLast = nullptr;
            double adS[3], adE[3];
            if (ax_GetUvcInfoInLoop(vUvc[i], &iDir, &pzEdge, &pzFirst, &pzLast, adS, adE) != 0)
                AX_RAISE("ax_GetUvcInfoInLoop");
            if (sVertex.count(pzFirst) != 0)
                break;
        }
        // There are other edges in the loop, so one of the chain's start vertices is expected
        // among theirs; if none is, the function fails rather than keep an arbitrary start.
        AX_CHECK(i < vUvc.size());
        if (ax_SetFirstElement(pzTempLoop, AX_LIST_LOOP_UVC, vUvc[i]) != 0)
            AX_RAISE("ax_SetFirstElement");
        return 0;
    });
}

} // namespace

// Merges exactly the given edges, keeping their own shape instead of intersecting the surfaces
// anew. Returns -1 if the edges do not form one sequence and -2 if they do not lie on the same
// faces; in both cases the model is unchanged.
int sp_ApproximateEdgesOnSameFaces(int nEdge, AX_ELEMENT** apzEdge, double dApproxTol)
{
    static const char* const acName = "sp_ApproximateEdgesOnSameFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (nEdge < 1)
            return 0;
        AX_CHECK(apzEdge != 0);
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // A negative value asks for the model's own fit tolerance. Zero is kept, and it switches
        // the approximation off further down.
        if (dApproxTol < 0.0)
            dApproxTol = adTol[2];
        const std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        {
            std::vector<vuq::KtpEdgeSequence> vSeq;
            if (ax_CreateEdgeSequenceFromEdges(vEdge, true, &vSeq) != 0)
                AX_RAISE("ax_CreateEdgeSequenceFromEdges");
            if (vSeq.size() != 1)
                return -1;
        }
        const std::vector<AX_ELEMENT*> vFace = st_FacesById(vEdge.front());
        for (AX_ELEMENT* pzEdge : vEdge)
            if (st_FacesById(pzEdge) != vFace)
                return -2;

        st_TempLoop zLoop;
        int bOpen = 1;
        std::vector<AX_ELEMENT*> vIn = vEdge;
        if (ax_CreateTemporaryLoop(nEdge, vIn.data(), zLoop.Out(), &bOpen) != 0 || zLoop.Get() == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
        // The new edge's two ends fall where the ring starts, so that point has to be one where
        // other edges meet the ring. Each call may move the start again.
        if (bOpen == 0)
            for (AX_ELEMENT* pzFace : vFace)
                if (st_RotateTempLoop(pzFace, zLoop.Get()) != 0)
                    AX_RAISE("st_RotateTempLoop");

        st_Curve zJoined;
        for (AX_ELEMENT* pzUvc : st_List(zLoop.Get(), AX_LIST_LOOP_UVC, "ax_GetLoopAllUVc")) {
            NW_CURVE* pz = nullptr;
            int iDir = 0;
            if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz) != 0 || pz == nullptr)
                AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
            if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            NW_CURVE* pzPiece = nullptr;
            // The pieces are turned to run with the chain, because the joined curve becomes the
            // geometry of an edge that goes from the chain's start vertex to its end vertex.
            // Either branch yields a new curve, which zPiece frees if it is not handed on.
            if ((iDir == 1 ? nwCpyNbs(pz, &pzPiece) : nwRevNbs(pz, &pzPiece)) != 0 || pzPiece == nullptr)
                AX_RAISE(iDir == 1 ? "nwCpyNbs" : "nwRevNbs");
            st_Curve zPiece(pzPiece);
            if (zJoined == nullptr) {
                zJoined = std::move(zPiece);
                continue;
            }
            // The join at the closest ends, with the point tolerance 1.2
            // times the larger of their gap and the coincidence tolerance.
            NW_CURVE* pzNew = nullptr;
            if (gm_ForceToConnect2Nbs(adTol, zJoined.get(), zPiece.get(), &pzNew) != 0 || pzNew == nullptr) {
                nwFreNbs(&pzNew);
                AX_RAISE("gm_ForceToConnect2Nbs");
            }
            zJoined.reset(pzNew);
        }
        if (zJoined == nullptr)
            AX_RAISE("internal error");
        // Approximating at or below adTol[1] is not attempted; the joined curve is then used as it
        // is.
        if (dApproxTol > adTol[1]) {
            NW_CURVE* pzApx = nullptr;
            double dError = 0.0;
            // The approximation is optional: on an error, or if it strays too far, the joined
            // curve remains. With adTol[1] at 0.001 and dApproxTol at 0.01 the bound is 0.011, so
            // an error of 0.0105 is accepted and one of 0.012 is not.
            if (ax_ApproximateNbc(adTol, dApproxTol, -1, zJoined.get(), &pzApx, &dError) != 0) {
                ax_Warn(acName, 0, "ax_ApproximateNbc");
                nwFreNbs(&pzApx);
            } else if (pzApx != nullptr && dError < adTol[1] + dApproxTol) {
                zJoined.reset(pzApx);
            } else {
                nwFreNbs(&pzApx);
            }
        }
        // Read after the rotation, since a ring's ends depend on which uv-curve comes first.
        const ChainEnds zEnds = st_ReadChainEnds(zLoop.Get());
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetUvcEdge(zEnds.pzFirst, &pzFirst) != 0 || pzFirst == nullptr)
            AX_RAISE("ax_GetUvcEdge");
        const std::vector<AX_ELEMENT*> vFirstFace = st_FacesOfEdge(pzFirst);
        // As in st_SimplifyEdgesOnSameFace, the plan stands before the new edge exists, so a
        // failed plan changes nothing in the face loops.
        const std::vector<Rethread> vPlan = st_PlanReplaceEdgesInFaces(vFirstFace, zLoop.Get(), zEnds);
        AX_ELEMENT* pzNewEdge = st_CreateSimplifiedEdge(zLoop.Get(), zEnds, zJoined.get());
        for (const Rethread& z : vPlan)
            st_ReplaceEdgesBySimplifiedEdge(z, pzNewEdge);
        st_UpdateUvOfFaces(adTol, vFirstFace);
        zLoop.Delete();
        // Entries of the caller's array whose edges are deleted become null; those of edges that
        // remain keep their pointers.
        for (int i = 0; i < nEdge; ++i)
            st_RemoveUnnecessaryEdges(&apzEdge[i]);
        return 0;
    });
}
