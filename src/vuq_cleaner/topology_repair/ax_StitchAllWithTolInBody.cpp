/*
 * Stitches the edges of one body by merging end vertices, breaking edges at vertices and merging
 * identical edges. st_StitchRun does this once at the model's present tolerances; st_Stitch
 * repeats it while model tolerance 0 grows by half each time up to the requested value, with
 * preparation before and optional follow-ups after. The collected edges live in a FreeEdgeTable,
 * whose entries are looked up again by id because the operations delete and replace elements.
 * Scoped objects hold the current body, the switch overrides and the tolerances for the length of
 * the step. The last functions collect free edges for callers without stitching.
 */
#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckSrfTypeInBody.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_BreakC0DiscontinuousCurveAll.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateDegenCrvAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_CreateFullBndFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_DivideClosedFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCurveAll2.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_AdjustVertexAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_InsertCurveIntoInvalidLoopAll.h"
#include "vuq_cleaner/healing_driver/vertices_edges/ax_hlega2.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_ModifyFacesDirectionInShellAll.h"
#include "vuq_cleaner/preprocessing/ax_AdjustSeamOfRevSrfAll.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/topology_repair/ax_RefineVertexCodOnDgnInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateFaceInBody2.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSheetInBody.h"
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSurfaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_TrimSuperfluousFreeEdgeAll.h"
#include "vuq_cleaner/topology_repair/st_RemoveDuplicateAreaInBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_element/heal_helper/ax_CollectFreeEdgeInBody.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_division/ax_ExplodeVolumeInBody.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// The name under which st_Stitch and its helpers record errors. Their codes share one numbering
// across st_BeforePasses, st_AfterFirstPass, st_AfterLastPass and st_FollowUps, so a new code has
// to be free in all of them.
const char* const NAME = "ax_StitchAllWithTolInBody";
const char* const RUN = "st_StitchFreeEdgeInBody2";

// Indexes of model tolerances. During the passes st_Stitch sets the first to the pass's value and
// the other two to 0, so a maximum taken over them gives the pass's value.
enum : int { TOL_COINCIDENCE = 0, TOL_SHORT_EDGE = 5, TOL_BREAK = 6 };

// The model's flags for automatic stitching by what they select here.
enum PreProcess : int {
    // Read by each run, so it also acts on the plain runs that do not come from st_Stitch.
    PRE_REFINE_FREE_EDGE = 0,
    PRE_REMOVE_DUPLICATE_SURFACE = 1,
    // Gates the whole of st_AfterFirstPass, including the surface-type check that has a flag of
    // its own.
    PRE_AFTER_FIRST_PASS = 2,
    // Consulted twice: before the passes, and again after the last one, where it also opens the
    // way to the duplicate-sheet removal.
    PRE_REMOVE_DUPLICATE_FACE = 3,
    PRE_FULL_BOUNDARY_FACE = 4,
    PRE_CHECK_SURFACE_TYPE = 5,
};
enum PostProcess : int {
    // Flags 0 to 5 are read in st_FollowUps, so they have no effect when the stitching took two
    // passes or fewer.
    POST_HEAL_EDGE_ON_FACE = 0,
    POST_DEGENERATE_CURVE = 1,
    POST_ADJUST_VERTEX = 2,
    POST_DELETE_SHORT_CURVE = 3,
    POST_REMOVE_DEGENERATED_FACE = 4,
    POST_DIVIDE_SELFINT_FACE = 5,
    POST_TRIM_FREE_EDGE = 6,
    POST_FACE_DIRECTION = 7,
    POST_EXPLODE_VOLUME = 8,
    // Not tested here but handed on as a value to the edge merge. st_StitchFreeEdgeInBody does not
    // read it and passes 1.
    POST_EDGE_MERGE_OPTION = 9,
};

// ax_CreateDegenCrvInBody: creation only, or the surfaces cleaned first.
enum : int { DEGEN_CLEAN_FIRST = 0, DEGEN_CREATE_ONLY = 1 };
// ax_CheckTFaceSenseInShell2 modes.
enum : int { SENSE_MODE_ALL_EDGES = 0, SENSE_MODE_FREE_EDGES = 2 };
// ax_MergeIdenticalEdges2 shell modes.
enum : int { MERGE_IN_ONE_SHELL = 0, MERGE_ACROSS_SHELLS = 1 };
// Switch 22 values that ask for one skin group.
enum : int { SKIN_ONE_GROUP_OFF = 0, SKIN_ONE_GROUP = 4 };
// Bits of switch 251 that together ask for the sheet removal.
enum : int { DUPLICATE_SHEET_BITS = 6 };
// ax_CheckSrfTypeInBody: every surface type.
enum : int { SRF_TYPE_ALL = 127 };

_AX_BODY* st_Body(AX_ELEMENT* pzBody)
{
    return reinterpret_cast<_AX_BODY*>(pzBody);
}

// An operation the step can live without: a failure is logged and the step
// goes on.
void st_Checked(int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_Warn(NAME, iRc, acCallee);
}

int32_t st_IdOf(AX_ELEMENT* pz)
{
    // 0 stands for no usable id, for a null element as well as for a failed read; st_Find treats
    // it as nothing to find.
    int32_t iId = 0;
    if (pz == nullptr || ax_getidx(pz, &iId) != 0)
        return 0;
    return iId;
}

// The element of the body the id names now; null when it is gone.
AX_ELEMENT* st_Find(AX_ELEMENT* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    // A failed search looks the same to the caller as an element that is gone, so both are skipped
    // quietly.
    if (iId == 0 || ax_SearchElementByIdInBody(st_Body(pzBody), cType, iId, &pz) != 0)
        return nullptr;
    return pz;
}

// ---- The edge table of one run ----

// The collected edges with their ids (an entry the operations cleared is
// null), and the distinct end vertices of the live entries. Topology
// operations delete and make edges, so entries are found again by id
// before each operation. The marks are indexed by vertex id and grow when
// a merge or a break gave a vertex an id beyond them.
struct FreeEdgeTable {
    // Runs parallel to viEdgeId: entry i of one belongs to entry i of the other, and st_Collect
    // pushes to both together.
    std::vector<AX_ELEMENT*> vEdge;
    std::vector<int32_t> viEdgeId;
    // Plain pointers without ids. Refresh does not touch them, so after an operation that may
    // delete vertices the list must be rebuilt by st_ResetRelatedVertices.
    std::vector<AX_ELEMENT*> vVertex;
    std::vector<unsigned char> vMark;

    // Counts null entries too, so the array handed out with it by Edges() can contain nulls.
    int EdgeCount() const { return static_cast<int>(vEdge.size()); }
    AX_ELEMENT** Edges() { return vEdge.empty() ? nullptr : vEdge.data(); }
    int VertexCount() const { return static_cast<int>(vVertex.size()); }
    AX_ELEMENT** Vertices() { return vVertex.empty() ? nullptr : vVertex.data(); }

