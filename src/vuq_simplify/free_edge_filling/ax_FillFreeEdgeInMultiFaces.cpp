/*
 * Fills a hole bounded by a temporary loop that runs along several faces, by growing those faces
 * into it. Trimming curves are built at the try positions, connected into edges and used to
 * re-trim the neighbour faces; the temporary loop then goes and the free edges are stitched. What
 * is still open is sorted into loops, and each loop goes back through the recursive filler one
 * level deeper, which makes depth and lack of progress the two stops. Elements are replaced on the
 * way, so later steps find vertices and edges again by id instead of by pointer.
 */
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgeInMultiFaces.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdgesRecursive.h"
#include "vuq_simplify/free_edge_filling/st_CreateWireFrameCurves4NewTrimmingEdge.h"
#include "vuq_simplify/free_edge_filling/st_FitIterationScope.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_topology/edge_sequence/ax_GetEdgeArrayApxLength.h"
#include "vuq_topology/edge_sequence/st_RelatedFaceOrNone.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateNewFaceToFillLoop.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CheckAllEdgesOnRelatedFace.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ConnectTrimmingVertices.h"
#include "vuq_topology/face_extension/temporary_loop/ax_GetNewFreeEdges.h"
#include "vuq_topology/face_extension/temporary_loop/ax_ModifyTrimmingInfo.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RemoveTemporaryLoopWithoutSurface.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace {

// The name under which the main routine's failures and warnings are reported, also given to its
// exception guard.
const char* const NAME = "ax_FillFreeEdgeInMultiFaces";
// Indices into the model's tolerances. The main routine raises 5 and 6 to one working value for
// the length of its run, and reads them back near its end.
const int ST_TOL_BASE = 0;
const int ST_TOL_SHORT = 5;
const int ST_TOL_MERGE = 6;
// A loop with more edges than this is not offered to the single fitted face; it is handed back as
// not filled.
const int ST_FIT_MAX_EDGES = 14;
// A change in loop length below this many times tolerance 5 counts as no progress: with a
// tolerance of 0.01, a change of 0.05 is none and one of 0.2 is some.
const double ST_NO_PROGRESS_RATIO = 10.0;
const int ST_NEW_FREE_ROOM = 6; // edges per position that a re-trim may leave
// The marker taken off free connecting edges when the loop was not surrounded by faces.
const int ST_FILLET_WORK_EDGE = 1000073;
// The attribute type searched for after the duplicate check, and deleted before and after it.
const int ST_CHECK_DUPLICATE = 182;

// Results besides the step codes.
enum : int {
    // Negative results are no errors: the hole, or part of it, stayed open and its edges may be
    // handed back. Positive ones are failures, and the recursion below tells the two apart by sign
    // alone.
    ST_RC_NOT_FILLED = -1,
    // Returned before the loop is taken apart, so the caller's loop still stands.
    ST_RC_NO_CURVES = -11,
    // Once one loop of a recursion reports this, it is the result of the whole level.
    ST_RC_TOO_DEEP = -200,
    ST_RC_EXCEPTION = 99,
};

// The number of uv-curves on the edge, which sorts edges throughout: 0 a wire edge, 1 free, 2
// shared, more than 2 nonmanifold. It raises on failure instead of returning a code, so it can
// stand inside conditions.
int st_UvcCount(AX_ELEMENT* pzEdge)
{
    int n = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &n) != 0)
        AX_RAISE("ax_GetEdgeNumUvc");
    return n;
}

// A copy of the edges in an array of the caller's (ax_calloc).
int st_HandOut(const std::vector<AX_ELEMENT*>& vEdge, int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    // With an empty list the caller's array pointer is left as it was and the count becomes 0. The
    // array pointer may be null when just the count is wanted.
    if (ppzRemain != nullptr && !vEdge.empty()) {
        void* pv = nullptr;
        if (ax_calloc(vEdge.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return 1;
        std::memcpy(pv, vEdge.data(), vEdge.size() * sizeof(AX_ELEMENT*));
        *ppzRemain = static_cast<AX_ELEMENT**>(pv);
    }
    // The count is written after the allocation has worked, so a failure leaves no count without
    // an array behind it.
    if (pnRemain != nullptr)
        *pnRemain = static_cast<int>(vEdge.size());
    return 0;
}

// True when every edge of the loop also borders a face.
bool st_IsLoopSurroundedByFace(AX_ELEMENT* pzLoop)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetLoopAllUVc(pzLoop, &n, &apz);
    const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    // Looks for a second uv-curve on each edge. The next one being the uv-curve itself means it is
    // alone there, the same as none; a failed query also counts as not surrounded. A loop without
    // uv-curves gives true.
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzOther) != 0 || pzOther == nullptr || pzOther == pzUvc)
            return false;
    }
    return true;
}

// The output list is replaced even when the collection fails, so callers go by the return code.
int st_LoopEdges(AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_CollectAllEdgeInLoop(pzLoop, &n, &apz);
    *pvpzEdge = st_Take(n, apz);
    return iRc;
}

