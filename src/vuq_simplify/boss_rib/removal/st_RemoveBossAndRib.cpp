#include "vuq_simplify/boss_rib/removal/st_RemoveBossAndRib.h"

#include "vuq_simplify/boss_rib/removal/st_AddNewFaceSurroundedByBossRib.h"
#include "vuq_simplify/boss_rib/removal/st_AddRibsWithCommonWallFace2Group.h"
#include "vuq_simplify/boss_rib/removal/st_BreakTopFaces4Removal.h"
#include "vuq_simplify/boss_rib/removal/st_IsFreeEdge.h"
#include "vuq_simplify/boss_rib/removal/st_MarkRootEdgePairsOfRib.h"
#include "vuq_simplify/boss_rib/removal/st_SoundRemoval.h"
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"
#include "vuq_simplify/boss_rib/sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/framework/KspClosedFacesToReclose.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/fillet_removal/sp_StoreModifiedFaceCB.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_simplify/free_edge_filling/ax_SetFillFreeEdgesPairCallback.h"
#include "vuq_simplify/hole_recognition/sp_CreateExtractedVolume4AllHolesInBody.h"
#include "vuq_simplify/hole_removal/qf_FeatureLoops.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

int32_t IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = -1;
    if (ax_getidx(pzElement, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// A text the settings hand out (ax_calloc), taken over.
std::string TakeText(int (*pfGet)(char**), const char* acCallee)
{
    char* pc = nullptr;
    const int iRc = pfGet(&pc);
    std::string str = pc != nullptr ? pc : "";
    void* pv = pc;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE(acCallee);
    return str;
}

// The groups of faces connected through shared edges; false when the
// classification failed.
bool ConnectedGroups(std::vector<AX_ELEMENT*>& vFace, std::vector<std::vector<AX_ELEMENT*>>* pvvGroup)
{
    int nGroup = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzGroup = nullptr;
    const int iRc = ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), &nGroup,
                                                       &anSize, &aapzGroup);
    if (aapzGroup != nullptr) {
        for (int i = 0; i < nGroup; ++i) {
            if (iRc == 0 && anSize != nullptr && aapzGroup[i] != nullptr && anSize[i] > 0)
                pvvGroup->emplace_back(aapzGroup[i], aapzGroup[i] + anSize[i]);
            void* pv = aapzGroup[i];
            ax_free(&pv);
        }
    }
    void* pvGroups = aapzGroup;
    ax_free(&pvGroups);
    void* pvSizes = anSize;
    ax_free(&pvSizes);
    return iRc == 0;
}

// False when a group's volume could not be made: faces removed without
// their volume would be lost to the caller.
bool ExtractVolumes(std::vector<AX_ELEMENT*>& vFace, SP_EXTRACTION_DATA* pzData, const char* acName)
{
    AX_CHECK(pzData);
    // The caps close a feature's foot by filling its border with faces of
    // their own, for a boss as for a rib: without it a boss standing on a
    // face had its root loop closed by that face, left no cap and no volume.
    const int bCap = 1;
    vuq::KacRollbackCurrentBody zCurrent(reinterpret_cast<_AX_BODY*>(pzData->pzTargetBody));
    const std::string strKey = TakeText(sp_GetRibUserAttrKeyForExtractCapFace, "sp_GetRibUserAttrKeyForExtractCapFace");
    const std::string strValue =
        TakeText(sp_GetRibUserAttrValueForExtractCapFace, "sp_GetRibUserAttrValueForExtractCapFace");
    std::vector<std::vector<AX_ELEMENT*>> vvGroup;
    if (!ConnectedGroups(vFace, &vvGroup)) {
        ax_Warn(acName, 11, "ax_ClassifyFacesIntoConnectedFaces");
        return false;
    }
    bool bAll = true;
    for (std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
        const int iRc = ax_CreateExtractedVolume4FaceGroup(static_cast<int>(vGroup.size()), vGroup.data(),
                                                           pzData->pzTargetBody, pzData->iFirstOption, 0,
                                                           pzData->iSecondOption, bCap, strKey.c_str(),
                                                           strValue.c_str(), pzData->acName, nullptr);
        if (iRc != 0) {
            ax_Warn(acName, iRc, "ax_CreateExtractedVolume4FaceGroup3");
            bAll = false;
        }
    }
    return bAll;
}