    // Entries still set take what their ids name now.
    void Refresh(AX_ELEMENT* pzBody)
    {
        // An entry set to null stays null, even if its id should name an edge again later.
        for (size_t i = 0; i < vEdge.size(); ++i)
            if (vEdge[i] != nullptr)
                vEdge[i] = st_Find(pzBody, AX_TYPE_EDGE, viEdgeId[i]);
    }
};

// Room for the body's edges and vertices, marks up to its largest vertex
// id. 0; 11 the edges; 13 the vertices; 21 the largest vertex id.
int st_InitFreeEdges(AX_ELEMENT* pzBody, FreeEdgeTable* pzTable)
{
    static const char* const FN = "st_InitFreeEdges";
    if (pzTable == nullptr)
        return ax_Fail(FN, 1, "NULL pointer");
    *pzTable = FreeEdgeTable();
    int nEdge = 0, nVertex = 0;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, nullptr) != 0)
        return ax_Fail(FN, 11, "ax_GetAllElement");
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_VERTEX, &nVertex, nullptr) != 0)
        return ax_Fail(FN, 13, "ax_GetAllElement");
    int32_t iMaxVertex = 0;
    if (ax_GetBodyMaxElementIndex(st_Body(pzBody), AX_TYPE_VERTEX, &iMaxVertex) != 0)
        return ax_Fail(FN, 21, "ax_GetBodyMaxElementIndex");
    pzTable->vEdge.reserve(static_cast<size_t>(std::max(nEdge, 0)));
    pzTable->viEdgeId.reserve(static_cast<size_t>(std::max(nEdge, 0)));
    pzTable->vVertex.reserve(static_cast<size_t>(std::max(nVertex, 0)));
    // One more than the largest id, so that id is itself a valid index: a largest id of 7 gives
    // marks 0 to 7.
    pzTable->vMark.assign(static_cast<size_t>(std::max(iMaxVertex, 0)) + 1, 0);
    return 0;
}

// *pbTaken 1 for an edge whose curve is not flagged degenerate. 0; 12 the
// curve; 13 its flag.
int st_IsNonDegenerate(AX_ELEMENT* pzEdge, int* pbTaken)
{
    *pbTaken = 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return 12;
    // An edge without a curve leaves the flag at 0 and is therefore taken.
    int iDegen = 0;
    if (pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return 13;
    *pbTaken = iDegen != 1 ? 1 : 0;
    return 0;
}

// Every edge of the body whose curve is not degenerate, in the body's order.
int st_CollectEdgeInBody(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvEdge)
{
    static const char* const FN = "st_AddEdge";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &n, &apz);
    // Taken before the return code is looked at, with a count of 0 after a failure so that no
    // entry of a failed call is read. The other list reads in these helpers follow the same
    // pattern.
    const std::vector<AX_ELEMENT*> vAll = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(FN, 11, "ax_GetAllElement");
    for (AX_ELEMENT* pzEdge : vAll) {
        int bTaken = 0;
        if (const int iCode = st_IsNonDegenerate(pzEdge, &bTaken))
            return ax_Fail(FN, iCode, iCode == 12 ? "ax_GetEdgeCurve" : "ax_GetCurveDegenFlag");
        if (bTaken)
            pvEdge->push_back(pzEdge);
    }
    return 0;
}

// The free edges (or, in all-edges mode, every non-degenerate edge) of the
// body into the table.
int st_Collect(AX_ELEMENT* pzBody, int bAllEdges, FreeEdgeTable* pzTable)
{
    std::vector<AX_ELEMENT*> v;
    if (bAllEdges) {
        if (st_CollectEdgeInBody(pzBody, &v) != 0)
            return 1;
    } else {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_CollectFreeEdgeInBody(pzBody, &n, &apz);
        v = st_Take(iRc == 0 ? n : 0, apz);
        if (iRc != 0)
            return 1;
    }
    for (AX_ELEMENT* pzEdge : v) {
        pzTable->vEdge.push_back(pzEdge);
        // An edge whose id cannot be read gets 0 here and drops out at the next Refresh.
        pzTable->viEdgeId.push_back(st_IdOf(pzEdge));
    }
    return 0;
}

// Throws the old table away and fills a new one. Needed after operations that create edges,
// because Refresh can only follow ids already listed and never adds an entry. The vertex list is
// empty afterwards until st_ResetRelatedVertices runs. The two codes let the call sites be told
// apart in the error record.
int st_TableAgain(AX_ELEMENT* pzBody, int bAllEdges, FreeEdgeTable* pzTable, int iInitCode, int iCollectCode)
{
    if (st_InitFreeEdges(pzBody, pzTable) != 0)
        return ax_Fail(RUN, iInitCode, "st_InitFreeEdges");
    if (st_Collect(pzBody, bAllEdges, pzTable) != 0)
        return ax_Fail(RUN, iCollectCode, bAllEdges ? "st_CollectEdgeInBody" : "st_CollectFreeEdgeInBody");
    return 0;
}

// The distinct end vertices of the live entries, in entry order.
int st_ResetRelatedVertices(AX_ELEMENT* pzBody, FreeEdgeTable* pzTable)
{
    static const char* const FN = "st_ResetRelatedVertices";
    if (pzTable == nullptr)
        return ax_Fail(FN, 1, "NULL pointer");
    pzTable->Refresh(pzBody);
    pzTable->vVertex.clear();
    std::fill(pzTable->vMark.begin(), pzTable->vMark.end(), 0);
    for (AX_ELEMENT* pzEdge : pzTable->vEdge) {
        if (pzEdge == nullptr)
            continue;
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
            return ax_Fail(FN, 12, "ax_GetEdgeVertices");
        for (int i = 0; i < 2; ++i) {
            int32_t iId = 0;
            // A missing end vertex is an error here, not an edge to pass over; code 13 stands for
            // the first end and 14 for the second.
            if (apzEnd[i] == nullptr || ax_getidx(apzEnd[i], &iId) != 0 || iId < 0)
                return ax_Fail(FN, 13 + i, "ax_getidx");
            const size_t k = static_cast<size_t>(iId);
            // With 8 marks and a vertex of id 11 the array grows to 12, the new marks being 0.
            if (k >= pzTable->vMark.size())
                pzTable->vMark.resize(k + 1, 0);
            // A vertex shared by several edges, or by both ends of a closed edge, enters the list
            // once.
            if (pzTable->vMark[k] == 0) {
                pzTable->vMark[k] = 1;
                pzTable->vVertex.push_back(apzEnd[i]);
            }
        }
    }
    return 0;
}