// The body's duplicate-curve records that name one of the edges, with
// the edges they name. A record groups the edges of one curve.
int st_DuplicateRecords(AX_ELEMENT* pzOwner, const std::set<AX_ELEMENT*>& sEdge,
                        std::vector<AX_ELEMENT*>* pvpzAttr, std::set<AX_ELEMENT*>* psFlagged)
{
    // Returns 1 when the records cannot be listed and 2 when one of them cannot be read; the
    // outputs may then be partly filled.
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzOwner, ST_CHECK_DUPLICATE, &nAttr, &apzAttr);
    const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
    if (iRc != 0)
        return 1;
    for (AX_ELEMENT* pzAttr : vAttr) {
        int n = 0;
        char* acType = nullptr;
        AX_ELEMENT** apz = nullptr;
        const int iRcRel = ax_GetAttrRelatedElement(pzAttr, &n, &acType, &apz);
        // The type text comes back with the related elements and is not needed. It is freed before
        // the return code is looked at, so the failing way out does not leak it.
        void* pvType = acType;
        ax_free(&pvType);
        const std::vector<AX_ELEMENT*> vRel = st_Take(n, apz);
        if (iRcRel != 0)
            return 2;
        // A record enters the list once, however many of the edges it names; otherwise the
        // deletion that uses this list would meet the same record twice.
        bool bOurs = false;
        for (AX_ELEMENT* pz : vRel)
            if (sEdge.count(pz) != 0) {
                bOurs = true;
                if (psFlagged != nullptr)
                    psFlagged->insert(pz);
            }
        if (bOurs)
            pvpzAttr->push_back(pzAttr);
    }
    return 0;
}

int st_DeleteDuplicateRecords(AX_ELEMENT* pzOwner, const std::set<AX_ELEMENT*>& sEdge)
{
    // The records are collected first and deleted afterwards, so the owner's attributes do not
    // change while they are being searched. A record goes as soon as it names one of the edges,
    // even if it names others too.
    std::vector<AX_ELEMENT*> vAttr;
    if (st_DuplicateRecords(pzOwner, sEdge, &vAttr, nullptr) != 0)
        return 1;
    for (AX_ELEMENT* pzAttr : vAttr)
        if (ax_delatr(&pzAttr) != 0)
            return 2;
    return 0;
}

// Whether the loop runs along the face's outer loop: the same number of
// edges, and those not shared lying on each other's curves exactly.
int st_IsExactlySameEdges(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, bool* pbIsSame)
{
    AX_CHECK(pbIsSame);
    *pbIsSame = false;
    std::vector<AX_ELEMENT*> vLoop;
    if (st_LoopEdges(pzLoop, &vLoop) != 0)
        return 1;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_CollectNonDegenEdgeInOuterLoop(pzFace, &n, &apz);
    const std::vector<AX_ELEMENT*> vFace = st_Take(n, apz);
    if (iRc != 0)
        return 2;
    // A different number of edges settles the answer as not the same, with return code 0, before
    // any curve is compared.
    if (vLoop.size() != vFace.size())
        return 0;
    // Leaves the edges found on one side only. Loop a, b, c against face a, b, d gives c and d,
    // and these two must prove to be duplicates of each other's curve.
    const std::set<AX_ELEMENT*> sLoop(vLoop.begin(), vLoop.end()), sFace(vFace.begin(), vFace.end());
    std::vector<AX_ELEMENT*> vRest;
    for (AX_ELEMENT* pz : vLoop)
        if (sFace.count(pz) == 0)
            vRest.push_back(pz);
    for (AX_ELEMENT* pz : vFace)
        if (sLoop.count(pz) == 0)
            vRest.push_back(pz);
    if (vRest.empty()) {
        *pbIsSame = true;
        return 0;
    }
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return 3;
    AX_ELEMENT* const pzOwner = reinterpret_cast<AX_ELEMENT*>(pzBody);
    const std::set<AX_ELEMENT*> sRest(vRest.begin(), vRest.end());
    // Older records naming these edges would be read as findings of the check below, so they are
    // cleared first.
    if (st_DeleteDuplicateRecords(pzOwner, sRest) != 0)
        return 4;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(ST_TOL_BASE, &dTol0) != 0)
        return 5;
    if (ck_CheckCurvesDuplicateExactlyInCurveArray(static_cast<int>(vRest.size()), vRest.data(), dTol0) != 0)
        return 6;
    std::vector<AX_ELEMENT*> vAttr;
    std::set<AX_ELEMENT*> sFlagged;
    // Each flagged edge is counted once through the set, and the answer is yes when every unshared
    // edge was flagged: with c and d left over, two flagged edges give true, while one or none
    // gives false.
    const int iFound = st_DuplicateRecords(pzOwner, sRest, &vAttr, &sFlagged);
    // Our records go again whatever the answer.
    if (st_DeleteDuplicateRecords(pzOwner, sRest) != 0 || iFound != 0)
        return 7;
    *pbIsSame = sFlagged.size() == sRest.size();
    return 0;
}

int st_GetLoopLength(const double adTol[3], AX_ELEMENT* pzLoop, double* pdLength)
{
    // Measures the loop as it is now. The main routine keeps this length to compare it with the
    // loop that is left after filling.
    std::vector<AX_ELEMENT*> vEdge;
    if (st_LoopEdges(pzLoop, &vEdge) != 0)
        return ax_Fail("st_GetLoopLength", 11, "ax_CollectAllEdgeInLoop");
    if (ax_GetEdgeArrayApxLength(adTol, static_cast<int>(vEdge.size()), vEdge.data(), pdLength) != 0)
        return ax_Fail("st_GetLoopLength", 12, "ax_GetEdgeArrayApxLength");
    return 0;
}

// The loop's edges that border one face only, in loop order.
int st_CollectOriginalEdge(AX_ELEMENT* pzLoop, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetLoopAllUVc(pzLoop, &n, &apz);
    const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail("st_CollectOriginalEdge", 11, "ax_GetLoopAllUVc");
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail("st_CollectOriginalEdge", 12, "ax_GetUvcEdge");
        // The count includes the loop's own uv-curve through which the edge was reached, so 1
        // means the edge has no other use. The loop must therefore still exist when this runs.
        if (st_UvcCount(pzEdge) == 1)
            pvpzEdge->push_back(pzEdge);
    }
    return 0;
}