// The faces one group takes away: its own and those it encloses.
std::vector<AX_ELEMENT*> FacesToRemove(const st_AttrList& vBoss, const st_AttrList& vRib, int32_t iMaxFaceId,
                                       const st_ElementIdSet& setExcluded, const char* acName)
{
    st_ElementIdSet setFace;
    // Removing part of a feature whose faces could not all be read would
    // leave a broken remnant reported as done.
    if (st_CollectAllRelatedFacesInBossRib(vBoss, vRib, setExcluded, setFace, true) != 0)
        AX_RAISE("st_CollectAllRelatedFacesInBossRib");
    std::vector<AX_ELEMENT*> vFace(setFace.begin(), setFace.end());
    int nAll = 0;
    AX_ELEMENT** apzAll = nullptr;
    const int iAdd =
        st_AddNewFaceSurroundedByBossRib(static_cast<int>(vFace.size()), vFace.data(), iMaxFaceId, &nAll, &apzAll);
    std::vector<AX_ELEMENT*> vAll = st_Take(iAdd == 0 ? nAll : 0, apzAll);
    if (iAdd != 0)
        ax_Warn(acName, iAdd, "st_AddNewFaceSurroundedByBossRib");
    else if (!vAll.empty())
        vFace.swap(vAll);
    return vFace;
}

// The ids of the vertices of the edges given by id (edges not found are
// passed over).
st_IdSet VertexIdsOfEdges(_AX_BODY* pzBody, const st_IdSet& setEdgeId)
{
    st_IdSet setVertexId;
    for (const int32_t iEdgeId : setEdgeId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        for (int iWhich = 1; iWhich <= 2; ++iWhich) {
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_GetEdgeVertex(pzEdge, iWhich, &pzVertex) != 0)
                AX_RAISE("ax_GetEdgeVertex");
            if (pzVertex != nullptr)
                setVertexId.insert(IdOf(pzVertex));
        }
    }
    return setVertexId;
}

// Where a feature's foot met an edge of the body, the edge was split at
// the foot's corners; once the feature is gone two edges meet there and
// continue each other: they are joined into one again.
void JoinEdgesAtFormerCorners(_AX_BODY* pzBody, const st_IdSet& setVertexId, const char* acName)
{
    for (const int32_t iVertexId : setVertexId) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iVertexId, &pzVertex) != 0 || pzVertex == nullptr) {
            erClear();
            continue;
        }
        int bConnected = 0;
        if (const int iRc = ax_Connect2Curves(pzVertex, 0.0, AX_CONNECT_KIND_TANGENT, 0, 0, 0, 0, 0, 0, 1, 0,
                                              &bConnected, nullptr))
            ax_Warn(acName, iRc, "ax_Connect2Curves");
    }
}

// The faces beside the set across its border, by id. A cap the fix-up
// makes over the hole the set leaves in one of them, and that lies on its
// surface, is made part of it again: the general merge leaves a cap in a
// curved or closed wall apart (at fix level 2 outside the shell).
std::vector<int32_t> WallsBeside(const st_ElementIdSet& setFeature, const st_IdSet& setBoundaryId,
                                 _AX_BODY* pzBody)
{
    std::vector<int32_t> viWall;
    for (const int32_t iEdgeId : setBoundaryId) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iEdgeId, &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetEdgeAllFace(pzEdge, pn, papz);
             })) {
            if (pzFace == nullptr || setFeature.count(pzFace) != 0)
                continue;
            const int32_t iId = IdOf(pzFace);
            if (std::find(viWall.begin(), viWall.end(), iId) == viWall.end())
                viWall.push_back(iId);
        }
    }
    return viWall;
}

