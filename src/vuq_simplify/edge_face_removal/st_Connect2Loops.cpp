/*
 * Closes two boundary loops of a body in up to three stages, a later one running only when the
 * earlier ones did not settle the pair. First a neighbour's surface that carries both loops gets a
 * new face bounded by them, which is then merged with its surroundings. Next the loops are filled
 * together, if the fill method asks for it. Last the remaining loops are given up and their edges
 * filled loop by loop. The stages share the pair array, where a consumed loop's entry turns null.
 * The answer 0 or -1 comes from edge ids noted before the first stage.
 */
#include "vuq_simplify/edge_face_removal/st_Connect2Loops.h"

#include "vuq_simplify/edge_face_removal/st_FillOuterLoopToInners.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeableFaces.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"
#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CheckUvcRangeIsOnNbf.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_AdjustLoopDirection.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/query/ax_CheckLoopInclude.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"

#include <cstdint>
#include <vector>

namespace {

const int ST_RC_EXCEPTION = 99;
// The search helpers answer in three ways: this negative value for a hit, 0 for a miss and a
// positive code for a failure. Callers have to look at the sign, since nonzero alone does not mean
// an error.
const int ST_FOUND = -1;
const int ST_LOOP_OUTER = 0;
const int ST_LOOP_INNER = 1;
// Loop directions settled with the face uses left as they are.
const int ST_LOOPDIR_KEEP_TFACE = 2;
// Detection of mergeable faces around an edge: the option of a new face.
const int ST_MERGE_OPTION_NEW_FACE = 7;

// Inputs and result of the surface search. The tolerances and loops are borrowed; pzTSur stays
// null until one surface has passed for both loops, and the search uses that as its stop sign.
struct StSearchData {
    const double* adTol;
    double dTol0;
    AX_ELEMENT* apzLoop[2];
    AX_ELEMENT* pzTSur;
};

// The curves are copied into a vector because the block is local to this call. A loop without
// curves gives an empty vector, so the callers' range loops do nothing for it.
std::vector<AX_ELEMENT*> st_UvcsOf(AX_ELEMENT* pzLoop)
{
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    return std::vector<AX_ELEMENT*>(zUvc.Get(), zUvc.Get() + nUvc);
}

// -1 with the trimmed surface stored when the surface of the work UV
// curve's face carries both loops.
int st_CheckAllLoopsAreOnRelatedSurface(AX_ELEMENT* pzWork, StSearchData* pzData)
{
    static const char* const acName = "st_CheckAllLoopsAreOnRelatedSurface";
    AX_ELEMENT* pzFace = nullptr;
    const int iRc = ax_GetRelatedFaceFromWorkUvc(pzWork, &pzFace, nullptr);
    // A negative code is an ordinary miss here, so the record it left is dropped; otherwise it
    // would stay behind although the search goes on normally.
    if (iRc < 0) {
        erClear();  // no face beside this free edge
        return 0;
    }
    if (iRc > 0 || pzFace == nullptr)
        return ax_Fail(acName, 11, "ax_GetRelatedFaceFromWorkUvc");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetFaceSurfGeometryPtr");
    for (AX_ELEMENT* pzLoop : pzData->apzLoop) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            return ax_Fail(acName, 21, "ax_GetLoopFirstUvc");
        // A loop without curves has nothing to measure and does not rule the surface out.
        if (pzFirst == nullptr)
            continue;
        AX_ELEMENT* pzPrev = nullptr;
        // The curve before the first one is the last of the closed loop, so the range from first
        // to previous covers the whole loop.
        if (ax_GetUvcPrevInLoop(pzFirst, &pzPrev) != 0 || pzPrev == nullptr)
            return ax_Fail(acName, 22, "ax_GetUvcPrevInLoop");
        int bOn = 0;
        if (ax_CheckUvcRangeIsOnNbf(pzData->adTol, pzData->dTol0, pzFirst, pzPrev, pzSurface, &bOn) != 0)
            return ax_Fail(acName, 23, "ax_CheckUvcRangeIsOnNbf");
        if (bOn == 0)
            return 0;
    }
    // The trimmed surface is stored only after both loops have passed, so a non-null pzTSur is
    // proof of a full match.
    if (ax_GetFaceTSur(pzFace, &pzData->pzTSur) != 0 || pzData->pzTSur == nullptr)
        return ax_Fail(acName, 31, "ax_GetFaceTSur");
    return ST_FOUND;
}