// For an edge used three times: the first uv-curve of the pair that runs
// the same way moves to a copy of the edge, so that no edge is shared by
// three faces. *ppzSeparatedEdge the copy, or null when nothing moved.
int st_SeparateOneUvcFromEdge(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzSeparatedEdge)
{
    const char* const acName = "st_SeparateOneUvcFromEdge";
    AX_CHECK(ppzSeparatedEdge);
    *ppzSeparatedEdge = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllUvc(pzEdge, &n, &apz);
    const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // Any other number of uses is left alone, with a null copy and return code 0.
    if (vUvc.size() != 3)
        return 0;
    // A uv-curve's direction is relative to its face's surface. It is turned round where the TFace
    // direction is -1, so that all three compare in one sense: direction 1 on a TFace of -1 counts
    // as -1.
    int aiDir[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        AX_ELEMENT *pzFace = nullptr, *pzTFace = nullptr;
        int iDir = 0, iTDir = 0;
        if (ax_getdir(vUvc[i], &iDir) != 0 || ax_GetUvcFace(vUvc[i], &pzFace) != 0)
            return ax_Fail(acName, 12, "ax_getdir");
        // Without a TFace the sense cannot be judged, so nothing moves and this is not an error.
        if (pzFace == nullptr || ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            return 0;
        if (ax_GetTFaceDirection(pzTFace, &iTDir) != 0)
            return ax_Fail(acName, 13, "ax_GetTFaceDirection");
        if (iTDir == -1)
            iDir = iDir == 1 ? -1 : 1;
        aiDir[i] = iDir;
    }
    // With all three running the same way, moving one would still leave two alike on the edge.
    if (aiDir[0] == aiDir[1] && aiDir[1] == aiDir[2])
        return 0;
    // Two of the three agree here. If the first is one of them it is chosen, otherwise the pair is
    // the second and third: 1, -1, 1 gives index 0, and -1, 1, 1 gives index 1. The two uses left
    // on the edge then run opposite ways.
    const size_t iChosen = (aiDir[0] == aiDir[1] || aiDir[0] == aiDir[2]) ? 0 : 1;
    AX_ELEMENT* pzCopy = nullptr;
    // The copy is made before anything is detached, so a failed copy leaves the edge with all its
    // uses.
    if (ax_CopyEdge(pzEdge, 0, nullptr, 1, nullptr, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 14, "ax_CopyEdge");
    int bEmpty = 0;
    // The uv-curve leaves the old edge's list before it enters the copy's, so it is not linked
    // under two edges at once.
    if (ax_RemoveFromList(vUvc[iChosen], AX_LIST_EDGE_UVC, &bEmpty) != 0 ||
        ax_PushBack(vUvc[iChosen], pzCopy, AX_LIST_EDGE_UVC) != 0)
        return ax_Fail(acName, 15, "ax_PushBack");
    *ppzSeparatedEdge = pzCopy;
    return 0;
}

// Stitched edges used by more than two faces lose their spikes or give one
// use to a copy; the list keeps the edges that are left, in order.
int st_AvoidNonmanifoldEdge(std::vector<AX_ELEMENT*>* pvpzEdge)
{
    const char* const acName = "st_AvoidNonmanifoldEdge";
    std::vector<AX_ELEMENT*> vKept;
    for (AX_ELEMENT* pzEdge : *pvpzEdge) {
        if (st_UvcCount(pzEdge) <= 2) {
            vKept.push_back(pzEdge);
            continue;
        }
        // Spike removal may delete the edge and leave the pointer dangling, so the id is taken
        // beforehand and the edge is looked up again by it.
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 11, "ax_getidx");
        AX_ELEMENT* pzWork = pzEdge;
        if (ax_RemoveNonSeamSpikeEdge(1, &pzWork) != 0)
            ax_Warn(acName, 12, "ax_RemoveNonSeamSpikeEdge");
        AX_ELEMENT* pzLeft = nullptr;
        if (ax_ckegid(iId, &pzLeft) != 0 || pzLeft == nullptr) {
            // An edge that went with its spike is an expected outcome: the lookup's error is
            // cleared and the edge drops out of the list.
            erClear();
            continue;
        }
        // What counts is whether a free edge is left. One use is free and stays in the list. Of
        // three uses, one moves to a copy, which is free and takes the edge's place, while the
        // original keeps two and is closed. Any other count drops out.
        const int n = st_UvcCount(pzLeft);
        if (n == 1) {
            vKept.push_back(pzLeft);
        } else if (n == 3) {
            AX_ELEMENT* pzCopy = nullptr;
            if (st_SeparateOneUvcFromEdge(pzLeft, &pzCopy) != 0)
                ax_Warn(acName, 13, "st_SeparateOneUvcFromEdge");
            else if (pzCopy != nullptr)
                vKept.push_back(pzCopy);
        }
    }
    *pvpzEdge = std::move(vKept);
    return 0;
}

// The edges still to be filled: those with one use, and the connecting
// edges of the records that no face took.
void st_ExtractNextTargetEdges(const std::vector<AX_TRIMMING_INFO>& vzInfo, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    // Takes in the connecting edge and the intersection edges at both ends, used or not, from each
    // record and from those chained behind it.
    std::set<AX_ELEMENT*> setConnect;
    for (const AX_TRIMMING_INFO& z : vzInfo)
        for (const AX_TRIMMING_INFO* p = &z; p != nullptr; p = p->pzNext)
            for (AX_ELEMENT* pz : {p->pzStartIntEdgeUsed, p->pzStartIntEdgeNotUsed, p->pzConnectEdge,
                                   p->pzEndIntEdgeUsed, p->pzEndIntEdgeNotUsed})
                if (pz != nullptr)
                    setConnect.insert(pz);
    std::vector<AX_ELEMENT*> vKept;
    for (AX_ELEMENT* pzEdge : *pvpzEdge) {
        // An edge without uses is a target only if a record names it; other wire edges are
        // dropped. Two or more uses mean the edge needs no more filling.
        const int n = st_UvcCount(pzEdge);
        if (n == 1 || (n == 0 && setConnect.count(pzEdge) != 0))
            vKept.push_back(pzEdge);
    }
    *pvpzEdge = std::move(vKept);
}

// One original corner vertex after filling: uses by edges without faces
// move to a copy of the vertex; a vertex left without faced edges goes; one
// between two faced edges joins them where they meet tangentially.
// *ppzOrgVtx becomes null when the vertex disappeared.
int st_CleanOriginalVertex(const double adTol[3], AX_ELEMENT** ppzOrgVtx)
{
    const char* const acName = "st_CleanOriginalVertex";
    AX_CHECK(ppzOrgVtx);
    AX_ELEMENT* const pzVertex = *ppzOrgVtx;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetVertexAllVxe(pzVertex, &n, &apz);
    const std::vector<AX_ELEMENT*> vVxe = st_Take(n, apz);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllVxe");
    // Made when the first edge without faces turns up and then shared by all of them, so those
    // edges stay joined to one another at the copy.
    AX_ELEMENT* pzCopy = nullptr;
    std::set<AX_ELEMENT*> setFace;
    // The set keeps a face from being listed twice; the vector keeps the order in which the faces
    // were met, so later work does not depend on pointer values.
    std::vector<AX_ELEMENT*> vFaceOrder;
    int nFaced = 0;
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 12, "ax_GetVxeEdge");
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        const int iUvcRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, &apzUvc);
        const std::vector<AX_ELEMENT*> vUvc = st_Take(nUvc, apzUvc);
        if (iUvcRc != 0)
            return ax_Fail(acName, 13, "ax_GetEdgeAllUvc");
        if (vUvc.empty()) {
            if (pzCopy == nullptr && (ax_CopyVertex(pzVertex, 0, nullptr, nullptr, &pzCopy) != 0 || pzCopy == nullptr))
                return ax_Fail(acName, 14, "ax_CopyVertex");
            int bEmpty = 0;
            // The use is moved, not duplicated: the wire edge now ends at the copy and no longer
            // holds the original vertex.
            if (ax_RemoveFromList(pzVxe, AX_LIST_VERTEX_VXE, &bEmpty) != 0 ||
                ax_PushBack(pzVxe, pzCopy, AX_LIST_VERTEX_VXE) != 0)
                return ax_Fail(acName, 15, "ax_PushBack");
            continue;
        }
        ++nFaced;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) == 0 && pzFace != nullptr && setFace.insert(pzFace).second)
                vFaceOrder.push_back(pzFace);
        }
    }
    // With no faced edge, every use has moved to the copy, so the original vertex holds nothing
    // and is deleted. A vertex that had no uses to begin with is left as it is.
    if (nFaced == 0) {
        if (!vVxe.empty()) {
            AX_ELEMENT* pz = pzVertex;
            if (ax_delvtx(&pz) != 0)
                return ax_Fail(acName, 16, "ax_delvtx");
            *ppzOrgVtx = nullptr;
        }
        return 0;
    }
    // A join needs exactly two faced uses. One is a loose end and three or more are a real
    // branching, so the vertex stays.
    if (nFaced != 2)
        return 0;
    // The flags are renewed on each face around the vertex before the join. A failure here is only
    // a warning and the join is still tried.
    for (AX_ELEMENT* pzFace : vFaceOrder)
        if (ax_SetBoundaryFlagToFace(adTol, pzFace) != 0)
            ax_Warn(acName, 17, "ax_SetBoundaryFlagToFace");
    // A switch value of 0 asks the join to build uv-curves too; any other value turns that off.
    const int bBuildUv = ax_GetSwitch(AX_SW_BREAK_CUSP_IN_UVC, nullptr) == 0 ? 1 : 0;
    int bConnected = 0;
    if (ax_Connect2Curves(pzVertex, -1.0, AX_CONNECT_KIND_TANGENT, 0, 1, 1, 1, 0, 0, bBuildUv, 1, &bConnected,
                          nullptr) != 0)
        return ax_Fail(acName, 18, "ax_Connect2Curves");
    // The join consumes the vertex, so the caller's pointer is cleared and must not be used again.
    if (bConnected != 0)
        *ppzOrgVtx = nullptr;
    return 0;
}