// Every entry that is short and removable goes; its entry becomes null.
void st_DeleteShortEdge(AX_ELEMENT* pzBody, FreeEdgeTable* pzTable)
{
    for (size_t i = 0; i < pzTable->vEdge.size(); ++i) {
        if (pzTable->vEdge[i] == nullptr)
            continue;
        // An earlier removal may have taken this edge with it.
        pzTable->vEdge[i] = st_Find(pzBody, AX_TYPE_EDGE, pzTable->viEdgeId[i]);
        if (pzTable->vEdge[i] == nullptr)
            continue;
        // The address of the entry is passed, so the callee can clear it in the table. A failure
        // is logged and the next edge is tried.
        if (const int iRc = ax_DeleteOneShortEdge(&pzTable->vEdge[i], 0, 0))
            ax_Warn("st_DeleteShortEdge", iRc, "ax_DeleteOneShortEdge");
    }
    // Catches entries earlier in the table that a later removal took along; the loop does not look
    // at them again.
    pzTable->Refresh(pzBody);
}

// The sliver faces beside the collected edges go, each face tested once in
// the order its edges came. 0; 11 to 14 reading an edge's face; 99.
int st_DeleteSliverFace(AX_ELEMENT* pzBody, _AX_MODEL* pzModel, const FreeEdgeTable& zTable)
{
    static const char* const FN = "st_DeleteSliverFace";
    return KXU_GUARD_RC(FN, 99, [&] {
        std::vector<int32_t> viFace;
        std::set<int32_t> zSeen;
        // The entries are used without a lookup by id, so the table must be fresh;
        // st_DeleteShortEdge leaves it that way.
        for (AX_ELEMENT* pzEdge : zTable.vEdge) {
            if (pzEdge == nullptr)
                continue;
            // Only the first uv-curve counts, so an edge contributes at most one face. In
            // all-edges mode the face on an edge's other side is considered only if another edge
            // leads to it.
            AX_ELEMENT* pzUvc = nullptr;
            if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
                return ax_Fail(FN, 11, "ax_GetEdgeFirstUvc");
            // A wire edge (all-edges mode) has no face beside it.
            if (pzUvc == nullptr)
                continue;
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || pzLoop == nullptr)
                return ax_Fail(FN, 13, "ax_GetUvcLoop");
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(FN, 14, "ax_GetLoopFace");
            const int32_t iId = st_IdOf(pzFace);
            // Ids are kept instead of pointers, as the removals below may delete faces further
            // down the list. Faces whose id cannot be read share 0, which st_Find later turns into
            // null.
            if (zSeen.insert(iId).second)
                viFace.push_back(iId);
        }
        double dTol0 = 0.0, dTol6 = 0.0;
        if (ax_GetModelTolerance(pzModel, TOL_COINCIDENCE, &dTol0) != 0 ||
            ax_GetModelTolerance(pzModel, TOL_BREAK, &dTol6) != 0)
            return ax_Fail(FN, 15, "ax_GetModelTolerance");
        // In a pass of st_Stitch tolerance 6 is 0, so the width is the pass's tolerance; in a run
        // outside the passes the larger of the two decides.
        const double dWidth = std::max(dTol6, dTol0);
        for (int32_t iId : viFace) {
            // An earlier removal may have taken this face too.
            AX_ELEMENT* pzFace = st_Find(pzBody, AX_TYPE_FACE, iId);
            if (pzFace == nullptr)
                continue;
            int bSliver = 0;
            if (const int iRc = ax_IsSliverFace2(0, dWidth, pzFace, &bSliver, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr)) {
                ax_Warn(FN, iRc, "ax_IsSliverFace2");
                continue;
            }
            int bRemoved = 0;
            if (bSliver)
                if (const int iRc = ax_RemoveDegeneratedFace(pzFace, &bRemoved))
                    ax_Warn(FN, iRc, "ax_RemoveDegeneratedFace");
        }
        return 0;
    });
}

// ---- Shells ----

struct ShellRecord {
    // The shells as they were before the run's edge deletions and merges, by id, because some may
    // be merged away meanwhile. vbClosed has one entry for each id.
    std::vector<int32_t> viId;
    std::vector<int> vbClosed;
};

int st_CollectAllShellInBody(AX_ELEMENT* pzBody, ShellRecord* pzRecord)
{
    static const char* const FN = "st_CollectAllShellInBody";
    if (pzBody == nullptr || pzRecord == nullptr)
        return ax_Fail(FN, 1, "NULL input");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &n, &apz);
    const std::vector<AX_ELEMENT*> vShell = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(FN, 11, "ax_GetAllElement");
    for (AX_ELEMENT* pzShell : vShell) {
        int32_t iId = 0;
        if (ax_getidx(pzShell, &iId) != 0)
            return ax_Fail(FN, 21, "ax_getidx");
        int bClosed = 0;
        if (ax_IsClosedShellFromTopology(pzShell, &bClosed) != 0)
            return ax_Fail(FN, 22, "ax_IsClosedShellFromTopology");
        pzRecord->viId.push_back(iId);
        pzRecord->vbClosed.push_back(bClosed);
    }
    return 0;
}

// Shells open at the start that the run closed are flagged closed and
// forget their original open/close record; shells closed at the start are
// not tested again. Failures are logged; always 0.
int st_UpdateClosedFlagOfShells(AX_ELEMENT* pzBody, const ShellRecord& zRecord)
{
    static const char* const FN = "st_UpdateClosedFlagOfShells";
    for (size_t i = 0; i < zRecord.viId.size(); ++i) {
        if (zRecord.vbClosed[i] == 1)
            continue;
        AX_ELEMENT* pzShell = st_Find(pzBody, AX_TYPE_SHELL, zRecord.viId[i]);
        // Shells merged into another or deleted during the run are no longer found and need no
        // flag.
        if (pzShell == nullptr)
            continue;
        int bClosed = 0;
        if (const int iRc = ax_IsClosedShellFromTopology(pzShell, &bClosed)) {
            ax_Warn(FN, iRc, "ax_IsClosedShellFromTopology");
            continue;
        }
        if (bClosed != 1)
            continue;
        if (const int iRc = ax_SetShellOpenClose(pzShell, 1))
            ax_Warn(FN, iRc, "ax_SetShellOpenClose");
        if (const int iRc = ax_DeleteOrgShellOpenCloseAttr(pzShell))
            ax_Warn(FN, iRc, "ax_DeleteOrgShellOpenCloseAttr");
    }
    return 0;
}

// The one shell of the face; null when it has none or more than one.
int st_OnlyShellOfFace(AX_ELEMENT* pzFace, AX_ELEMENT** ppzShell)
{
    *ppzShell = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetFaceRelatedShell(pzFace, &n, &apz);
    const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return iRc;
    if (v.size() == 1)
        *ppzShell = v[0];
    return 0;
}

