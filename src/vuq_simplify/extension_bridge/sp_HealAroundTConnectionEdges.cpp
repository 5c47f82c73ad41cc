/*
 * Heals the faces around the T-connection edges held by an attribute, in one fixed pass that the
 * driver at the end steers by flags. The attribute is the shared state: steps take their edges and
 * faces from it when they start, and nothing else about the topology is carried from one step to
 * the next. Where a step changes the body while it walks a list, it carries element ids instead of
 * pointers and looks each one up again just before use. Failures are split in two: a warning is
 * logged and the work goes on, while a raise leaves the whole sequence with 99.
 */
#include "vuq_simplify/extension_bridge/sp_HealAroundTConnectionEdges.h"

#include "vuq_simplify/edge_face_removal/ax_RemoveEdgesWithFix.h"
#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"
#include "vuq_simplify/extension_bridge/sp_FitEdgesToVertex.h"
#include "vuq_simplify/extension_bridge/sp_RemoveDegeneratedFaces.h"
#include "vuq_simplify/face_merge/sp_CheckAllMergeableFaceAroundFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedLoopAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateTConnectionEdgesAttr.h"
#include "vuq_topology/illegal_face/ax_ConnectTanCrvInFaces.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_ExtractConnectedEdges.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceBySpikeEdge.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace {

const char* const kName = "sp_HealAroundTConnectionEdges";

// Division levels of the self-intersecting faces.
const int DIVIDE_FILTER_NONE = 0;
const int DIVIDE_FILTER_1 = 1;
const int DIVIDE_FILTER_3 = 3;
// The width ratio below which a face counts as a sliver.
const double SLIVER_RATIO = 0.1;
// Model tolerances by index: distance and angle.
const int MODEL_TOL_DISTANCE = 0;
const int MODEL_TOL_ANGLE = 3;
// Work-edge kinds: what an unmarked edge counts as, and the kind removed.
const int WORK_EDGE_KIND_NONE = 1;
const int WORK_EDGE_KIND_REMOVED = 3;
const double WORK_EDGE_REMOVAL_ANGLE = 30.0;
// Which end of a side edge lies at an end of a T-connection sequence.
const int SIDE_END_START = 1;
const int SIDE_END_END = 2;

using SideEdge = StTConnectionSideEdge;

std::vector<AX_ELEMENT*> st_TConnectionEdges(AX_ELEMENT* pzAttr)
{
    return st_Collect("ax_GetInfoTConnectionEdges",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetInfoTConnectionEdges(pzAttr, pn, papz); });
}

std::vector<AX_ELEMENT*> st_FacesAround(AX_ELEMENT* pzAttr)
{
    return st_Collect("ax_GetFacesAroundTConnectionEdges",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFacesAroundTConnectionEdges(pzAttr, pn, papz); });
}