// The one fitted face over the loop; true when a face that is no sliver stays.
bool st_FillByOneFittedFace(const double adTol[3], double dTol6, const std::vector<AX_ELEMENT*>& vEdge)
{
    const char* const acName = "st_FillByOneFittedFace";
    AX_ELEMENT* pzFace = nullptr;
    {
        // The scope lives just around the creation of the face and has ended before the sliver
        // test.
        st_FitIterationScope zFit;
        if (ax_CreateNewFaceToFillLoop2(adTol, static_cast<int>(vEdge.size()), vEdge.data(), 0, nullptr, &pzFace) !=
            0) {
            // A failed fit is a warning, not an error: false makes the caller hand the loop back
            // as not filled.
            ax_Warn(acName, 11, "ax_CreateNewFaceToFillLoop2");
            return false;
        }
    }
    if (pzFace == nullptr)
        return false;
    int bSliver = 0;
    if (ax_IsSliverFace(dTol6, pzFace, &bSliver) != 0) {
        ax_Warn(acName, 12, "ax_IsSliverFace");
        return false;
    }
    if (bSliver == 0)
        return true;
    // A sliver closes nothing: it goes again and the loop stays open.
    int bRemoved = 0;
    if (ax_RemoveDegeneratedFace2(dTol6, pzFace, 0, &bRemoved) != 0)
        ax_Warn(acName, 13, "ax_RemoveDegeneratedFace2");
    return false;
}