// An edge of two faces in two shells (one each) joins the shells: the
// first face's shell goes into the second face's.
int st_MergeDifferentShellsRelatedToManifoldEdge(AX_ELEMENT* pzEdge)
{
    static const char* const FN = "st_MergeDifferentShellsRelatedToManifoldEdge";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllUvc(pzEdge, &n, &apz);
    const std::vector<AX_ELEMENT*> vUvc = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(FN, 11, "ax_GetEdgeAllUvc");
    // One uv-curve means a free edge and three or more a non-manifold one; neither names a single
    // pair of faces to join.
    if (vUvc.size() != 2)
        return 0;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
        if (ax_GetUvcFace(vUvc[static_cast<size_t>(i)], &apzFace[i]) != 0)
            return ax_Fail(FN, 12, "ax_GetUvcFace");
    // The same face twice is the case of a seam, where both uv-curves lie on one face.
    if (apzFace[0] == nullptr || apzFace[1] == nullptr || apzFace[0] == apzFace[1])
        return 0;
    AX_ELEMENT* apzShell[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
        if (st_OnlyShellOfFace(apzFace[i], &apzShell[i]) != 0)
            return ax_Fail(FN, 13, "ax_GetFaceRelatedShell");
    // A face in no shell or in several gives null here, and then it is not clear which shells to
    // join, so the edge is left alone.
    if (apzShell[0] == nullptr || apzShell[1] == nullptr || apzShell[0] == apzShell[1])
        return 0;
    if (ax_mrgshl(apzShell[1], &apzShell[0]) != 0)
        return ax_Fail(FN, 14, "ax_mrgshl");
    return 0;
}

// Stops the walk at the first shell with two or more face uses.
int st_IsAllShellHaveOneFace(AX_ELEMENT* pzShell)
{
    int n = 0;
    if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &n, nullptr) != 0)
        return ax_Fail("st_IsAllShellHaveOneFace", 11, "ax_GetAllElement");
    // -1 is a signal, not an error: it ends the walk early under AX_WALK_STOP_ON_NEGATIVE and
    // tells the caller that such a shell exists. Errors are positive.
    return n >= 2 ? -1 : 0;
}

// *pbNoShell: the body has no shell; *pbOneFace: no shell has two faces.
int st_IsAllShellHaveOneFaceInBody(AX_ELEMENT* pzBody, int* pbNoShell, int* pbOneFace)
{
    static const char* const FN = "st_IsAllShellHaveOneFaceInBody";
    *pbNoShell = 0;
    *pbOneFace = 0;
    int n = 0;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &n, nullptr) != 0)
        return ax_Fail(FN, 11, "ax_GetAllElement");
    if (n == 0) {
        *pbNoShell = 1;
        return 0;
    }
    // With shells of 1, 1 and 3 faces the third returns -1 and *pbOneFace ends at 0; if all have
    // at most one face the walk returns 0 and it becomes 1.
    const int iRc = ax_DoForAll(pzBody, AX_LIST_BODY_SHELL, st_IsAllShellHaveOneFace, AX_WALK_STOP_ON_NEGATIVE);
    if (iRc > 0)
        return ax_Fail(FN, 12, "ax_DoForAll");
    *pbOneFace = iRc == 0 ? 1 : 0;
    return 0;
}

// ---- Face-use senses ----

int64_t st_SenseData(int iMode, int bUnstitch)
{
    // Packs both values into the one integer the walk can carry: mode 2 with unstitching gives 5,
    // which st_CheckTFaceSenseOfShell splits into 5 / 2 = 2 and 5 % 2 = 1. The modes must not be
    // negative, or the remainder would come out wrong.
    return static_cast<int64_t>(iMode) * 2 + (bUnstitch != 0 ? 1 : 0);
}

int st_CheckTFaceSenseOfShell(AX_ELEMENT* pzShell, int64_t lData)
{
    return ax_CheckTFaceSenseInShell2(pzShell, static_cast<int>(lData / 2), static_cast<int>(lData % 2));
}

// Walks the shells with the mode that matches how the run collected its edges. The two wrappers
// below differ only in the unstitch flag: a stitching run leaves it off, since more merges come
// after its check, and st_Stitch sets it once the passes are over.
int st_CheckTFaceSense(AX_ELEMENT* pzBody, int bAllEdges, int bUnstitch)
{
    const int iMode = bAllEdges ? SENSE_MODE_ALL_EDGES : SENSE_MODE_FREE_EDGES;
    return ax_DoForAllWithDataByTableCheck(pzBody, AX_LIST_BODY_SHELL, st_CheckTFaceSenseOfShell, AX_WALK_GO_ON,
                                           st_SenseData(iMode, bUnstitch));
}

int st_CheckTFaceSenseInBody(AX_ELEMENT* pzBody, int bAllEdges)
{
    return st_CheckTFaceSense(pzBody, bAllEdges, 0);
}

int st_CheckTFaceSenseWithUnstitchBadEdgeInBody(AX_ELEMENT* pzBody, int bAllEdges)
{
    return st_CheckTFaceSense(pzBody, bAllEdges, 1);
}

// ---- One run ----

int st_RefineFreeEdgeOfFace(AX_ELEMENT* pzFace)
{
    return ax_RefineFreeEdgeInFace2(pzFace, 1);
}

// The free edges of every face refined and the edge gaps around vertices
// repaired under the largest of model tolerances 0 and 5 and the
// insert-curve coincidence tolerance.
int st_RefineFreeEdges(AX_ELEMENT* pzBody, _AX_MODEL* pzModel)
{
    if (const int iRc = ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_RefineFreeEdgeOfFace, AX_WALK_GO_ON,
                                             AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO))
        return st_StepFail(RUN, 2, iRc, "ax_DoForAllByTablePB");
    double dTol0 = 0.0, dTol5 = 0.0;
    if (ax_GetModelTolerance(pzModel, TOL_COINCIDENCE, &dTol0) != 0 ||
        ax_GetModelTolerance(pzModel, TOL_SHORT_EDGE, &dTol5) != 0)
        return ax_Fail(RUN, 3, "ax_GetModelTolerance");
    // For example, tolerance 0 at 0.015, tolerance 5 at 0 as in a pass, and an insert-curve
    // tolerance of 0.02 give a gap limit of 0.02.
    const double dGap = std::max({dTol0, dTol5, ax_GetTolPointCoincOrg4InsertCurve(pzModel)});
    if (const int iRc = ax_RepairEdgeGapAroundVertexInBody(pzBody, dGap, -1.0, 0))
        return st_StepFail(RUN, 3, iRc, "ax_RepairEdgeGapAroundVertexInBody");
    return 0;
}

int st_MergeEdges(AX_ELEMENT* pzBody, FreeEdgeTable* pzTable, int iShellMode, int bAllEdges, int iMergeOption,
                  int iCode)
{
    // The calls before this one may have deleted listed edges, and the merge must not be given
    // pointers to them.
    pzTable->Refresh(pzBody);
    if (const int iRc = ax_MergeIdenticalEdges2(pzTable->EdgeCount(), pzTable->Edges(), iShellMode, bAllEdges,
                                                iMergeOption, 1, 1))
        return st_StepFail(RUN, iCode, iRc, "ax_MergeIdenticalEdges2");
    return 0;
}