// -1 with the shell (and the direction of the face's use in it) when the
// work UV curve's face is used in one.
int st_SearchShellRelatedToWorkUvc(AX_ELEMENT* pzWork, AX_ELEMENT** ppzShell, int* piDirection)
{
    static const char* const acName = "st_SearchShellRelatedToWorkUvc";
    AX_ELEMENT* pzFace = nullptr;
    const int iRc = ax_GetRelatedFaceFromWorkUvc(pzWork, &pzFace, nullptr);
    if (iRc < 0) {
        erClear();
        return 0;
    }
    if (iRc > 0 || pzFace == nullptr)
        return ax_Fail(acName, 11, "ax_GetRelatedFaceFromWorkUvc");
    // Only the first use of the face is looked at. A face without a use, or whose first use has no
    // shell, counts as a miss and the caller tries the next curve.
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceFirstTFace");
    if (pzTFace == nullptr)
        return 0;
    if (ax_GetTFaceShell(pzTFace, ppzShell) != 0 || ax_GetTFaceDirection(pzTFace, piDirection) != 0)
        return ax_Fail(acName, 13, "ax_GetTFaceShell");
    return *ppzShell != nullptr ? ST_FOUND : 0;
}

// Tests pzInner against polylines made from pzOuter, so swapping the arguments asks a different
// question. A nonzero flag means that pzInner lies inside; the flag is written only on success.
int st_CheckLoopInclude(AX_ELEMENT* pzInner, AX_ELEMENT* pzOuter, int* piIncludeFlag)
{
    return KXU_GUARD_RC("st_CheckLoopInclude", ST_RC_EXCEPTION, [&] {
        AX_CHECK(piIncludeFlag != 0);
        int nPolyline = 0;
        NW_CURVE** apzPolyline = nullptr;
        // Holds the addresses of the count and the array, not their values, because both are
        // filled after this object is made. Its destructor then frees the polylines on every way
        // out, a raise included.
        struct Polylines {
            int* pn;
            NW_CURVE*** ppp;
            ~Polylines() { ac_FreeNbcArray2(*pn, ppp); }
        } zFree{&nPolyline, &apzPolyline};
        if (ax_CreatePolylineFromLoop(1, pzOuter, &nPolyline, &apzPolyline) != 0)
            AX_RAISE("ax_CreatePolylineFromLoop");
        int iResult = 0;
        const int iRc = ax_CheckLoopInclude(pzInner, nPolyline, apzPolyline, &iResult);
        if (iRc > 0)
            AX_RAISE("ax_CheckLoopInclude");
        // Comparing a loop with itself has no useful answer, so it is raised as an error and not
        // reported as outside.
        if (iRc < 0)
            AX_RAISE("the same loop");
        *piIncludeFlag = iResult;
        return 0;
    });
}

// Temporary loops again on the edges of the face's loops, in pair order.
void st_RestorePair(AX_ELEMENT* const apzFaceLoop[2], AX_ELEMENT* apzPair[2])
{
    // Has to run while the face still holds its loops, because the edges are read from them. The
    // pair then no longer depends on the face, which the caller deletes next.
    for (int k = 0; k < 2; ++k) {
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetLoopAllEdge(apzFaceLoop[k], &nEdge, zEdge.Out()) != 0)
            AX_RAISE("ax_GetLoopAllEdge");
        if (ax_CreateTemporaryLoop(nEdge, zEdge.Get(), &apzPair[k], nullptr) != 0 || apzPair[k] == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");
    }
}