// Raises instead of returning an error value, so an id in a list built from this can be used
// without a further check.
int32_t st_GetElemIndex(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Keeps the order of the input. The ids must be taken while the pointers are still good, that is,
// before the first change to the body.
std::vector<int32_t> st_IdsOf(const std::vector<AX_ELEMENT*>& v)
{
    std::vector<int32_t> vId;
    vId.reserve(v.size());
    for (AX_ELEMENT* pz : v)
        vId.push_back(st_GetElemIndex(pz));
    return vId;
}

// Null when the id names no element of its kind any more (an earlier step
// deleted it); the look-up's record is dropped.
template <class F>
AX_ELEMENT* st_Resolve(int32_t iId, F&& fnLookUp)
{
    AX_ELEMENT* pz = nullptr;
    if (fnLookUp(static_cast<int>(iId), &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

AX_ELEMENT* st_FaceOf(int32_t iId) { return st_Resolve(iId, ax_cmoxid); }
AX_ELEMENT* st_EdgeOf(int32_t iId) { return st_Resolve(iId, ax_ckegid); }

std::vector<AX_ELEMENT*> st_EdgesOfFace(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_CollectAllEdgeInFace",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); });
}

// A count of 1 means a free edge, which is what the side-edge code asks for; an edge shared by two
// faces gives 2 and is left out there.
int st_CountFaces(AX_ELEMENT* pzEdge)
{
    return static_cast<int>(
        st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); })
            .size());
}

double st_ModelTol(int iIndex)
{
    double d = 0.0;
    if (ax_GetTolByIndex(iIndex, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// Runs as the first and the last step of the healing. The edges are read from the attribute on
// each call, so the last run works on what the steps in between have left. A failure is only
// logged.
void st_FitEdgesOfAttribute(const double adTol[3], AX_ELEMENT* pzAttr)
{
    std::vector<AX_ELEMENT*> vEdge = st_TConnectionEdges(pzAttr);
    if (const int iRc = sp_FitEdgesToVertex(adTol, static_cast<int>(vEdge.size()), vEdge.data()))
        ax_Warn(kName, iRc, "sp_FitEdgesToVertex");
}

// The free fillet work edges at the ends of the T-connection sequences, by
// id and the end that lies there.
int st_GetSideEdgeFromTConnectionEdges(AX_ELEMENT* pzAttr, std::vector<SideEdge>* pvzSideEdge)
{
    static const char* const acName = "st_GetSideEdgeFromTConnectionEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(pvzSideEdge != 0);
        // An attribute without edges has no sequences and so no side edges; that is a success with
        // an empty list.
        std::vector<AX_ELEMENT*> vEdge = st_TConnectionEdges(pzAttr);
        if (vEdge.empty())
            return 0;
        std::vector<vuq::KtpEdgeSequence> vSeq;
        // No merging tolerance; a branch ends a sequence.
        if (ax_ExtractConnectedEdges(-1.0, static_cast<int>(vEdge.size()), vEdge.data(), true, &vSeq) != 0)
            AX_RAISE("ax_ExtractConnectedEdges");
        for (const vuq::KtpEdgeSequence& zSeq : vSeq) {
            // A closed sequence starts and ends at the same vertex. That vertex is taken once, or
            // its side edges would be listed twice.
            std::vector<AX_ELEMENT*> vEnd = {zSeq.GetStartVertex()};
            if (zSeq.GetEndVertex() != vEnd[0])
                vEnd.push_back(zSeq.GetEndVertex());
            for (AX_ELEMENT* pzVertex : vEnd) {
                if (pzVertex == nullptr)
                    continue;
                const std::vector<AX_ELEMENT*> vAround =
                    st_Collect("ax_CollectAllNonDegenEdgesAroundVertex", [&](int* pn, AX_ELEMENT*** papz) {
                        return ax_CollectAllNonDegenEdgesAroundVertex(pzVertex, pn, papz);
                    });
                // An edge can still appear more than once in the result: a free work edge that
                // runs between both ends of a sequence is found from each of them. Users of the
                // list must therefore look the id up again and accept that an earlier entry has
                // already changed or deleted the edge.
                for (AX_ELEMENT* pzEdge : vAround) {
                    int bWork = 0;
                    if (sp_IsFilletWorkEdge(pzEdge, &bWork) != 0)
                        AX_RAISE("sp_IsFilletWorkEdge");
                    // Both conditions are needed: a marked edge shared by two faces is no side
                    // edge, and neither is a free edge without the mark.
                    if (!bWork || st_CountFaces(pzEdge) != 1)
                        continue;
                    AX_ELEMENT* pzStart = nullptr;
                    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0)
                        AX_RAISE("ax_GetEdgeStartVertex");
                    pvzSideEdge->push_back(
                        {st_GetElemIndex(pzEdge), pzStart == pzVertex ? SIDE_END_START : SIDE_END_END});
                }
            }
        }
        return 0;
    });
}


// Spike edges other than the T-connection edges go, then the faces are
// divided along the spikes that stay.
void st_RemoveSpikes(AX_ELEMENT* pzAttr)
{
    // Face ids are taken before any edge is removed, because the loop at the end runs after the
    // removals, when a pointer from here could be stale. Faces that come into being during the
    // removals or divisions are not in this list and are not visited.
    const std::vector<int32_t> vFaceId = st_IdsOf(st_FacesAround(pzAttr));
    std::vector<AX_ELEMENT*> vFace = st_FacesAround(pzAttr);
    const std::vector<AX_ELEMENT*> vTEdge = st_TConnectionEdges(pzAttr);
    const std::set<AX_ELEMENT*> zTEdge(vTEdge.begin(), vTEdge.end());
    std::vector<AX_ELEMENT*> vEdge = st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), pn, papz);
    });
    // Comparing pointers is sound here because nothing has changed the body since both lists were
    // read. With five edges around the faces, one of them a T-connection edge, four are offered
    // for removal.
    vEdge.erase(std::remove_if(vEdge.begin(), vEdge.end(), [&](AX_ELEMENT* pz) { return zTEdge.count(pz) != 0; }),
                vEdge.end());
    // A removal deletes edges: the others are found again by id.
    for (int32_t iId : st_IdsOf(vEdge)) {
        AX_ELEMENT* pzEdge = st_EdgeOf(iId);
        if (pzEdge == nullptr)
            continue;
        if (const int iRc = ax_RemoveNonSeamSpikeEdge(1, &pzEdge))
            ax_Warn(kName, iRc, "ax_RemoveNonSeamSpikeEdge");
    }
    for (int32_t iId : vFaceId) {
        AX_ELEMENT* pzFace = st_FaceOf(iId);
        if (pzFace == nullptr)
            continue;
        if (const int iRc = ax_DivideFaceBySpikeEdge(&pzFace, nullptr, nullptr, nullptr))
            ax_Warn(kName, iRc, "ax_DivideFaceBySpikeEdge");
    }
}