// One complete stitching run at the tolerances the model holds when it is called. The stages
// prepare one another: short edges and slivers go first, then end vertices are merged, then edges
// are broken at the vertices, because edges can be matched whole only once their ends coincide and
// longer ones are cut at their neighbours' vertices. Shells are joined before the edges are
// merged, and skin groups and senses come after. When the run ends early with a code, the changes
// made so far stay in the body.
int st_StitchRun(AX_ELEMENT* pzBody, int iMergeOption, int bAllEdges)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(RUN, 1, "NULL pointer");
    int bRefine = 0;
    if (ax_GetModelPreProcessForAutoStitch(pzModel, PRE_REFINE_FREE_EDGE, &bRefine) != 0)
        return ax_Fail(RUN, 1, "ax_GetPreProcessForAutoStitch");
    if (bRefine != 0)
        if (const int iRc = st_RefineFreeEdges(pzBody, pzModel))
            return iRc;

    // Recorded before anything is merged, as the last step needs to know which shells were open.
    ShellRecord zShells;
    if (st_CollectAllShellInBody(pzBody, &zShells) != 0)
        return ax_Fail(RUN, 5, "st_CollectAllShellInBody");

    FreeEdgeTable zTable;
    if (const int iRc = st_TableAgain(pzBody, bAllEdges, &zTable, 10, 11))
        return iRc;
    st_DeleteShortEdge(pzBody, &zTable);
    if (st_DeleteSliverFace(pzBody, pzModel, zTable) != 0)
        return ax_Fail(RUN, 13, "st_DeleteSliverFace");

    // Deletions changed the edges around: collect afresh.
    if (const int iRc = st_TableAgain(pzBody, bAllEdges, &zTable, 14, 15))
        return iRc;
    if (st_ResetRelatedVertices(pzBody, &zTable) != 0)
        return ax_Fail(RUN, 16, "st_ResetRelatedVertices");
    const int bRepeat = ax_GetSwitch(AX_SW_STITCH_FREE_EDGE, nullptr) == 1 ? 1 : 0;
    if (zTable.VertexCount() > 0)
        if (const int iRc = ax_MergeIdenticalVertices2(-1.0, zTable.VertexCount(), zTable.Vertices(), bRepeat, 1))
            return st_StepFail(RUN, 21, iRc, "ax_MergeIdenticalVertices2");
    // Vertices merged into others are gone, so the list is rebuilt from the edges that remain; the
    // old pointers must not reach the break.
    if (st_ResetRelatedVertices(pzBody, &zTable) != 0)
        return ax_Fail(RUN, 22, "st_ResetRelatedVertices");
    if (zTable.EdgeCount() > 0 && zTable.VertexCount() > 0)
        if (const int iRc = ax_BreakEdgeByVertexAll2(-1.0, zTable.EdgeCount(), zTable.Edges(), zTable.VertexCount(),
                                                     zTable.Vertices(), 1, 1, 1, nullptr, nullptr))
            return st_StepFail(RUN, 23, iRc, "ax_BreakEdgeByVertexAll2");

    // The breaking replaced edges by their pieces.
    if (const int iRc = st_TableAgain(pzBody, bAllEdges, &zTable, 31, 32))
        return iRc;
    if (st_ResetRelatedVertices(pzBody, &zTable) != 0)
        return ax_Fail(RUN, 33, "st_ResetRelatedVertices");
    // Faces already joined by an edge but listed in different shells are brought together first,
    // so that they count as one shell for the merge within shells.
    if (const int iRc = ax_DoForAll(pzBody, AX_LIST_BODY_EDGE, st_MergeDifferentShellsRelatedToManifoldEdge,
                                    AX_WALK_GO_ON))
        return st_StepFail(RUN, 34, iRc, "st_MergeDifferentShellsRelatedToManifoldEdgeInBody");
    // With no shell, or with one-face shells only, the first merge within shells is skipped and
    // the run goes straight to the merge across shells.
    int bNoShell = 0, bOneFace = 0;
    if (st_IsAllShellHaveOneFaceInBody(pzBody, &bNoShell, &bOneFace) != 0)
        return ax_Fail(RUN, 35, "st_IsAllShellHaveOneFaceInBody");

    // Free edges are joined here: first within shells, then across them.
    if (!bNoShell && !bOneFace)
        if (const int iRc = st_MergeEdges(pzBody, &zTable, MERGE_IN_ONE_SHELL, bAllEdges, iMergeOption, 36))
            return iRc;
    if (const int iRc = st_MergeEdges(pzBody, &zTable, MERGE_ACROSS_SHELLS, bAllEdges, iMergeOption, 37))
        return iRc;

    // Values 0 and 4 lead to qv_CreateSkinOneGroupInBody, any other value to
    // qv_CreateSkinGroupsInBody. A failure in either is only logged and the run goes on.
    const int iSkin = ax_GetSwitch(AX_SW_CREATE_SKIN_GROUP, nullptr);
    if (iSkin != SKIN_ONE_GROUP_OFF && iSkin != SKIN_ONE_GROUP) {
        if (const int iRc = qv_CreateSkinGroupsInBody(pzBody))
            ax_Warn(RUN, iRc, "qv_CreateSkinGroupsInBody");
    } else if (const int iRc = qv_CreateSkinOneGroupInBody(pzBody, 1)) {
        ax_Warn(RUN, iRc, "qv_CreateSkinOneGroupInBody");
    }
    if (const int iRc = st_CheckTFaceSenseInBody(pzBody, bAllEdges))
        return st_StepFail(RUN, 38, iRc, "st_CheckTFaceSenseInBody");
    // Another merge within shells, now that the merge across shells and the sense check may have
    // changed which edges share a shell. It uses the same table, refreshed by id, so edges made
    // since the last collection are not included.
    if (const int iRc = st_MergeEdges(pzBody, &zTable, MERGE_IN_ONE_SHELL, bAllEdges, iMergeOption, 39))
        return iRc;
    // Comes last so that closedness is judged on the finished topology; a run that failed earlier
    // leaves the shell flags alone.
    st_UpdateClosedFlagOfShells(pzBody, zShells);
    return 0;
}

// ---- The step ----