// Each wall with the new faces next to it that lie on its surface merged
// into one face on that surface, under an undo point of its own: a merge
// that fails or leaves an edge used worse than before is taken back.
void MergeCapsIntoWalls(_AX_BODY* pzBody, const std::vector<int32_t>& viWall, int32_t iMaxFaceId,
                        const char* acName)
{
    AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    for (const int32_t iWallId : viWall) {
        AX_ELEMENT* pzWall = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iWallId, &pzWall) != 0 || pzWall == nullptr) {
            erClear();
            continue;
        }
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzWall, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        std::vector<AX_ELEMENT*> vPiece{pzWall};
        for (AX_ELEMENT* pzFace : st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetFaceAllConnectedFaces(pzWall, pn, papz);
             }))
            if (pzFace != nullptr && IdOf(pzFace) > iMaxFaceId &&
                std::find(vPiece.begin(), vPiece.end(), pzFace) == vPiece.end() &&
                sp_FaceLiesOnSurface(adTol, pzFace, pzSurface))
                vPiece.push_back(pzFace);
        if (vPiece.size() < 2)
            continue;
        KspUndoPoint zPoint(acName);
        if (!zPoint.Begin())
            continue;
        const SpEdgeUseCensus zBefore = sp_CountEdgeUses(pzBodyElm);
        // The merged face is put on the wall's surface.
        const bool bMerged = sp_MergeFacesOntoSurface(&vPiece, pzSurface, acName);
        if (bMerged && !sp_CountEdgeUses(pzBodyElm).NoWorseThan(zBefore)) {
            ax_Warn(acName, 13, "edges used badly");
            if (!zPoint.TakeBack())
                AX_RAISE("KspUndoPoint::TakeBack");
        }
    }
}

} // namespace

int st_RemoveFacesOfBossAndRib(const st_AttrList& vBoss, const st_AttrList& vRib, int32_t iMaxFaceId,
                               const st_ElementIdSet& setExcluded, bool bExtract, SP_EXTRACTION_DATA* pzData)
{
    static const char* const acName = "st_RemoveFacesOfBossAndRib";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<AX_ELEMENT*> vFace = FacesToRemove(vBoss, vRib, iMaxFaceId, setExcluded, acName);
        for (AX_ELEMENT* pzRib : vRib)
            st_MarkRootEdgePairsOfRib(pzRib);
        if (vFace.empty())
            return 0;
        // The fix-up works on the current body only: a face of another body
        // must not reach it.
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0 || !st_AllFacesInBody(vFace, pzCurrent))
            AX_RAISE("faces not in the current body");
        const KspAutoRestoreFillFreeEdgesPairCallback zPairCallback(st_IsEdgePairInSameRibRootPair);
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (bExtract && !ExtractVolumes(vFace, pzData, acName))
            return -1;
        const int iRc = ax_RemoveFacesWithFix3(adTol, static_cast<int>(vFace.size()), vFace.data(),
                                               sp_GetBossRibRemovalMode(), 0, 0, 1, 0, nullptr, nullptr);
        if (iRc < 0) {
            ax_Warn(acName, iRc, "ax_RemoveFacesWithFix3");
            return -1;
        }
        if (iRc > 0)
            AX_RAISE("ax_RemoveFacesWithFix3");
        return 0;
    });
}