// Self-intersecting faces of the faces' one body divided; without a filter
// the short edges of the faces are deleted as well.
void st_DivideSelfIntAndDeleteShortEdges(AX_ELEMENT* pzAttr, int bDivideSelfInt3, int bDivideSelfInt1)
{
    const std::vector<AX_ELEMENT*> vFace = st_FacesAround(pzAttr);
    if (vFace.empty())
        return;
    // Faces that share no single body, or a failed query for it, end this step quietly. The
    // deletion of short edges is then skipped as well.
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementCommonBody(static_cast<int>(vFace.size()), vFace.data(), &pzBody) != 0 || pzBody == nullptr) {
        erClear();
        return;
    }
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    const std::vector<int32_t> vFaceId = st_IdsOf(vFace);
    if (bDivideSelfInt3 || bDivideSelfInt1) {
        // Level 3 wins when both flags are on. The filtered call is limited to the listed face
        // ids, whereas the unfiltered one further down passes no list.
        const int iFilter = bDivideSelfInt3 ? DIVIDE_FILTER_3 : DIVIDE_FILTER_1;
        if (const int iRc = ax_DivideSelfIntFaceInBodyWithFilter(pzBodyElement, iFilter,
                                                                 static_cast<int>(vFaceId.size()), vFaceId.data()))
            ax_Warn(kName, iRc, "ax_DivideSelfIntFaceInBodyWithFilter");
        // Leaves before the short-edge loop, so asking for either division level also switches the
        // deletion of short edges off.
        return;
    }
    if (const int iRc = ax_DivideSelfIntFaceInBodyWithFilter(pzBodyElement, DIVIDE_FILTER_NONE, 0, nullptr))
        ax_Warn(kName, iRc, "ax_DivideSelfIntFaceInBodyWithFilter");
    // The division may have replaced faces: they are read again.
    for (int32_t iFaceId : st_IdsOf(st_FacesAround(pzAttr))) {
        AX_ELEMENT* pzFace = st_FaceOf(iFaceId);
        if (pzFace == nullptr)
            continue;
        // The edges are listed when their face's turn comes, so deletions made for earlier faces
        // are already taken into account. The id look-up covers edges that vanish while this face
        // is being worked on.
        for (int32_t iEdgeId : st_IdsOf(st_EdgesOfFace(pzFace))) {
            AX_ELEMENT* pzEdge = st_EdgeOf(iEdgeId);
            if (pzEdge == nullptr)
                continue;
            // Fit the neighbours, merge option 0, end points as they are,
            // no UV-3D test, the deleting kind.
            if (ax_DeleteOneShortEdge2(&pzEdge, 1, 0, 0, 0, 1) != 0)
                AX_RAISE("ax_DeleteOneShortEdge2");
        }
    }
}