// The three vertex-fitting special tolerances as stored, scaled for the
// follow-ups and written back on every exit.
class StVertexFitTolerances {
public:
    explicit StVertexFitTolerances(_AX_MODEL* pzModel)
        : m_pzModel(pzModel),
          m_dMaxMove(ax_GetMaxVertexMovementDirectly(pzModel)),
          m_dFitMove(ax_GetFitEdgeVertexTolMove(pzModel)),
          m_dFitGap(ax_GetFitEdgeVertexTolGap(pzModel))
    {
    }
    // Writes all three back whether or not Scale was called, so changes made to them by other
    // steps in the meantime are undone as well.
    ~StVertexFitTolerances()
    {
        ax_SetMaxVertexMovement(m_pzModel, m_dMaxMove);
        ax_SetFitEdgeVertexTolMove(m_pzModel, m_dFitMove);
        ax_SetFitEdgeVertexTolGap(m_pzModel, m_dFitGap);
    }
    StVertexFitTolerances(const StVertexFitTolerances&) = delete;
    StVertexFitTolerances& operator=(const StVertexFitTolerances&) = delete;

    // Each one that is set (positive) times dFactor.
    void Scale(double dFactor) const
    {
        // Works from the stored value, not the current one, so repeated calls do not multiply up:
        // 0.02 with factor 3 gives 0.06 each time.
        if (m_dMaxMove > 0.0)
            ax_SetMaxVertexMovement(m_pzModel, m_dMaxMove * dFactor);
        if (m_dFitMove > 0.0)
            ax_SetFitEdgeVertexTolMove(m_pzModel, m_dFitMove * dFactor);
        if (m_dFitGap > 0.0)
            ax_SetFitEdgeVertexTolGap(m_pzModel, m_dFitGap * dFactor);
    }

private:
    _AX_MODEL* m_pzModel;
    double m_dMaxMove, m_dFitMove, m_dFitGap;
};

int st_PreFlag(_AX_MODEL* pzModel, int iIndex, int* piValue)
{
    return ax_GetModelPreProcessForAutoStitch(pzModel, iIndex, piValue);
}

int st_PostFlag(_AX_MODEL* pzModel, int iIndex, int* piValue)
{
    return ax_GetModelPostProcessForAutoStitch(pzModel, iIndex, piValue);
}

// Before the passes: full-boundary faces and C0 breaks, degenerate curves,
// duplicate surfaces and faces, illegal vertex coordinates.
int st_BeforePasses(AX_ELEMENT* pzBody, _AX_MODEL* pzModel, const double adTol[3])
{
    // Only a flag that cannot be read ends the preparation; a failing operation is logged and the
    // next one still runs.
    int iFlag = 0;
    if (st_PreFlag(pzModel, PRE_FULL_BOUNDARY_FACE, &iFlag) != 0)
        return ax_Fail(NAME, 2, "ax_GetPreProcessForAutoStitch");
    if (iFlag != 0) {
        st_Checked(ax_CreateFullBndFaceInBody(adTol, pzBody), "ax_CreateFullBndFaceInBody");
        st_Checked(ax_BreakC0DiscontinuousCurveInBody(adTol, pzBody), "ax_BreakC0DiscontinuousCurveInBody");
    }
    st_Checked(ax_CreateDegenCrvInBody(adTol, pzBody, DEGEN_CREATE_ONLY), "ax_CreateDegenCrvInBody");
    if (st_PreFlag(pzModel, PRE_REMOVE_DUPLICATE_SURFACE, &iFlag) != 0)
        return ax_Fail(NAME, 3, "ax_GetPreProcessForAutoStitch");
    if (iFlag != 0)
        st_Checked(ax_RemoveDuplicateSurfaceInBody(pzBody), "ax_RemoveDuplicateSurfaceInBody");
    if (st_PreFlag(pzModel, PRE_REMOVE_DUPLICATE_FACE, &iFlag) != 0)
        return ax_Fail(NAME, 4, "ax_GetPreProcessForAutoStitch");
    if (iFlag != 0)
        st_Checked(ax_RemoveDuplicateFaceInBody2(pzBody, 1, 0, nullptr), "ax_RemoveDuplicateFaceInBody2");
    if (ax_GetSwitch(AX_SW_RECOVER_ILLEGAL_VTX_COD, nullptr) == 2)
        st_Checked(ax_RecoverIllegalVertexCodInBody(pzBody, 2), "ax_RecoverIllegalVertexCodInBody");
    return 0;
}

// After the first pass: surface types, seams of revolution surfaces,
// boundary flags, closed faces.
int st_AfterFirstPass(AX_ELEMENT* pzBody, _AX_MODEL* pzModel)
{
    int iFlag = 0;
    if (st_PreFlag(pzModel, PRE_AFTER_FIRST_PASS, &iFlag) != 0)
        return ax_Fail(NAME, 21, "ax_GetPreProcessForAutoStitch");
    if (iFlag == 0)
        return 0;
    int iTypes = 0;
    if (st_PreFlag(pzModel, PRE_CHECK_SURFACE_TYPE, &iTypes) != 0)
        return ax_Fail(NAME, 22, "ax_GetPreProcessForAutoStitch");
    if (iTypes != 0 && (ax_GetSwitch(AX_SW_CHECK_SRF_TYPE, nullptr) != 0 ||
                        ax_GetSwitch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS, nullptr) != 0))
        st_Checked(ax_CheckSrfTypeInBody(pzBody, 0, SRF_TYPE_ALL), "ax_CheckSrfTypeInBody");
    st_Checked(ax_AdjustSeamOfRevSrfInBody(pzBody), "ax_AdjustSeamOfRevSrfInBody");
    st_Checked(ax_SetBndFlagInBody(pzBody), "ax_SetBndFlagInBody");
    const int iTrim = ax_GetSwitch(AX_SW_TRIM_SURFACE, nullptr) != 0 ? 1 : 0;
    st_Checked(ax_DivideClosedFaceInBody(pzBody, 0, iTrim), "ax_DivideClosedFaceInBody");
    return 0;
}

// After the last pass: duplicate sheets and faces again, and a stitch of
// what their removal set free.
int st_AfterLastPass(AX_ELEMENT* pzBody, _AX_MODEL* pzModel, int bAllEdges)
{
    int iFlag = 0;
    if (st_PreFlag(pzModel, PRE_REMOVE_DUPLICATE_FACE, &iFlag) != 0)
        return ax_Fail(NAME, 25, "ax_GetPreProcessForAutoStitch");
    if (iFlag == 0)
        return 0;
    // Both bits have to be set: a switch value of 7 passes (7 & 6 = 6), a value of 2 does not (2 &
    // 6 = 2).
    if ((ax_GetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, nullptr) & DUPLICATE_SHEET_BITS) == DUPLICATE_SHEET_BITS) {
        st_Checked(ax_RemoveDuplicateSheetInBody(pzBody), "ax_RemoveDuplicateSheetInBody");
        int bRemoved = 0;
        st_Checked(ax_RemoveDuplicateFaceInBody2(pzBody, 1, 1, &bRemoved), "ax_RemoveDuplicateFaceInBody2");
        // Runs while the model still holds the last pass's tolerances, so the freed edges are
        // joined at the requested tolerance. This calls the single run directly, which does not
        // start the passes again.
        if (bRemoved != 0)
            st_Checked(st_StitchFreeEdgeInBody(pzBody, &bAllEdges), "st_StitchFreeEdgeInBody");
    } else {
        st_Checked(ax_RemoveDuplicateFaceInBody2(pzBody, 1, 0, nullptr), "ax_RemoveDuplicateFaceInBody2");
    }
    return 0;
}