int st_CollectIdOfBoundaryEdge(const st_AttrList& vBoss, const st_AttrList& vRib, st_IdSet& setAllId,
                               st_IdSet& setBoundaryId)
{
    static const char* const acName = "st_CollectIdOfBoundaryEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        st_ElementIdSet setFace;
        if (st_CollectAllRelatedFacesInBossRib(vBoss, vRib, st_ElementIdSet(), setFace, false) != 0)
            AX_RAISE("st_CollectAllRelatedFacesInBossRib");
        const std::vector<AX_ELEMENT*> vFace(setFace.begin(), setFace.end());
        for (AX_ELEMENT* pzFace : vFace) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
            const std::vector<AX_ELEMENT*> vEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
            if (iRc != 0) {
                ax_Warn(acName, iRc, "ax_CollectAllEdgeInFace");
                continue;
            }
            for (AX_ELEMENT* pzEdge : vEdge)
                setAllId.insert(IdOf(pzEdge));
        }
        if (vFace.empty())
            return 0;
        for (const std::vector<AX_ELEMENT*>& vLoop : qfloop::BoundaryLoops(vFace))
            for (AX_ELEMENT* pzEdge : vLoop)
                setBoundaryId.insert(IdOf(pzEdge));
        return 0;
    });
}

int st_RemoveUnnecessaryBoundaryElements(_AX_BODY* pzBody, int32_t iMaxFaceId, int32_t iMaxEdgeId,
                                         const st_IdSet& setAllId, const st_IdSet& setBoundaryId)
{
    static const char* const acName = "st_RemoveUnnecessaryBoundaryElements";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* const pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        st_ElementIdSet setEdge;
        for (AX_ELEMENT* pzFace : st_List(pzBodyElement, AX_LIST_BODY_FACE, "ax_GetAllElement")) {
            if (IdOf(pzFace) <= iMaxFaceId)
                continue;
            const std::vector<AX_ELEMENT*> vNeighbor =
                st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                    return ax_GetFaceAllConnectedFaces(pzFace, pn, papz);
                });
            bool bAllNew = true;
            for (AX_ELEMENT* pzNeighbor : vNeighbor)
                if (pzNeighbor != nullptr && IdOf(pzNeighbor) <= iMaxFaceId)
                    bAllNew = false;
            if (!bAllNew)
                continue;
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
            const std::vector<AX_ELEMENT*> vEdge = st_Take(iRc == 0 ? nEdge : 0, apzEdge);
            if (iRc != 0) {
                ax_Warn(acName, iRc, "ax_CollectAllEdgeInFace");
                continue;
            }
            // A face with a free edge reaches past the new faces (to the
            // border of a trial's copied region, or to an opening): it is
            // not enclosed by them, and deleting it would open the body.
            if (std::any_of(vEdge.begin(), vEdge.end(), st_IsFreeEdge))
                continue;
            setEdge.insert(vEdge.begin(), vEdge.end());
            if (ax_delfac(0, pzFace) != 0)
                ax_Warn(acName, 1, "ax_delfac");
        }
        setEdge.erase(nullptr);
        std::vector<AX_ELEMENT*> vFree;
        for (AX_ELEMENT* pzEdge : setEdge)
            if (st_IsFreeEdge(pzEdge))
                vFree.push_back(pzEdge);
        if (!vFree.empty()) {
            double adTol[3] = {};
            if (ax_GetTol(adTol) != 0)
                AX_RAISE("ax_GetTol");
            const int iRc = ax_FillFreeEdges2(adTol, static_cast<int>(vFree.size()), vFree.data());
            if (iRc != 0)
                ax_Warn(acName, iRc, "ax_FillFreeEdges2");
        }
        for (AX_ELEMENT* pzEdge : st_List(pzBodyElement, AX_LIST_BODY_EDGE, "ax_GetAllElement")) {
            const std::vector<AX_ELEMENT*> vEdgeFace = st_Collect(
                "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
            if (!vEdgeFace.empty())
                continue;
            // An edge of the feature faces that lost every face is left over,
            // on the border of the removed faces as much as inside them: the
            // body is closed only without it.
            const int32_t iId = IdOf(pzEdge);
            const bool bOfFeature = setAllId.count(iId) != 0 || setBoundaryId.count(iId) != 0;
            if ((iId > iMaxEdgeId || bOfFeature) && ax_dlegal(pzEdge) != 0)
                ax_Warn(acName, 2, "ax_dlegal");
        }
        return 0;
    });
}