// Adjusts the work-edge marks after a filling step. If the original loop was not surrounded by
// faces, the free connecting edges lose their mark; if it was, free edges that ended up in no
// closed loop get one.
void st_MarkFilletWorkEdges(bool bSurrounded, AX_ELEMENT* pzGroup, const std::vector<AX_ELEMENT*>& vTarget,
                            int nLoop, const int* anSize, AX_ELEMENT* const* const* aapzLoop)
{
    std::vector<AX_ELEMENT*> vGroup;
    if (vuq::st_GetEdgeGroupEdges(pzGroup, &vGroup) != 0)
        AX_RAISE("GetEdgeGroupEdges");
    if (!bSurrounded) {
        for (AX_ELEMENT* pzEdge : vGroup)
            if (st_UvcCount(pzEdge) == 1)
                KelElementMarkerAttr::UnmarkElement(pzEdge, ST_FILLET_WORK_EDGE, 0);
        return;
    }
    // Edges of the closed loops are left out, since those loops are filled further. With no loops
    // the set starts empty and the arrays are not touched.
    std::set<AX_ELEMENT*> setSeen;
    for (int i = 0; i < nLoop; ++i)
        setSeen.insert(aapzLoop[i], aapzLoop[i] + anSize[i]);
    const auto mark = [&](AX_ELEMENT* pzEdge) {
        if (setSeen.count(pzEdge) == 0 && st_UvcCount(pzEdge) == 1 && sp_MarkFilletWorkEdge(pzEdge, 1) != 0)
            ax_Warn(NAME, 0, "sp_MarkFilletWorkEdge");
    };
    for (AX_ELEMENT* pzEdge : vGroup)
        mark(pzEdge);
    // The connecting edges have had their turn, so a target that is also one of them is not marked
    // a second time.
    setSeen.insert(vGroup.begin(), vGroup.end());
    for (AX_ELEMENT* pzEdge : vTarget)
        mark(pzEdge);
}

// The connection records, with the records chained behind them freed at the end.
struct st_TrimmingInfos {
    std::vector<AX_TRIMMING_INFO> v;
    // The vector frees its own elements; this call is for the chained records, which it knows
    // nothing about.
    ~st_TrimmingInfos() { ax_ReleaseTrimmingInfo(static_cast<int>(v.size()), v.data()); }
};

// The loops of ax_ClassifyEdgesIntoEdgeLoops, freed at the end.
struct st_EdgeLoops {
    // Owns the three raw arrays, so an instance stays in one place and its parts are passed on
    // instead: a second copy would free the same arrays again.
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    // A copy of one loop's edges in loop order, which can outlive the arrays. The index must be
    // below nLoop.
    std::vector<AX_ELEMENT*> Loop(int i) const
    {
        return std::vector<AX_ELEMENT*>(aapzLoop[i], aapzLoop[i] + anSize[i]);
    }
    ~st_EdgeLoops()
    {
        // The null check covers a classification that stopped after setting the count but before
        // making the array.
        for (int i = 0; i < nLoop && aapzLoop != nullptr; ++i) {
            void* pv = aapzLoop[i];
            ax_free(&pv);
        }
        void* pv = aapzLoop;
        ax_free(&pv);
        pv = anSize;
        ax_free(&pv);
    }
};

} // namespace