// First gathers the slivers, then asks which faces around them can be merged, and merges set by
// set. The gathering changes nothing, so plain pointers are enough for it. A face whose sliver
// test fails is logged and left out, not treated as a sliver.
void st_MergeSlivers(AX_ELEMENT* pzAttr)
{
    std::vector<AX_ELEMENT*> vSliver;
    for (AX_ELEMENT* pzFace : st_FacesAround(pzAttr)) {
        int bSliver = 0;
        if (const int iRc = ax_IsSliverFace(SLIVER_RATIO, pzFace, &bSliver)) {
            ax_Warn(kName, iRc, "ax_IsSliverFace");
            continue;
        }
        if (bSliver)
            vSliver.push_back(pzFace);
    }
    if (vSliver.empty())
        return;
    const double dAngle = st_ModelTol(MODEL_TOL_ANGLE);
    const std::vector<AX_ELEMENT*> vSet =
        st_Collect("sp_CheckAllMergeableFaceAroundFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return sp_CheckAllMergeableFaceAroundFaces(dAngle, dAngle, static_cast<int>(vSliver.size()),
                                                       vSliver.data(), pn, papz);
        });
    for (AX_ELEMENT* pzSet : vSet) {
        // The merge takes the address of the pointer, so it gets a local copy and the list itself
        // stays untouched.
        AX_ELEMENT* pz = pzSet;
        // No outputs, keep-G1 mode 0, grouped.
        if (const int iRc = sp_MergeMergeableFaces3(&pz, nullptr, nullptr, 0, 1))
            ax_Warn(kName, iRc, "sp_MergeMergeableFaces3");
    }
}

void st_RemoveWorkEdges(const double adTol[3], AX_ELEMENT* pzAttr)
{
    std::vector<SideEdge> vSide;
    if (st_GetSideEdgeFromTConnectionEdges(pzAttr, &vSide) != 0)
        AX_RAISE("st_GetSideEdgeFromTConnectionEdges");
    // The side edges were judged before the first removal. Each one is looked up and its faces are
    // counted again, since removing one edge may have deleted the next or changed what it borders.
    for (const SideEdge& z : vSide) {
        AX_ELEMENT* pzEdge = st_EdgeOf(z.iEdgeId);
        if (pzEdge == nullptr || st_CountFaces(pzEdge) != 1)
            continue;
        int bWork = 0;
        int32_t iKind = 0;
        if (sp_IsFilletWorkEdge2(pzEdge, &bWork, &iKind) != 0)
            AX_RAISE("sp_IsFilletWorkEdge2");
        // An unmarked edge counts as kind 1 whatever iKind holds. So a marked edge of kind 3 is
        // removed, a marked edge of kind 1 stays, and so does an unmarked one.
        if ((bWork ? iKind : WORK_EDGE_KIND_NONE) != WORK_EDGE_KIND_REMOVED)
            continue;
        if (ax_RemoveEdgesWithFix(adTol, WORK_EDGE_REMOVAL_ANGLE, 1, &pzEdge) != 0)
            AX_RAISE("ax_RemoveEdgesWithFix");
    }
}

} // namespace

// Entries are handled one by one with a fresh look-up, so an edge that an earlier stitch used up
// is passed over. Since failed stitches are only logged, 99 comes from a raise or an exception,
// not from a stitch that was refused.
int st_StitchSideEdges(const double adTol[3], const std::vector<SideEdge>& vzSideEdge)
{
    static const char* const acName = "st_StitchSideEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (const SideEdge& z : vzSideEdge) {
            AX_ELEMENT* pzEdge = st_EdgeOf(z.iEdgeId);
            if (pzEdge == nullptr)
                continue;
            if (const int iRc = ax_StitchEdgesWithConnectingG1ContinuousEdges(adTol, 1, &pzEdge))
                ax_Warn(acName, iRc, "ax_StitchEdgesWithConnectingG1ContinuousEdges");
        }
        return 0;
    });
}