// Returns 0 with the new face, -1 with a rebuilt pair when neither loop lies inside the other, or
// a positive code on failure. After a failure an entry of the pair may be null, since its loop was
// already handed to the face.
int st_CreateNewFaceOnFoundTsur(AX_ELEMENT* apzPair[2], AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_CreateNewFaceOnFoundTsur";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        AX_CHECK(ppzFace != nullptr);
        *ppzFace = nullptr;
        AX_ELEMENT* pzShell = nullptr;
        int iDirection = 1;
        // The new face joins the shell of the first neighbour found to be used in one, with the
        // same direction. The inner break ends only the walk along one loop; the outer condition
        // stops the search once a shell is known.
        for (int k = 0; k < 2 && pzShell == nullptr; ++k) {
            for (AX_ELEMENT* pzWork : st_UvcsOf(apzPair[k])) {
                const int iRc = st_SearchShellRelatedToWorkUvc(pzWork, &pzShell, &iDirection);
                if (iRc > 0)
                    return ax_Fail(acName, 11, "st_SearchShellRelatedToWorkUvc");
                if (iRc < 0)
                    break;
            }
        }
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetTSurFirstFace(pzTSur, &pzFirst) != 0 || pzFirst == nullptr)
            return ax_Fail(acName, 13, "ax_GetTSurFirstFace");
        AX_ELEMENT* pzNew = nullptr;
        // The first face on the chosen surface serves as the pattern for the new one, so the
        // surface must already carry a face.
        if (ax_CopyFaceSkeleton(pzFirst, pzTSur, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(acName, 15, "ax_CopyFaceSkeleton");
        // The new face goes again on every failure, with the loops it took.
        struct FaceGuard {
            AX_ELEMENT* pz;
            ~FaceGuard()
            {
                if (pz != nullptr && ax_delfac(1, pz) != 0)
                    erClear();
            }
        } zGuard{pzNew};
        if (ax_addtfc(pzNew, pzShell, iDirection, nullptr) != 0)
            return ax_Fail(acName, 16, "ax_addtfc");
        // Local handles are kept because the pair's entries are set to null below, while the
        // nesting test and the loop types still need the loops.
        AX_ELEMENT* apzLoop[2] = {apzPair[0], apzPair[1]};
        for (int k = 0; k < 2; ++k) {
            for (AX_ELEMENT* pzUvc : st_UvcsOf(apzLoop[k]))
                if (ax_SetUvcTSur(pzUvc, pzTSur) != 0)
                    return ax_Fail(acName, 21, "ax_SetUvcTSur");
            if (ax_PushBack(apzLoop[k], pzNew, AX_LIST_FACE_LOOP) != 0)
                return ax_Fail(acName, 22, "ax_PushBack");
            // From here the loop belongs to the new face. Clearing the entry keeps the later
            // stages from deleting or filling it a second time.
            apzPair[k] = nullptr;
        }
        if (ax_stfcpu(pzNew) != 0)
            return ax_Fail(acName, 31, "ax_stfcpu");
        int bInside = 0;
        AX_ELEMENT* pzOuter = nullptr;
        AX_ELEMENT* pzInner = nullptr;
        // The pair comes in no fixed order, so nesting is tested both ways. With a hole [1, 3]^2
        // as entry 0 and an island [1.5, 2.5]^2 as entry 1, this first test finds the island
        // inside, and the hole becomes the outer loop.
        if (st_CheckLoopInclude(apzLoop[1], apzLoop[0], &bInside) != 0)
            return ax_Fail(acName, 32, "st_CheckLoopInclude");
        if (bInside != 0) {
            pzOuter = apzLoop[0];
            pzInner = apzLoop[1];
        } else {
            if (st_CheckLoopInclude(apzLoop[0], apzLoop[1], &bInside) != 0)
                return ax_Fail(acName, 33, "st_CheckLoopInclude");
            // Loops side by side, such as two separate holes in one plate, fail both tests and
            // cannot bound one face.
            if (bInside == 0) {
                st_RestorePair(apzLoop, apzPair);
                return -1;  // the guard deletes the face with both loops
            }
            pzOuter = apzLoop[1];
            pzInner = apzLoop[0];
        }
        if (ax_SetLoopType(pzOuter, ST_LOOP_OUTER) != 0)
            return ax_Fail(acName, 34, "ax_SetLoopType");
        if (ax_SetLoopType(pzInner, ST_LOOP_INNER) != 0)
            return ax_Fail(acName, 35, "ax_SetLoopType");
        // The outer loop is put at the head of the face's loop list, whichever entry of the pair
        // it was. The directions are adjusted afterwards, when the loop types are already set.
        if (ax_SetFirstElement(pzNew, AX_LIST_FACE_LOOP, pzOuter) != 0)
            return ax_Fail(acName, 36, "ax_SetFirstElement");
        if (ax_AdjustLoopDirection(pzNew, ST_LOOPDIR_KEEP_TFACE, nullptr) != 0)
            return ax_Fail(acName, 37, "ax_AdjustLoopDirection");
        // Disarms the guard. Each return above this line deletes the new face, so a new step that
        // can fail belongs before it.
        zGuard.pz = nullptr;
        *ppzFace = pzNew;
        return 0;
    });
}