// Returns 0 when nothing is left to report, a negative code when edges stay open and a positive
// step code on failure. The leftover array becomes the caller's to free. *ppzLoop is null once the
// temporary loop has been taken apart, so the caller must read it again after the call.
int ax_FillFreeEdgeInMultiFaces(const double adTol[3], AX_ELEMENT** ppzLoop, int nTryPos, AX_INT_TRY_POS* azTryPos,
                                int iDepth, int iDepthLimit, int nSample, double* adSample, int bLast, int iMode,
                                int iFallback, AX_ELEMENT* pzPriorFace, const FillTimeLimit* pzTimeLimit,
                                int* pnRemain, AX_ELEMENT*** ppzRemain)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(ST_RC_EXCEPTION), [&]() -> int {
        if (ppzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // Nothing to do without try positions. This returns before the outputs are cleared, so the
        // caller's own starting values stand.
        if (nTryPos < 1)
            return 0;
        if (*ppzLoop == nullptr || azTryPos == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        if (pnRemain != nullptr)
            *pnRemain = 0;
        if (ppzRemain != nullptr)
            *ppzRemain = nullptr;
        AX_ELEMENT* const pzLoop = *ppzLoop;
        // Taken now because the loop is gone by the time the work edges are marked.
        const bool bSurrounded = st_IsLoopSurroundedByFace(pzLoop);

        // Every tolerance is back on every way out, throws included.
        vuq::KevAutoRestoreTolerance zTolerances(true);
        double dOrg = 0.0, dTol0 = 0.0;
        if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) != 0)
            return ax_Fail(NAME, 1, "ax_GetModelTolCoincOrg");
        if (ax_GetTolByIndex(ST_TOL_BASE, &dTol0) != 0)
            return ax_Fail(NAME, 2, "ax_GetTolByIndex");
        // The larger of tolerance 0 and the model's original coincidence tolerance, for example
        // 0.01 from 0.001 and 0.01. Merging and short-edge tests then work with the same width as
        // the steps below.
        const double dW = std::max(dTol0, dOrg);
        if (ax_SetModelTolerance(ax_GetModel(), ST_TOL_MERGE, dW) != 0 ||
            ax_SetModelTolerance(ax_GetModel(), ST_TOL_SHORT, dW) != 0)
            return ax_Fail(NAME, 2, "ax_SetModelTolerance");

        // The related faces may settle the whole loop by themselves, and then no trimming curves
        // are needed. Otherwise this may report a face that folds acutely onto the rim.
        int bHandled = 0, bAcute = 0;
        AX_ELEMENT* pzAcuteFace = nullptr;
        if (ax_CheckAllEdgesOnRelatedFace2(adTol, dW, pzLoop, nTryPos, azTryPos, iMode, &bHandled, &bAcute,
                                           &pzAcuteFace) != 0)
            return ax_Fail(NAME, 3, "ax_CheckAllEdgesOnRelatedFace2");
        if (bHandled != 0)
            return 0;
        // A face folded acutely onto the hole's rim and bounded by it alone
        // is a fillet remnant: it goes, and its edges become work edges.
        if (bAcute != 0 && pzAcuteFace != nullptr) {
            // Trouble in the comparison or the removal is only a warning; filling goes on with the
            // face still there.
            bool bSame = false;
            if (const int iRc = st_IsExactlySameEdges(pzLoop, pzAcuteFace, &bSame))
                ax_Warn(NAME, iRc, "st_IsExactlySameEdges");
            else if (bSame)
                if (const int iRc2 = sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pzAcuteFace))
                    ax_Warn(NAME, iRc2, "sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr");
        }

        // Only the number is kept, for comparison with the loop left over at the end; the array
        // itself is given up at once.
        int nUvc = 0;
        {
            AX_ELEMENT** apz = nullptr;
            const int iRc = ax_GetLoopAllUVc(pzLoop, &nUvc, &apz);
            st_Take(0, apz);
            if (iRc != 0)
                return ax_Fail(NAME, 4, "ax_GetLoopAllUVc");
        }
        double dLoopLength = 0.0;
        if (st_GetLoopLength(adTol, pzLoop, &dLoopLength) != 0)
            return ax_Fail(NAME, 5, "st_GetLoopLength");

        // The sign of the result matters: negative means no curves could be made and the hole is
        // handed back whole, positive is a failure.
        const int iWire = st_CreateWireFrameCurves4NewTrimmingEdge(adTol, dW, iFallback, pzPriorFace, nTryPos,
                                                                  pzTimeLimit, azTryPos, nSample, adSample,
                                                                  dLoopLength);
        if (iWire < 0) {
            // The loop's edges are handed out only if the caller asked for the count; the array
            // alone is not enough.
            if (pnRemain != nullptr) {
                std::vector<AX_ELEMENT*> vEdge;
                if (st_LoopEdges(pzLoop, &vEdge) != 0 || st_HandOut(vEdge, pnRemain, ppzRemain) != 0)
                    return ax_Fail(NAME, 110, "ax_CollectAllEdgeInLoop");
            }
            return static_cast<int>(ST_RC_NO_CURVES);
        }
        if (iWire > 0)
            return ax_Fail(NAME, 11, "st_CreateWireFrameCurves4NewTrimmingEdge");

        _AX_BODY* pzBody = nullptr;
        // The body is reached through the first position's start vertex, so that one has to be
        // set, while the other positions may lack theirs.
        if (ax_GetElementBody(azTryPos[0].pzStartVertex, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Corners are remembered by id, since stitching may remove the vertices. Positions without
        // a trim type or start vertex are left out.
        std::vector<int32_t> viOrgVertex;
        for (int i = 0; i < nTryPos; ++i) {
            if (azTryPos[i].fTrimType == 0 || azTryPos[i].pzStartVertex == nullptr)
                continue;
            int32_t iId = 0;
            if (ax_getidx(azTryPos[i].pzStartVertex, &iId) != 0)
                AX_RAISE("ax_getidx");
            viOrgVertex.push_back(iId);
        }

        st_TrimmingInfos zInfo;
        // One empty record per position, at the same index; the re-trim below relies on that
        // pairing.
        zInfo.v.assign(static_cast<size_t>(nTryPos), AX_TRIMMING_INFO{});
        for (int i = 0; i < nTryPos; ++i) {
            // Each position is connected with the next and the last with the first: of four
            // positions, number 3 pairs with (3 + 1) % 4 = 0, which closes the ring.
            if (ax_ConnectTrimmingVertices2(adTol, dW, &azTryPos[i], &azTryPos[(i + 1) % nTryPos], 1,
                                            &zInfo.v[static_cast<size_t>(i)], nullptr) != 0)
                return ax_Fail(NAME, 22, "ax_ConnectTrimmingVertices2");
        }

        // The connecting edges are found again through the group after
        // stitching has replaced edges.
        int iMaxAttr = 0;
        // One above the highest attribute id in the body gives the group an id no attribute there
        // has yet.
        if (ax_MaxAttrIdOwner(pzBody, &iMaxAttr) != 0)
            return ax_Fail(NAME, 23, "ax_MaxAttrIdOwner");
        KelAutoTempElement zGroup;
        if (ax_CreateBodyGroup2(iMaxAttr + 1, pzBody, 0, nullptr, nullptr, zGroup.GetAddress()) != 0 ||
            zGroup.Get() == nullptr)
            return ax_Fail(NAME, 24, "ax_CreateBodyGroup2");
        for (const AX_TRIMMING_INFO& z : zInfo.v) {
            // Only a positive result counts as failure. Positions that produced no connecting edge
            // have nothing to attach.
            if (z.pzConnectEdge != nullptr && ax_AttachAttribute(z.pzConnectEdge, zGroup.Get()) > 0)
                return ax_Fail(NAME, 25, "ax_AttachAttribute");
        }

        // Only positions whose key uv-curve has a related face are re-trimmed; the others keep
        // their records for the free-edge search.
        for (int i = 0; i < nTryPos; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (st_RelatedFace(azTryPos[i].pzKeyUvc, &pzFace) != 0)
                return ax_Fail(NAME, 31, "ax_GetRelatedFaceFromWorkUvc");
            if (pzFace != nullptr && ax_ModifyTrimmingInfo(&zInfo.v[static_cast<size_t>(i)], iMode) != 0)
                return ax_Fail(NAME, 31, "ax_ModifyTrimmingInfo");
        }

        // Has to come before the temporary loop is removed, because the edges are found through
        // its uv-curves.
        std::vector<AX_ELEMENT*> vOriginal;
        if (st_CollectOriginalEdge(pzLoop, &vOriginal) != 0)
            return ax_Fail(NAME, 35, "st_CollectOriginalEdge");
        if (ax_RemoveTemporaryLoopWithoutSurface(pzLoop, 0) != 0)
            return ax_Fail(NAME, 32, "ax_RemoveTemporaryLoopWithoutSurface");
        *ppzLoop = nullptr;
        std::vector<AX_ELEMENT*> vFree;
        {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iRc = ax_GetNewFreeEdges(nTryPos, zInfo.v.data(), azTryPos, &n, &apz);
            vFree = st_Take(n, apz);
            if (iRc != 0)
                return ax_Fail(NAME, 33, "ax_GetNewFreeEdges");
        }
        // Reserves for both lists together or six edges per position, whichever is more: four
        // positions give at least 24. The loop's own edges follow the new ones, without repeating
        // any already listed.
        vFree.reserve(std::max(vFree.size() + vOriginal.size(), static_cast<size_t>(ST_NEW_FREE_ROOM * nTryPos)));
        for (AX_ELEMENT* pzEdge : vOriginal)
            if (std::find(vFree.begin(), vFree.end(), pzEdge) == vFree.end())
                vFree.push_back(pzEdge);
        // Stitching needs at least two edges, so with fewer the work ends here.
        if (vFree.size() < 2)
            return 0;

        std::vector<AX_ELEMENT*> vTarget;
        {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            const int iRc = ax_StitchEdges3(static_cast<int>(vFree.size()), vFree.data(), 0, 2, 0, &n, &apz);
            vTarget = st_Take(n, apz);
            if (iRc != 0)
                return ax_Fail(NAME, 34, "ax_StitchEdges3");
        }
        // The order matters: stitching can put three uses on one edge, these are separated next,
        // and only then do the use counts tell which edges are still open.
        if (st_AvoidNonmanifoldEdge(&vTarget) != 0)
            return ax_Fail(NAME, 35, "st_AvoidNonmanifoldEdge");
        st_ExtractNextTargetEdges(zInfo.v, &vTarget);

        // Joins at the corners replace edges: the targets are found again by
        // id afterwards, and a free edge a join made takes the place of those gone.
        std::vector<int32_t> viTarget;
        for (AX_ELEMENT* pzEdge : vTarget) {
            int32_t iId = 0;
            if (ax_getidx(pzEdge, &iId) != 0)
                AX_RAISE("ax_getidx");
            viTarget.push_back(iId);
        }
        // Read before the corner joins, so that any edge with a higher id is known to have been
        // made by them.
        int iMaxEdge = 0;
        if (ax_mxegid2(&iMaxEdge) != 0)
            AX_RAISE("ax_mxegid2");
        for (int32_t iId : viOrgVertex) {
            AX_ELEMENT* pzVertex = nullptr;
            // A corner that stitching removed needs no cleaning, so its failed lookup is cleared
            // and skipped.
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iId, &pzVertex) != 0 || pzVertex == nullptr) {
                erClear();
                continue;
            }
            if (st_CleanOriginalVertex(adTol, &pzVertex) != 0)
                ax_Warn(NAME, 0, "st_CleanOriginalVertex");
        }
        vTarget.clear();
        bool bLost = false;
        for (int32_t iId : viTarget) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iId, &pzEdge) != 0 || pzEdge == nullptr) {
                erClear();
                bLost = true;
                continue;
            }
            vTarget.push_back(pzEdge);
        }
        // The whole body is searched only if a target went missing. With a highest id of 120 and
        // targets 95 and 101 joined into 121, both lookups fail, and edge 121 is picked up if it
        // has one use.
        if (bLost) {
            for (AX_ELEMENT* pzEdge : st_List(pzBody, AX_LIST_BODY_EDGE, "ax_GetAllElement")) {
                int32_t iId = 0;
                if (ax_getidx(pzEdge, &iId) != 0)
                    AX_RAISE("ax_getidx");
                if (iId > iMaxEdge && st_UvcCount(pzEdge) == 1)
                    vTarget.push_back(pzEdge);
            }
        }

        st_EdgeLoops zLoops;
        // With no targets the classification is skipped and the loop count stays 0.
        if (!vTarget.empty() &&
            ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vTarget.size()), vTarget.data(), 1, &zLoops.nLoop,
                                          &zLoops.anSize, &zLoops.aapzLoop) != 0)
            return ax_Fail(NAME, 41, "ax_ClassifyEdgesIntoEdgeLoops");
        // Must run before the return for no loops, as free edges outside any closed loop are
        // exactly the ones to be marked.
        st_MarkFilletWorkEdges(bSurrounded, zGroup.Get(), vTarget, zLoops.nLoop, zLoops.anSize, zLoops.aapzLoop);
        if (zLoops.nLoop == 0)
            return 0;

        // One loop with as many edges as at the start suggests that the hole has merely moved or
        // not changed at all, so its length decides.
        if (zLoops.nLoop == 1 && zLoops.anSize[0] == nUvc) {
            double dTol5 = 0.0, dLength = 0.0;
            if (ax_GetTolByIndex(ST_TOL_SHORT, &dTol5) != 0)
                return ax_Fail(NAME, 42, "ax_GetTolByIndex");
            if (ax_GetEdgeArrayApxLength(adTol, zLoops.anSize[0], zLoops.aapzLoop[0], &dLength) != 0)
                return ax_Fail(NAME, 43, "ax_GetEdgeArrayApxLength");
            // With tolerance 5 at 0.01, lengths of 4.00 before and 4.05 after differ by less than
            // 0.1, which is no progress. Having reached the depth limit counts the same.
            const bool bNoProgress =
                std::fabs(dLength - dLoopLength) < ST_NO_PROGRESS_RATIO * dTol5 || iDepth == iDepthLimit;
            // The fallback is given up first and the same loop tried once more without it. At the
            // depth limit there is no further try: the check below hands the loop back as too
            // deep.
            if (bNoProgress && iFallback != 0) {
                iFallback = 0;
            } else if (bNoProgress) {
                double dTol6 = 0.0;
                if (ax_GetTolByIndex(ST_TOL_MERGE, &dTol6) != 0)
                    return ax_Fail(NAME, 42, "ax_GetTolByIndex");
                const std::vector<AX_ELEMENT*> vLoop = zLoops.Loop(0);
                // The last resort is a single fitted face, and only if the caller allows it and
                // the loop is small enough. If none stays, the loop's edges are handed back.
                if (bLast >= 1 && zLoops.anSize[0] <= ST_FIT_MAX_EDGES && st_FillByOneFittedFace(adTol, dTol6, vLoop))
                    return 0;
                if (st_HandOut(vLoop, pnRemain, ppzRemain) != 0)
                    return ax_Fail(NAME, 55, "ax_calloc");
                return static_cast<int>(ST_RC_NOT_FILLED);
            }
        }

        // At a limit of 5, level 5 may still run but not start level 6. A single loop is handed
        // back in loop order, several as the plain list of targets.
        if (iDepth + 1 > iDepthLimit) {
            const std::vector<AX_ELEMENT*> vBack = zLoops.nLoop == 1 ? zLoops.Loop(0) : vTarget;
            if (st_HandOut(vBack, pnRemain, ppzRemain) != 0)
                return ax_Fail(NAME, 55, "ax_calloc");
            return static_cast<int>(ST_RC_TOO_DEEP);
        }
        // Each recursion changes the body: the loops' edges are found again by id.
        std::vector<std::vector<int32_t>> vviId(static_cast<size_t>(zLoops.nLoop));
        for (int i = 0; i < zLoops.nLoop; ++i)
            for (int k = 0; k < zLoops.anSize[i]; ++k) {
                int32_t iId = 0;
                if (ax_getidx(zLoops.aapzLoop[i][k], &iId) != 0)
                    return ax_Fail(NAME, 53, "ax_getidx");
                vviId[static_cast<size_t>(i)].push_back(iId);
            }
        std::vector<AX_ELEMENT*> vRemain;
        bool bTooDeep = false;
        for (const std::vector<int32_t>& viId : vviId) {
            std::vector<AX_ELEMENT*> vEdge;
            for (int32_t iId : viId) {
                AX_ELEMENT* pzEdge = nullptr;
                // One missing edge means the loop is no longer what was classified, so the whole
                // loop is passed over instead of being filled from a partial list.
                if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
                    erClear();
                    vEdge.clear();
                    break;
                }
                vEdge.push_back(pzEdge);
            }
            if (vEdge.empty())
                continue;
            int nBack = 0;
            AX_ELEMENT** apzBack = nullptr;
            // Goes one level deeper with the fallback as it now stands, so once dropped it stays
            // off for everything below this level.
            const int iRc = ax_FillFreeEdgesRecursive(adTol, static_cast<int>(vEdge.size()), vEdge.data(), iDepth + 1,
                                                      iDepthLimit, 0, nullptr, bLast, 0, iMode, iFallback,
                                                      pzPriorFace, 0, pzTimeLimit, &nBack, &apzBack);
            const std::vector<AX_ELEMENT*> vBack = st_Take(nBack, apzBack);
            // A real failure in one loop ends the whole run, and leftovers gathered from earlier
            // loops are not handed out.
            if (iRc > 0)
                return ax_Fail(NAME, 54, "ax_FillFreeEdgesRecursive");
            if (iRc < 0) {
                // Leftovers of all loops are gathered into one list while the remaining loops are
                // still tried. If three loops give 0, -1 and -200, the edges of the last two are
                // returned together and the result is -200.
                vRemain.insert(vRemain.end(), vBack.begin(), vBack.end());
                bTooDeep = bTooDeep || iRc == ST_RC_TOO_DEEP;
            }
        }
        if (vRemain.empty())
            return 0;
        if (st_HandOut(vRemain, pnRemain, ppzRemain) != 0)
            return ax_Fail(NAME, 55, "ax_calloc");
        return static_cast<int>(bTooDeep ? ST_RC_TOO_DEEP : ST_RC_NOT_FILLED);
    });
}