int st_RemoveBossAndRib(const st_AttrList& vBoss, const st_AttrList& vRib, bool bExtract,
                        SP_EXTRACTION_DATA* pzData)
{
    static const char* const acName = "st_RemoveBossAndRib";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* const pzFirst = !vBoss.empty() ? vBoss.front() : !vRib.empty() ? vRib.front() : nullptr;
        if (pzFirst == nullptr)
            return 0;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFirst, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // A set whose faces cannot all be read is left whole: removing the
        // readable part would leave a remnant reported as done.
        st_ElementIdSet setFeature;
        if (st_CollectAllRelatedFacesInBossRib(vBoss, vRib, st_ElementIdSet(), setFeature, false) != 0) {
            ax_Warn(acName, 6, "st_CollectAllRelatedFacesInBossRib");
            return -1;
        }
        // A set that is not removed whole, or whose removal opens the body
        // or turns a face against its neighbour, is taken back: the body
        // must be as it was when the answer is a failure.
        // Where undo is blocked (a processing log is open) the body is
        // given back from a copy: the callers find their handles again by
        // id.
        KspUndoScope zUndo(acName);
        if (!zUndo.BeginOrKeepCopyOf(pzBody))
            ax_Warn(acName, 10, "ax_AddModelUndoPoint2");
        const SpEdgeUseCensus zUsesBefore = sp_CountEdgeUses(reinterpret_cast<AX_ELEMENT*>(pzBody));
        // A cap the fix-up leaves outside the shell (fix level 2 keeps its
        // caps out, and only a cap that merges into its neighbour goes into
        // the shell) opens the body although every edge still has two uses.
        const int nOutsideBefore = ksp_FacesOutsideShells(pzBody);
        // The ids below are the current body's: the set's body is current
        // for the whole removal.
        vuq::KacRollbackCurrentBody zCurrent(pzBody);
        SpModifiedFaceSet setModified;
        vuq::KacElementModifyCallBack zModified;
        zModified.Set(AX_MODIFY_KIND_FACE, sp_StoreModifiedFaceCB, &setModified);
        int iMaxFaceId = 0, iMaxEdgeId = 0;
        if (ax_mxfcid2(&iMaxFaceId) != 0)
            AX_RAISE("ax_mxfcid2");
        if (ax_mxegid2(&iMaxEdgeId) != 0)
            AX_RAISE("ax_mxegid2");
        st_IdSet setAllId, setBoundaryId;
        if (st_CollectIdOfBoundaryEdge(vBoss, vRib, setAllId, setBoundaryId) != 0) {
            // Without both sets the clean-up cannot tell inner edges from
            // boundary edges: it must delete no old edge.
            ax_Warn(acName, 1, "st_CollectIdOfBoundaryEdge");
            setAllId.clear();
            setBoundaryId.clear();
        }
        const st_IdSet setBorderVertexId = VertexIdsOfEdges(pzBody, setBoundaryId);
        const std::vector<int32_t> viWall = WallsBeside(setFeature, setBoundaryId, pzBody);
        const st_ElementIdSet setExcluded;
        if (st_BreakTopFaces4Removal(vBoss, vRib, setExcluded) != 0)
            ax_Warn(acName, 2, "st_BreakTopFaces4Removal");
        std::vector<st_AttrList> vvRibGroup;
        std::vector<int> viPlaced(vRib.size(), 0);
        for (size_t j = 0; j < vRib.size(); ++j) {
            if (viPlaced[j] != 0)
                continue;
            if (st_AddRibsWithCommonWallFace2Group(vRib, static_cast<int>(j), false, &vvRibGroup, &viPlaced) != 0)
                ax_Warn(acName, 3, "st_AddRibsWithCommonWallFace2Group");
        }
        // A rib that no group took is not removed: the set is not done. (The
        // grouping leaves the seed's own flag as it was, so the groups say.)
        std::set<AX_ELEMENT*> setGrouped;
        for (const st_AttrList& vGroup : vvRibGroup)
            setGrouped.insert(vGroup.begin(), vGroup.end());
        bool bAllDone = true;
        for (AX_ELEMENT* pzRib : vRib)
            if (setGrouped.count(pzRib) == 0)
                bAllDone = false;
        const st_AttrList vNone;
        // Every volume is made before any face goes, so that a set whose
        // volumes cannot all be made is left as it is. The extraction makes
        // and drops a body of its own, which an undo cannot take back: what
        // changed up to here is kept, the point is taken again after the
        // volumes, and a later failure deletes them.
        st_NewVolumes zVolumes(bExtract && pzData != nullptr ? pzData->pzTargetBody : nullptr, acName);
        if (bExtract) {
            if (!zUndo.Restart())
                AX_RAISE("KspUndoScope");
            bool bExtracted = pzData != nullptr;
            if (pzData == nullptr)
                ax_Warn(acName, 8, "pzExtractionData");
            std::vector<std::pair<st_AttrList, st_AttrList>> vSet;
            for (const st_AttrList& vGroup : vvRibGroup)
                vSet.emplace_back(vNone, vGroup);
            for (AX_ELEMENT* pzBoss : vBoss)
                vSet.emplace_back(st_AttrList{pzBoss}, vNone);
            for (size_t i = 0; i < vSet.size() && bExtracted; ++i) {
                std::vector<AX_ELEMENT*> vFace =
                    FacesToRemove(vSet[i].first, vSet[i].second, iMaxFaceId, setExcluded, acName);
                bExtracted = vFace.empty() || ExtractVolumes(vFace, pzData, acName);
            }
            if (!zUndo.Restart())
                AX_RAISE("KspUndoScope");
            if (!bExtracted)
                return -1;
        }
        for (const st_AttrList& vGroup : vvRibGroup) {
            const int iRc = st_RemoveFacesOfBossAndRib(vNone, vGroup, iMaxFaceId, setExcluded, false, nullptr);
            if (iRc != 0) {
                ax_Warn(acName, iRc, "st_RemoveFacesOfBossAndRib");
                bAllDone = false;
            }
        }
        for (AX_ELEMENT* pzBoss : vBoss) {
            const int iRc =
                st_RemoveFacesOfBossAndRib(st_AttrList{pzBoss}, vNone, iMaxFaceId, setExcluded, false, nullptr);
            if (iRc != 0) {
                ax_Warn(acName, iRc, "st_RemoveFacesOfBossAndRib");
                bAllDone = false;
            }
        }
        const int iFixLevel = sp_GetBossRibRemovalMode();
        if (iFixLevel > 0 &&
            st_RemoveUnnecessaryBoundaryElements(pzBody, iMaxFaceId, iMaxEdgeId, setAllId, setBoundaryId) != 0)
            ax_Warn(acName, 4, "st_RemoveUnnecessaryBoundaryElements");
        if (sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(pzBody, setModified, iMaxFaceId, iFixLevel == 3) != 0)
            ax_Warn(acName, 5, "sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody");
        if (iFixLevel >= 2)
            MergeCapsIntoWalls(pzBody, viWall, iMaxFaceId, acName);
        if (bAllDone)
            JoinEdgesAtFormerCorners(pzBody, setBorderVertexId, acName);
        if (bAllDone && !sp_CountEdgeUses(reinterpret_cast<AX_ELEMENT*>(pzBody)).NoWorseThan(zUsesBefore)) {
            ax_Warn(acName, 7, "gap left open");
            bAllDone = false;
        }
        if (bAllDone && ksp_FacesOutsideShells(pzBody) > nOutsideBefore) {
            ax_Warn(acName, 7, "a face left outside the shell");
            bAllDone = false;
        }
        if (!zUndo.Finish(bAllDone))
            AX_RAISE("KspUndoScope");
        if (bAllDone)
            zVolumes.Keep();
        return bAllDone ? 0 : -1;
    });
}