// Every mergeable group found around the face's edges is merged, each
// found again by id: an earlier merge may have taken a later group's
// attribute with it.
int st_Try2MergeAtEdgesInFace(const double*, double, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_Try2MergeAtEdgesInFace";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        // The tolerance parameters are unnamed and unused; the angle that decides on merging is
        // read by index here.
        double dAngle = 0.0;
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            return ax_Fail(acName, 1, "ax_GetTolByIndex");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 2, "ax_GetElementBody");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 11, "ax_CollectAllEdgeInFace");
        std::vector<int32_t> viAttr;
        // This pass only collects ids and merges nothing, so the edge list stays valid while it is
        // walked. An edge without an attribute adds nothing.
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzAttr = nullptr;
            int bMergeable = 0;
            if (sp_CheckMergeableFaceAroundEdge(dAngle, 0.0, zEdge[static_cast<size_t>(i)], ST_MERGE_OPTION_NEW_FACE, 0,
                                                nullptr, &bMergeable, &pzAttr) != 0)
                return ax_Fail(acName, 12, "sp_CheckMergeableFaceAroundEdge");
            int32_t iId = 0;
            if (pzAttr == nullptr)
                continue;
            if (ax_getidx(pzAttr, &iId) != 0)
                return ax_Fail(acName, 13, "ax_getidx");
            viAttr.push_back(iId);
        }
        // For a ring between a frame and an island in the same plane, the new face is merged with
        // both neighbours and one face is left.
        for (const int32_t iId : viAttr) {
            AX_ELEMENT* pzAttr = nullptr;
            if (ax_CheckAttrIdInOwner(iId, reinterpret_cast<AX_ELEMENT*>(pzBody), &pzAttr) != 0 || pzAttr == nullptr) {
                erClear();  // gone with an earlier merge
                continue;
            }
            if (sp_MergeMergeableFaces(pzAttr) != 0)
                return ax_Fail(acName, 13, "sp_MergeMergeableFaces");
        }
        return 0;
    });
}

// Returns 0 both when the pair was closed and when no surface suits; pbFilled tells the two apart.
// A positive code is a real failure, and by then the pair may have lost its loops.
int st_Fill2LoopsByExistingSurface(const double adTol[3], double dTol0, AX_ELEMENT* apzPair[2], int* pbFilled)
{
    static const char* const acName = "st_Fill2LoopsByExistingSurface";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        *pbFilled = 0;
        // One loop alone cannot bound the ring, so this stage needs both entries.
        if (apzPair[0] == nullptr || apzPair[1] == nullptr)
            return 0;
        StSearchData z{adTol, dTol0, {apzPair[0], apzPair[1]}, nullptr};
        for (int k = 0; k < 2 && z.pzTSur == nullptr; ++k) {
            for (AX_ELEMENT* pzWork : st_UvcsOf(apzPair[k])) {
                const int iRc = st_CheckAllLoopsAreOnRelatedSurface(pzWork, &z);
                if (iRc < 0 && z.pzTSur != nullptr)
                    break;
                if (iRc != 0)
                    return ax_Fail(acName, 11, "st_CheckAllLoopsAreOnRelatedSurface");
            }
        }
        if (z.pzTSur == nullptr)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        const int iRc = st_CreateNewFaceOnFoundTsur(apzPair, z.pzTSur, &pzFace);
        if (iRc > 0)
            return ax_Fail(acName, 12, "st_CreateNewFaceOnFoundTsur");
        // Not nested is no error. The pair now holds new temporary loops, so the caller must read
        // the entries again and not use loop pointers saved earlier.
        if (iRc < 0)
            return 0;
        if (st_Try2MergeAtEdgesInFace(adTol, dTol0, pzFace) != 0)
            return ax_Fail(acName, 13, "st_Try2MergeAtEdgesInFace");
        *pbFilled = 1;
        return 0;
    });
}

// The ids of the pair's edges, to tell afterwards whether any is still free.
std::vector<int32_t> st_PairEdgeIds(AX_ELEMENT* const apzPair[2])
{
    // Ids are kept instead of pointers because filling and merging can delete edges, which would
    // leave the pointers dangling.
    std::vector<int32_t> v;
    for (int k = 0; k < 2; ++k) {
        if (apzPair[k] == nullptr)
            continue;
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_GetLoopAllEdge(apzPair[k], &nEdge, zEdge.Out()) != 0)
            AX_RAISE("ax_GetLoopAllEdge");
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
                AX_RAISE("ax_getidx");
            v.push_back(iId);
        }
    }
    return v;
}

// An edge is free when exactly one face uses it. An edge that is gone counts as closed: when a
// ring of four hole and four island edges is merged away, all eight lookups find nothing and the
// answer is false.
bool st_AnyFree(AX_ELEMENT* pzBody, const std::vector<int32_t>& viEdge)
{
    for (const int32_t iId : viEdge) {
        AX_ELEMENT* const pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
        if (pzEdge == nullptr)
            continue;
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
            AX_RAISE("ax_GetEdgeAllFace");
        if (nFace == 1)
            return true;
    }
    return false;
}