// The follow-ups of a run of more than two passes; *pnRun how many ran.
int st_FollowUps(AX_ELEMENT* pzBody, _AX_MODEL* pzModel, int* pnRun)
{
    *pnRun = 0;
    int iFlag = 0;
    if (st_PostFlag(pzModel, POST_HEAL_EDGE_ON_FACE, &iFlag) != 0)
        return ax_Fail(NAME, 41, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0) {
        st_Checked(ax_SetBndFlagInBody(pzBody), "ax_SetBndFlagInBody");
        st_Checked(ax_HealEdgeOnFaceInBody(pzBody), "ax_HealEdgeOnFaceInBody");
        // Counts steps that were switched on, even when they failed, because a failed operation
        // may still have changed the body.
        ++*pnRun;
    }
    if (st_PostFlag(pzModel, POST_DEGENERATE_CURVE, &iFlag) != 0)
        return ax_Fail(NAME, 42, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0) {
        double adTol[3] = {0.0, 0.0, 0.0};
        // Without the tolerances only the creation is left out; the vertex refinement after it
        // still runs and the step still counts.
        if (const int iRc = ax_GetTol(adTol))
            ax_Warn(NAME, iRc, "ax_GetTol");
        else
            st_Checked(ax_CreateDegenCrvInBody(adTol, pzBody, DEGEN_CLEAN_FIRST), "ax_CreateDegenCrvInBody");
        st_Checked(ax_RefineVertexCodOnDgnInBody(pzBody), "ax_RefineVertexCodOnDgnInBody");
        ++*pnRun;
    }
    if (st_PostFlag(pzModel, POST_ADJUST_VERTEX, &iFlag) != 0)
        return ax_Fail(NAME, 45, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0) {
        st_Checked(ax_AdjustVertexInBody(pzBody), "ax_AdjustVertexInBody");
        ++*pnRun;
    }
    if (st_PostFlag(pzModel, POST_DELETE_SHORT_CURVE, &iFlag) != 0)
        return ax_Fail(NAME, 46, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0) {
        st_Checked(ax_DeleteShortCurveInBody(pzBody, 1, 0, ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr), 0),
                   "ax_DeleteShortCurveInBody");
        ++*pnRun;
    }
    if (st_PostFlag(pzModel, POST_REMOVE_DEGENERATED_FACE, &iFlag) != 0)
        return ax_Fail(NAME, 47, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0) {
        st_Checked(ax_SetBndFlagInBody(pzBody), "ax_SetBndFlagInBody");
        st_Checked(ax_RemoveDegeneratedFaceInBody(pzBody), "ax_RemoveDegeneratedFaceInBody");
        ++*pnRun;
    }
    if (st_PostFlag(pzModel, POST_DIVIDE_SELFINT_FACE, &iFlag) != 0)
        return ax_Fail(NAME, 48, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0) {
        const StSwitchOverride zDivide(AX_SW_DIVIDE_SELFINT_FACE, 1);
        st_Checked(ax_DivideSelfIntFaceInBody(pzBody), "ax_DivideSelfIntFaceInBody");
        ++*pnRun;
    }
    return 0;
}

// x is the largest value model tolerance 0 reaches. The work goes in phases: preparation, passes
// with growing tolerance, trimming and sense check at the last pass's tolerances, then the
// remaining steps at the model's own. A failing stitching run is logged and the next pass goes on;
// a model flag or tolerance that cannot be read or set ends the step.
int st_Stitch(AX_ELEMENT* pzBody, double x, int bAllEdges)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(NAME, 1, "ax_SetCurrentBody");
    const StSwitchOverride zFitVertex(AX_SW_FIT_VTX_ON_DGN, 1);
    vuq::KevAutoRestoreTolerance zTolerances(false);
    const StVertexFitTolerances zVertexFit(pzModel);

    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME, 1, iRc, "ax_GetTol");
    if (const int iRc = st_BeforePasses(pzBody, pzModel, adTol))
        return iRc;

    // Stored only now, so what Restore brings back is the state after the preparation.
    zTolerances.Store();
    double t0 = 0.0;
    if (ax_GetModelTolerance(pzModel, TOL_COINCIDENCE, &t0) != 0)
        return ax_Fail(NAME, 11, "ax_GetModelTolerance");
    // Without a positive tolerance 0 to grow from, one pass at x.
    const bool bGrow = std::isfinite(t0) && t0 > 0.0;
    double h = bGrow ? t0 : x;
    int n = 0;
    // With t0 0.01 and x 0.03 the passes run at 0.01, 0.015, 0.0225 and, cut down from 0.03375,
    // 0.03, so n ends at 4. If t0 exceeds x there is one pass at x. A pass that lands exactly on x
    // does not count as the last one; the next value exceeds x and x is run once more.
    for (bool bLast = !bGrow; n == 0 || !bLast; h *= 1.5, ++n) {
        if (h > x) {
            h = x;
            bLast = true;
        }
        if (ax_SetModelTolerance(pzModel, TOL_COINCIDENCE, h) != 0)
            return ax_Fail(NAME, 12, "ax_SetModelTolerance");
        if (ax_SetModelTolerance(pzModel, TOL_SHORT_EDGE, 0.0) != 0)
            return ax_Fail(NAME, 13, "ax_SetModelTolerance");
        if (ax_SetModelTolerance(pzModel, TOL_BREAK, 0.0) != 0)
            return ax_Fail(NAME, 14, "ax_SetModelTolerance");
        int iMergeOption = 0;
        if (st_PostFlag(pzModel, POST_EDGE_MERGE_OPTION, &iMergeOption) != 0)
            return ax_Fail(NAME, 15, "ax_GetPostProcessForAutoStitch");
        st_Checked(st_StitchFreeEdgeInBody2(pzBody, iMergeOption, bAllEdges), "st_StitchFreeEdgeInBody2");
        // Done once, right after the first pass, so that any later passes work on the corrected
        // surfaces and divided faces. With a single pass the last-pass steps come directly after
        // it.
        if (n == 0)
            if (const int iRc = st_AfterFirstPass(pzBody, pzModel))
                return iRc;
        if (bLast)
            if (const int iRc = st_AfterLastPass(pzBody, pzModel, bAllEdges))
                return iRc;
    }

    int iFlag = 0;
    if (st_PostFlag(pzModel, POST_TRIM_FREE_EDGE, &iFlag) != 0)
        return ax_Fail(NAME, 31, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0) {
        st_Checked(st_CheckTFaceSenseWithUnstitchBadEdgeInBody(pzBody, bAllEdges),
                   "st_CheckTFaceSenseWithUnstitchBadEdgeInBody");
        st_Checked(st_RemoveDuplicateAreaInBody(pzBody), "st_RemoveDuplicateAreaInBody");
        // Trims at the tolerance the growth started from, not the one it reached; x serves when
        // there was no growth.
        st_Checked(ax_TrimSuperfluousFreeEdgeInBody(pzBody, bGrow ? t0 : x), "ax_TrimSuperfluousFreeEdgeInBody");
    }
    st_Checked(st_CheckTFaceSenseWithUnstitchBadEdgeInBody(pzBody, bAllEdges),
               "st_CheckTFaceSenseWithUnstitchBadEdgeInBody");

    // The follow-ups work at the model's own tolerances, with the vertex
    // fitting widened as the stitching tolerance was.
    zTolerances.Restore();
    // For t0 0.01 and x 0.03 the factor is 3. When x is not above t0 nothing was widened and the
    // values stay.
    if (bGrow && x > t0)
        zVertexFit.Scale(x / t0);
    if (st_PostFlag(pzModel, POST_EXPLODE_VOLUME, &iFlag) != 0)
        return ax_Fail(NAME, 33, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0)
        st_Checked(ax_ExplodeVolumeInBody(pzBody), "ax_ExplodeVolumeInBody");
    if (st_PostFlag(pzModel, POST_FACE_DIRECTION, &iFlag) != 0)
        return ax_Fail(NAME, 35, "ax_GetPostProcessForAutoStitch");
    if (iFlag != 0)
        st_Checked(ax_ModifyFacesDirectionInShellInBody(pzBody), "ax_ModifyFacesDirectionInShellInBody");

    // Three passes or more need x to be at least 1.5 times t0: with 0.01 and 0.014 the passes run
    // at 0.01 and 0.014, n is 2 and the follow-ups are skipped.
    if (n <= 2)
        return 0;
    int nRun = 0;
    if (const int iRc = st_FollowUps(pzBody, pzModel, &nRun))
        return iRc;
    // The follow-ups can change edges again, so the body is stitched once more, now at the model's
    // own tolerances and with merge option 1. Nothing is repeated when all follow-ups were
    // switched off.
    if (nRun > 0) {
        st_Checked(st_StitchFreeEdgeInBody(pzBody, &bAllEdges), "st_StitchFreeEdgeInBody");
        st_Checked(st_CheckTFaceSenseWithUnstitchBadEdgeInBody(pzBody, bAllEdges),
                   "st_CheckTFaceSenseWithUnstitchBadEdgeInBody");
    }
    return 0;
}

