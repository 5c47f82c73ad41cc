/*
 * Removes the edges of a volume that are shorter than the point tolerance and then the sliver
 * faces near the visited edges. st_CleanShortCurve first flags the ids of the volume's edges in a
 * table, then gives each edge still present to st_CheckShortEdge, which may remove it, refit its
 * neighbours and note its faces. The noted faces are tested for slivers only after the last edge,
 * and the minimum length is checked at the very end. Between the steps elements are carried as ids
 * and looked up again with st_Find, since a removal can delete elements that come later in the
 * lists.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CleanShortCurve.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_gtfueg.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateShortestCrvLengthAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_mdedvx.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>

namespace {

// The curve length is measured precisely below ten point tolerances.
const double ST_PRECISE_LENGTH_FACTOR = 10.0;
// HEAL_EDGE_ON_FACE value that asks for the third healing mode.
const int ST_HEAL_EDGE_MODE_3 = 3;

// A linear search instead of a set, so that the ids stay in the order of their first entry, which
// the callers' result list promises.
void st_AddOnce(std::vector<int32_t>* pv, int32_t iId)
{
    if (std::find(pv->begin(), pv->end(), iId) == pv->end())
        pv->push_back(iId);
}

// The element of the body with the id, null (the stack cleared) when it
// is gone.
AX_ELEMENT* st_Find(_AX_BODY* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, cType, iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

// The way to the body leads through the start vertex. Null means that the vertex or its body
// couldn't be read.
_AX_BODY* st_BodyOf(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* pzBody = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0 || ax_GetVertexBody(pzVertex, &pzBody) != 0)
        return nullptr;
    return static_cast<_AX_BODY*>(pzBody);
}

// The ids of the other edges at the vertex.
int st_OtherEdgeIds(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge, std::vector<int32_t>* pvId)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (const int iRc = ax_GetVertexAllEdge(pzVertex, &n, zEdge.Out()))
        return iRc;
    for (int i = 0; i < n; ++i) {
        int32_t iId = -1;
        // The edge under test is left out because it is about to be removed. Ids are stored, as
        // the list is used after the removal, when a pointer might no longer be valid.
        if (zEdge[i] != pzEdge && ax_getidx(zEdge[i], &iId) == 0)
            st_AddOnce(pvId, iId);
    }
    return 0;
}

// 1 when the face's first loop is this edge alone.
int st_IsLoopOfEdgeAlone(AX_ELEMENT* pzFace, AX_ELEMENT* pzEdge, int* pbAlone)
{
    *pbAlone = 0;
    // Only the first loop is looked at. It counts as alone when it holds exactly one UV curve and
    // that curve lies on this edge; a loop that runs along the same edge twice has two UV curves
    // and gives 0.
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetFaceFirstLoop(pzFace, &pzLoop))
        return iRc;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetAllUvcInLoop(pzLoop, &n, zUvc.Out()))
        return iRc;
    AX_ELEMENT* pzUvcEdge = nullptr;
    *pbAlone = n == 1 && ax_GetUvcEdge(zUvc[0], &pzUvcEdge) == 0 && pzUvcEdge == pzEdge;
    return 0;
}

// The edge's vertices recomputed, then its curve's ends moved onto them.
int st_ModifyEdge(const double adTol[3], AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_ModifyEdge";
    // The vertices come first because the next call moves the curve's ends onto them; in the other
    // order the ends would be fitted to outdated positions.
    if (const int iRc = ax_mdedvx(pzEdge))
        return st_StepFail(acName, 11, iRc, "ax_mdedvx");
    // One switch value yields two flags: 0 gives false and false, 1 gives true and false, 3 gives
    // true and true.
    const int iHeal = st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE);
    if (const int iRc = ax_AdjustCurveTerminalToVertex(adTol, iHeal != 0, iHeal == ST_HEAL_EDGE_MODE_3,
                                                       st_RepairSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION),
                                                       st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING), pzEdge))
        return st_StepFail(acName, 12, iRc, "ax_AdjustCurveTerminalToVertex");
    return 0;
}

// Every edge of the volume's UV curves that are not degenerate, flagged at
// its id. 0; 4 an id beyond the table; else the failing callee's code.
int st_CollectEdges(AX_ELEMENT* pzVolume, std::vector<char>* pvbEdge)
{
    // Descends from shells to face uses, faces, loops and UV curves. An edge shared by two faces
    // is met more than once and merely has its flag set again, so the table also removes
    // duplicates.
    static const char* const acName = "st_AddEdgeToTable";
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (const int iRc = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &nShell, zShell.Out()))
        return iRc;
    for (int s = 0; s < nShell; ++s) {
        int nTFace = 0;
        KutAxBlock<AX_ELEMENT*> zTFace;
        if (const int iRc = ax_GetAllElement(zShell[s], AX_LIST_SHELL_TFACE, &nTFace, zTFace.Out()))
            return iRc;
        for (int t = 0; t < nTFace; ++t) {
            AX_ELEMENT* pzFace = nullptr;
            if (const int iRc = ax_GetTFaceFace(zTFace[t], &pzFace))
                return iRc;
            int nLoop = 0;
            KutAxBlock<AX_ELEMENT*> zLoop;
            if (const int iRc = ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()))
                return iRc;
            for (int l = 0; l < nLoop; ++l) {
                int nUvc = 0;
                KutAxBlock<AX_ELEMENT*> zUvc;
                if (const int iRc = ax_GetAllUvcInLoop(zLoop[l], &nUvc, zUvc.Out()))
                    return iRc;
                for (int u = 0; u < nUvc; ++u) {
                    int bDegen = 0;
                    if (const int iRc = ax_CheckUvcDegen(zUvc[u], &bDegen))
                        return iRc;
                    if (bDegen != 0)
                        continue;
                    AX_ELEMENT* pzEdge = nullptr;
                    int32_t iId = -1;
                    if (ax_GetUvcEdge(zUvc[u], &pzEdge) != 0 || ax_getidx(pzEdge, &iId) != 0)
                        return ax_Fail(acName, 1, "ax_GetUvcEdge");
                    // The table is indexed by id, so the range is checked before the write. With
                    // 42 entries, ids 0 to 41 pass and 42 is refused.
                    if (iId < 0 || static_cast<size_t>(iId) >= pvbEdge->size())
                        return ax_Fail(acName, 4, "Internal conflict!!");
                    (*pvbEdge)[static_cast<size_t>(iId)] = 1;
                }
            }
        }
    }
    return 0;
}

}  // namespace

// Whatever is needed later is read before the removal: the faces, the body and the ids of the
// neighbouring edges can't be reached through the edge once it is gone. An edge that is long
// enough skips the removal block and just contributes its faces.
int st_CheckShortEdge(AX_ELEMENT* pzEdge, std::vector<int32_t>* pvFaceId, std::vector<int32_t>* pvModified)
{
    static const char* const acName = "st_CheckShortEdge";
    if (pzEdge == nullptr || pvFaceId == nullptr || pvModified == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    double dPoint = 0.0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), 0, &dPoint) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeCurve");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (const int iRc = ax_gtfueg(pzEdge, &nUvc, zUvc.Out(), zFace.Out()))
        return st_StepFail(acName, 13, iRc, "ax_gtfueg");
    std::vector<int32_t> vFaceId;
    // A face that uses the edge twice appears twice in the list but is stored once; empty entries
    // are passed over.
    for (int i = 0; i < nUvc; ++i) {
        int32_t iId = -1;
        if (zFace[i] != nullptr && ax_getidx(zFace[i], &iId) == 0)
            st_AddOnce(&vFaceId, iId);
    }
    double dLength = 0.0;
    // The limit scales with the tolerance: a point tolerance of 0.01 gives 0.1.
    if (const int iRc = ax_GetCurveLengthInSettingMinCrvLen(ST_PRECISE_LENGTH_FACTOR * dPoint, pzCurve, &dLength))
        return st_StepFail(acName, 14, iRc, "ax_GetCurveLengthInSettingMinCrvLen");

    // The comparison is strict. At a tolerance of 0.01 an edge of length 0.004 is removed, and one
    // of exactly 0.01 stays.
    if (dPoint > dLength) {
        _AX_BODY* pzBody = st_BodyOf(pzEdge);
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (pzBody == nullptr || ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            return ax_Fail(acName, 15, "ax_GetEdgeVertices");
        std::vector<int32_t> vAtStart;
        std::vector<int32_t> vAtEnd;
        if (st_OtherEdgeIds(pzStart, pzEdge, &vAtStart) != 0 || st_OtherEdgeIds(pzEnd, pzEdge, &vAtEnd) != 0)
            return ax_Fail(acName, 15, "ax_GetVertexAllEdge");
        // A face bounded by this edge alone goes with it.
        for (auto it = vFaceId.begin(); it != vFaceId.end();) {
            // A face that is found and has more than this edge in its first loop is kept. The
            // others, alone with the edge or no longer found, leave both lists, because an earlier
            // edge may already have put the id into *pvFaceId. That list is cleaned first, while
            // the iterator still points at the id.
            AX_ELEMENT* pzFace = st_Find(pzBody, AX_TYPE_FACE, *it);
            int bAlone = 0;
            if (pzFace != nullptr && st_IsLoopOfEdgeAlone(pzFace, pzEdge, &bAlone) != 0)
                return ax_Fail(acName, 16, "ax_GetFaceFirstLoop");
            if (pzFace != nullptr && bAlone == 0) {
                ++it;
                continue;
            }
            pvFaceId->erase(std::remove(pvFaceId->begin(), pvFaceId->end(), *it), pvFaceId->end());
            it = vFaceId.erase(it);
        }
        // The callee takes the address of the edge pointer, so it gets a copy. Neither pointer is
        // used after the call.
        AX_ELEMENT* pzRemoved = pzEdge;
        if (const int iRc = ax_RemoveEdgeAndMergeVertex(0, &pzRemoved))
            return st_StepFail(acName, 17, iRc, "ax_RemoveEdgeAndMergeVertex");
        for (const std::vector<int32_t>* pv : {&vAtStart, &vAtEnd}) {
            for (const int32_t iId : *pv) {
                // Merging the vertices may have deleted a neighbour too, so each is searched for
                // again. An edge that ran between the same two vertices is in both lists and is
                // refitted for each, yet st_AddOnce records it once.
                AX_ELEMENT* pzNeighbour = st_Find(pzBody, AX_TYPE_EDGE, iId);
                if (pzNeighbour == nullptr)
                    continue;
                if (st_ModifyEdge(adTol, pzNeighbour) != 0)
                    ax_Warn(acName, 0, "st_ModifyEdge");
                st_AddOnce(pvModified, iId);
            }
        }
    }
    // Reached for long edges as well, so the later sliver test covers the faces around each edge
    // that was checked without an error.
    for (const int32_t iId : vFaceId)
        st_AddOnce(pvFaceId, iId);
    return 0;
}

// The order matters: the table is complete before the first removal, the list of faces is complete
// before the first sliver test, and the minimum length is taken from what remains.
int st_CleanShortCurve(AX_ELEMENT* pzVolume, std::vector<int32_t>* pvModified)
{
    static const char* const acName = "st_CleanShortCurve";
    if (pzVolume == nullptr || pvModified == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pvModified->clear();
    AX_ELEMENT* pzBodyElement = nullptr;
    if (const int iRc = ax_GetVolBody(pzVolume, &pzBodyElement))
        return st_StepFail(acName, 2, iRc, "ax_GetVolBody");
    _AX_BODY* pzBody = static_cast<_AX_BODY*>(pzBodyElement);
    // Sizes the table at one entry per possible id: a largest id of 41 gives 42 entries, and -1
    // gives an empty table, so nothing is visited. Edges created later with larger ids are not
    // visited either.
    int32_t iMaxEdgeId = -1;
    double dPoint = 0.0;
    if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_EDGE, &iMaxEdgeId) != 0 ||
        ax_GetModelTolerance(ax_GetModel(), 0, &dPoint) != 0)
        return ax_Fail(acName, 3, "ax_mxegid2");
    // Edges and faces are kept by id and found again before each use: the
    // removals below delete edges, loops and faces.
    std::vector<char> vbEdge(static_cast<size_t>(std::max<int32_t>(iMaxEdgeId, -1) + 1), 0);
    // Code 4 is handed on unchanged so the caller can tell an id conflict from the other failures,
    // which become 11.
    if (const int iRc = st_CollectEdges(pzVolume, &vbEdge))
        return iRc == 4 ? 4 : st_StepFail(acName, 11, iRc, "st_AddEdgeToTable");

    std::vector<int32_t> vFaceId;
    for (size_t i = 0; i < vbEdge.size(); ++i) {
        if (vbEdge[i] == 0)
            continue;
        // Ids are taken in ascending order. An edge that went together with an earlier one is not
        // found any more and is skipped.
        AX_ELEMENT* pzEdge = st_Find(pzBody, AX_TYPE_EDGE, static_cast<int32_t>(i));
        if (pzEdge != nullptr && st_CheckShortEdge(pzEdge, &vFaceId, pvModified) != 0)
            ax_Warn(acName, 0, "st_CheckShortEdge");
    }
    for (const int32_t iFaceId : vFaceId) {
        // Removing one sliver can take a later face of the list with it, hence the search before
        // each test.
        AX_ELEMENT* pzFace = st_Find(pzBody, AX_TYPE_FACE, iFaceId);
        if (pzFace == nullptr)
            continue;
        int bRemoved = 0;
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_RemoveSliverFace2(dPoint, pzFace, &bRemoved, &nEdge, zEdge.Out(), nullptr, nullptr) != 0) {
            ax_Warn(acName, 0, "ax_RemoveSliverFace2");
            continue;
        }
        // The edges the call hands back count as modified and join those refitted earlier; an id
        // already listed isn't added again.
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = -1;
            if (zEdge[i] != nullptr && ax_getidx(zEdge[i], &iId) == 0)
                st_AddOnce(pvModified, iId);
        }
    }
    // Must come last, since each removal above can change which edge is the shortest. Unlike the
    // failures of single edges and faces, a failure here is returned.
    if (const int iRc = st_CheckMinimumLengthInVolume(pzVolume))
        return st_StepFail(acName, 31, iRc, "st_CheckMinimumLengthInVolume");
    return 0;
}