// Null entries are skipped and every entry ends as null, so a second call does nothing.
void st_DeletePair(AX_ELEMENT* apzPair[2])
{
    for (int k = 0; k < 2; ++k) {
        if (apzPair[k] != nullptr && ax_dellop(1, apzPair[k]) != 0)
            AX_RAISE("ax_dellop");
        apzPair[k] = nullptr;
    }
}

// Runs the stages in order. Returns 0 when none of the noted edges is free at the end, -1 when
// some still are, and a positive code when a step could not be carried out. With -1 the model may
// already have been changed.
int st_Connect(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT* apzPair[2], int iSearchMode, int iFillMode,
               int iFillMethod)
{
    static const char* const acName = "st_Connect2Loops";
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 11, "ax_GetTolByIndex");
    const std::vector<int32_t> viEdge = st_PairEdgeIds(apzPair);
    // Evaluated when called, not here: the ids date from before the first stage, while their faces
    // are counted in the body as it is after the last one.
    const auto result = [&]() {
        if (!st_AnyFree(pzBody, viEdge))
            return 0;
        ax_ErrorPush(acName, -1, "free edges remain", __FILE__, __LINE__);
        return -1;
    };

    int bFilled = 0;
    // A failure here is only a warning, because the fillings below may still close the edges.
    if (st_Fill2LoopsByExistingSurface(adTol, dTol0, apzPair, &bFilled) != 0) {
        ax_Warn(acName, 0, "st_Fill2LoopsByExistingSurface");
        bFilled = 0;
    }
    if (bFilled != 0)
        return result();

    // The loops are packed without gaps, as the filling takes a count and an array. With the pair
    // {null, L} the vector is {L} and the count is 1.
    if (iFillMethod != 0) {
        std::vector<AX_ELEMENT*> vLoop;
        for (int k = 0; k < 2; ++k)
            if (apzPair[k] != nullptr)
                vLoop.push_back(apzPair[k]);
        if (!vLoop.empty()) {
            const int iRc = ax_FillFreeEdges4(adTol, static_cast<int>(vLoop.size()), vLoop.data(), iSearchMode,
                                              iFillMode, 1);
            // The entries go back in the order they were packed, j moving on only for a slot that
            // was filled: in the pair {null, L}, slot 1 takes element 0.
            for (int k = 0, j = 0; k < 2; ++k)
                if (apzPair[k] != nullptr)
                    apzPair[k] = vLoop[static_cast<size_t>(j++)];
            // Only a zero code ends the work here, and the loops still in the pair are deleted
            // first. Any other code leaves them for the last stage.
            if (iRc == 0) {
                st_DeletePair(apzPair);
                return result();
            }
            ax_Warn(acName, iRc, "ax_FillFreeEdges4");
        }
    }

    // May fail without ending the work; the loops still present in the pair are handled one by one
    // below.
    if (st_FillOuterLoopToInners(pzBody, 2, apzPair) != 0)
        ax_Warn(acName, 0, "st_FillOuterLoopToInners");

    for (int k = 0; k < 2; ++k) {
        if (apzPair[k] == nullptr)
            continue;
        // The edges must be collected before the loop is deleted, since the loop is the only way
        // to them here.
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInLoop(apzPair[k], &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 31, "ax_CollectAllEdgeInLoop");
        if (ax_dellop(1, apzPair[k]) != 0)
            return ax_Fail(acName, 32, "ax_dellop");
        // Cleared before the filling, so a failed filling does not leave a pointer to the deleted
        // loop. That failure is a warning too, and the count of free edges decides.
        apzPair[k] = nullptr;
        if (const int iRc = ax_FillFreeEdges3(adTol, nEdge, zEdge.Get(), iFillMode))
            ax_Warn(acName, iRc, "ax_FillFreeEdges3");
    }
    return result();
}

}  // namespace

// The three pointers must not be null, or the call returns 1, but the entries of the pair may be.
// With both entries null no edge is noted, none can be free, and the result is 0. An exception
// comes back as 99.
int st_Connect2Loops(const double adTol[3], AX_ELEMENT* pzBody, AX_ELEMENT* apzPair[2], int iSearchMode,
                     int iFillMode, int iFillMethod)
{
    static const char* const acName = "st_Connect2Loops";
    if (adTol == nullptr || pzBody == nullptr || apzPair == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION,
                        [&] { return st_Connect(adTol, pzBody, apzPair, iSearchMode, iFillMode, iFillMethod); });
}