// ---- Collection over the model ----

int st_AddFreeEdgesOfBody(AX_ELEMENT* pzBody, int64_t lData)
{
    // lData carries the address of the caller's vector, which must live until the walk is over. A
    // body's edges are appended after its collection succeeded, so a failing body adds none.
    std::vector<AX_ELEMENT*>* pvEdge = reinterpret_cast<std::vector<AX_ELEMENT*>*>(lData);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_CollectFreeEdgeInBody(pzBody, &n, &apz);
    const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return iRc;
    pvEdge->insert(pvEdge->end(), v.begin(), v.end());
    return 0;
}

} // namespace

int ax_StitchAllWithTolInBody(AX_ELEMENT* pzBody, double dTolerance, int bAllEdges)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // Passes could never reach such a tolerance; nothing is stitched.
        if (!std::isfinite(dTolerance) || dTolerance <= 0.0) {
            ax_Warn(NAME, 2, "Invalid tolerance");
            // Returns 0, so a walk over several bodies that stops on failure is not ended by it.
            return 0;
        }
        return st_Stitch(pzBody, dTolerance, bAllEdges != 0 ? 1 : 0);
    });
}

int st_StitchFreeEdgeInBody(AX_ELEMENT* pzBody, const int* pbAllEdges)
{
    // The merge option is fixed at 1, and a null pointer means free edges only, which is how
    // ax_StitchAllInBody calls it.
    return st_StitchFreeEdgeInBody2(pzBody, 1, pbAllEdges != nullptr && *pbAllEdges != 0 ? 1 : 0);
}

int ax_StitchAllInBody(AX_ELEMENT* pzBody)
{
    return st_StitchFreeEdgeInBody(pzBody, nullptr);
}

int st_StitchFreeEdgeInBody2(AX_ELEMENT* pzBody, int iMergeOption, int bAllEdges)
{
    return KXU_GUARD_RC(RUN, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(RUN, 1, "NULL pointer");
        // Makes the body current itself, because callers such as ax_StitchAllInBody have not done
        // so; from st_Stitch it is already current when this runs.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(RUN, 1, "ax_SetCurrentBody");
        return st_StitchRun(pzBody, iMergeOption, bAllEdges);
    });
}

// Free edges of one body, or of the loaded bodies of the model when pzBody is null. pppzEdge may
// be null to get just the count. Both outputs are set to empty first and filled only at the end,
// so a failure leaves them at null and 0. The array comes from ax_calloc and passes to the caller,
// who has to release it; without edges it stays null.
int st_CollectFreeEdge2(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    static const char* const FN = "st_CollectFreeEdge2";
    return KXU_GUARD_RC(FN, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pppzEdge != nullptr)
            *pppzEdge = nullptr;
        if (pnEdge == nullptr)
            return ax_Fail(FN, 2, "NULL pointer");
        *pnEdge = 0;
        std::vector<AX_ELEMENT*> vEdge;
        if (pzBody != nullptr) {
            if (st_AddFreeEdgesOfBody(pzBody, reinterpret_cast<int64_t>(&vEdge)) != 0)
                return ax_Fail(FN, 11, "st_CollectFreeEdgeInBody");
        } else {
            _AX_MODEL* pzModel = ax_GetModel();
            if (pzModel == nullptr)
                return ax_Fail(FN, 1, "NULL pointer");
            if (ax_DoForAllLoadedBodyInModelWithData(pzModel, st_AddFreeEdgesOfBody, AX_WALK_STOP,
                                                     reinterpret_cast<int64_t>(&vEdge)) != 0)
                return ax_Fail(FN, 12, "st_CollectFreeEdgeInBody");
        }
        if (pppzEdge != nullptr && !vEdge.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(FN, 1, "ax_calloc");
            std::copy(vEdge.begin(), vEdge.end(), static_cast<AX_ELEMENT**>(pv));
            *pppzEdge = static_cast<AX_ELEMENT**>(pv);
        }
        *pnEdge = static_cast<int>(vEdge.size());
        return 0;
    });
}

int st_CollectFreeEdge(int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    return st_CollectFreeEdge2(nullptr, pnEdge, pppzEdge);
}