// The order of the steps is part of the behaviour, as each one works on the topology left by those
// before it. A raise skips everything after it: when the removal of a work edge fails, for
// example, the tangent joins, the trimming and the final fitting do not run, and the result is 99.
int sp_HealAroundTConnectionEdges(AX_ELEMENT* pzAttr, int bSpike, int bDegenFace, int bDivideSelfInt3,
                                  int bDivideSelfInt1, int bMergeSliver, int bConnectTanCrv, int bStitch,
                                  int bRemoveWorkEdge, int bTrim, int nKeepVertex, AX_ELEMENT* const* apzKeepVertex)
{
    return KXU_GUARD_RC(kName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        st_FitEdgesOfAttribute(adTol, pzAttr);
        if (bSpike)
            st_RemoveSpikes(pzAttr);
        if (bDegenFace) {
            const std::vector<int32_t> vFaceId = st_IdsOf(st_FacesAround(pzAttr));
            if (const int iRc = sp_RemoveDegeneratedFaces(st_ModelTol(MODEL_TOL_DISTANCE), vFaceId))
                ax_Warn(kName, iRc, "sp_RemoveDegeneratedFaces");
        }
        // This step and the removal of degenerate loops after it run whatever the flags are. The
        // two division flags only choose the kind of division, and with both off the short edges
        // are deleted too.
        st_DivideSelfIntAndDeleteShortEdges(pzAttr, bDivideSelfInt3, bDivideSelfInt1);
        for (int32_t iId : st_IdsOf(st_FacesAround(pzAttr))) {
            AX_ELEMENT* pzFace = st_FaceOf(iId);
            if (pzFace == nullptr)
                continue;
            if (const int iRc = ax_RemoveDegeneratedLoopInFace(pzFace))
                ax_Warn(kName, iRc, "ax_RemoveDegeneratedLoopInFace");
        }
        if (bMergeSliver)
            st_MergeSlivers(pzAttr);
        // Stitching comes before work-edge removal and may alter the side edges, so the removal
        // collects its own list instead of reusing this one.
        if (bStitch) {
            std::vector<SideEdge> vSide;
            if (st_GetSideEdgeFromTConnectionEdges(pzAttr, &vSide) != 0)
                AX_RAISE("st_GetSideEdgeFromTConnectionEdges");
            if (const int iRc = st_StitchSideEdges(adTol, vSide))
                ax_Warn(kName, iRc, "st_StitchSideEdges");
        }
        if (bRemoveWorkEdge)
            st_RemoveWorkEdges(adTol, pzAttr);
        if (bConnectTanCrv) {
            // One list serves both halves: the boundary flags are set on each face first, then the
            // same faces are passed to the join. A flag that can't be set is logged, but a failed
            // join ends the healing.
            std::vector<AX_ELEMENT*> vFace = st_FacesAround(pzAttr);
            for (AX_ELEMENT* pzFace : vFace)
                if (const int iRc = ax_SetBoundaryFlagToFace(adTol, pzFace))
                    ax_Warn(kName, iRc, "ax_SetBoundaryFlagToFace");
            if (ax_ConnectTanCrvInFaces2(static_cast<int>(vFace.size()), vFace.data(), 0, nKeepVertex,
                                         const_cast<AX_ELEMENT**>(apzKeepVertex)) != 0)
                AX_RAISE("ax_ConnectTanCrvInFaces2");
        }
        if (bTrim)
            for (int32_t iId : st_IdsOf(st_FacesAround(pzAttr))) {
                AX_ELEMENT* pzFace = st_FaceOf(iId);
                if (pzFace == nullptr)
                    continue;
                if (const int iRc = ax_TrimOneFace(&pzFace))
                    ax_Warn(kName, iRc, "ax_TrimOneFace");
            }
        st_FitEdgesOfAttribute(adTol, pzAttr);
        return 0;
    });
}
