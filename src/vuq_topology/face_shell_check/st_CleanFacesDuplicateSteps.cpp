/*
 * Repair steps for edges, faces, surfaces and shells, cut so that a list walk can call one on
 * whatever element it visits. The edge and face forms do the work, while the UV curve and TFace
 * forms look up the element behind the visited one and hand it on. Helpers raise on failure and
 * rely on the KXU_GUARD_RC of the public step around them to turn that into a return code.
 * Dividing closed faces is the one job with shared state: modify callbacks collect the ids of
 * touched edges during repeated passes over a body or shell, and those edges are healed once the
 * passes are over.
 */
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateSteps.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_topology/seam_pole/ax_DivideFaceAsClosedSurface.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"
#include "vuq_topology/wireframe_faces/ax_AdjustCurveTerminalToVertex.h"
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuDefer.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

constexpr int RC_FAILED = 99;
constexpr int RC_INTERRUPTED = 33;
constexpr int ERROR_MODE_GO_ON = 0;
// Upper bound on the walks over a body or shell; the loop stops sooner when a pass divides
// nothing.
constexpr int MAX_DIVISION_PASS = 6;
constexpr int DEGENERATE = 1;
constexpr int VERTEX_STATUS_UNREFINED = 0;

// Asked after a call has failed, to tell an interrupt from an ordinary failure; a status other
// than 2 does not count as an interrupt.
bool st_IsInterrupted()
{
    return ax_GetInterruptStatus() == 2;
}

// Raises when the edge has no curve or the flag cannot be read, so it must be called inside a
// guard.
bool st_IsDegenerate(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeCurve");
    int iFlag = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iFlag) != 0)
        AX_RAISE("ax_GetCurveDegenFlag");
    // Compared with 1 exactly: an edge whose flag has another nonzero value is treated as an
    // ordinary edge.
    return iFlag == DEGENERATE;
}

AX_ELEMENT* st_FaceOfTFace(AX_ELEMENT* pzTFace)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_GetTFaceFace");
    return pzFace;
}

AX_ELEMENT* st_EdgeOfUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    return pzEdge;
}

// The edge of the current body with the id; null (and the error stack as it
// was) when an edit took it.
AX_ELEMENT* st_FindEdge(int32_t iId)
{
    // A missing edge is an expected answer here, so errors pushed by the lookup are cut off again:
    // with 2 entries beforehand and 1 added by the lookup, the stack goes back to 2. Earlier
    // errors of the caller survive.
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr) {
        erClearTo(nKeep);
        return nullptr;
    }
    return pzEdge;
}

// The ids of the edges of the face's UV curves, in loop order, each once.
std::vector<int32_t> st_EdgeIdsOfFace(AX_ELEMENT* pzFace)
{
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
        AX_RAISE("ax_GetFaceAllLoop");
    std::vector<int32_t> vId;
    // The set only answers whether an id was seen, and the vector keeps the order. UV curves on
    // edges 7, 9, 7, 12 (a seam uses its edge twice) give 7, 9, 12.
    std::set<int32_t> zSeen;
    for (AX_ELEMENT* pzLoop : st_Take(nLoop, apzLoop)) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, &apzUvc) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        for (AX_ELEMENT* pzUvc : st_Take(nUvc, apzUvc)) {
            const int32_t iId = KelCompareIdElementPtr::IdOf(st_EdgeOfUvc(pzUvc));
            if (zSeen.insert(iId).second)
                vId.push_back(iId);
        }
    }
    return vId;
}

// An edge step over every UV curve of the face; edges gone meanwhile are
// skipped, a failing step is reported and the next edge follows.
void st_ForEdgesOfFace(AX_ELEMENT* pzFace, int (*pfStep)(AX_ELEMENT*), const char* acStep)
{
    // The ids are gathered before the first step because a step may delete edges, its own or a
    // neighbour. Pointers or a live loop traversal could then dangle, while an id is simply looked
    // up again.
    for (int32_t iId : st_EdgeIdsOfFace(pzFace)) {
        AX_ELEMENT* pzEdge = st_FindEdge(iId);
        if (pzEdge == nullptr)
            continue;
        // The failure ends here as a warning, so the face forms built on this return 0 even when a
        // step failed on some edge.
        if (const int iRc = pfStep(pzEdge))
            ax_Warn(acStep, iRc, acStep);
    }
}

// The step on the element the visited one leads to (fnTarget), under the
// visitor's own name; a failing step fails the visitor.
template <class Target, class Step>
int st_StepOn(const char* acName, Target&& fnTarget, AX_ELEMENT* pzVisited, Step&& fnStep, const char* acStep)
{
    // Every nonzero code of the step becomes a raise and so RC_FAILED. A step whose code 33 must
    // reach the caller cannot go through here; st_DivideClosedFaceInTFace is written out for that
    // reason.
    return KXU_GUARD_RC(acName, RC_FAILED, [&] {
        if (fnStep(fnTarget(pzVisited)) != 0)
            AX_RAISE(acStep);
        return 0;
    });
}

int st_StepOnEdgesOfFace(const char* acName, AX_ELEMENT* pzFace, int (*pfStep)(AX_ELEMENT*), const char* acStep)
{
    // The guard is for failures in reading the face's loops and UV curves, which do raise; failing
    // steps do not get this far.
    return KXU_GUARD_RC(acName, RC_FAILED, [&] {
        st_ForEdgesOfFace(pzFace, pfStep, acStep);
        return 0;
    });
}

} // namespace

// Works from the vertices outwards: unrefined end vertices are refined, the curve's ends are then
// fitted to them, and last the edge is offered for deletion as a short one. The edge may be gone
// on return, so callers should not use their pointer again; the loops in this code go by id
// instead.
int st_HealGapBetweenEdgeAndRemoveShortEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_HealGapBetweenEdgeAndRemoveShortEdge";
    return KXU_GUARD_RC(acName, RC_FAILED, [&] {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // Degenerate edges are left untouched and count as success; st_RemoveIsolatedDegenEdge
        // deals with them.
        if (st_IsDegenerate(pzEdge))
            return 0;
        _AX_MODEL* pzModel = ax_GetModel();
        void (*pfSetFlag)(_AX_MODEL*, int32_t) = ax_SetFlagToReturnErrorWhenVtxCalcNotConverged;
        // The old flag is read while the deferred call is being built, so this has to stand before
        // the flag is set; otherwise 1 would be restored. The deferred calls also run when a later
        // step raises, which keeps the model's settings from leaking into other work.
        KxuDefer zRestoreFlag(pfSetFlag, pzModel, ax_GetFlagToReturnErrorWhenVtxCalcNotConverged(pzModel));
        ax_SetFlagToReturnErrorWhenVtxCalcNotConverged(pzModel, 1);
        void (*pfSetMove)(_AX_MODEL*, double) = ax_SetMaxVertexMovement;
        KxuDefer zRestoreMove(pfSetMove, pzModel, ax_GetMaxVertexMovementDirectly(pzModel));
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0) {
            ax_ErrorPushHere(acName, RC_FAILED, "ax_GetTolByIndex");
            AX_RAISE("ax_GetTolByIndex");
        }
        // A vertex may move by at most twice tolerance 0 during the healing: with a tolerance of
        // 0.01 the limit is 0.02. The previous limit comes back on leaving.
        ax_SetMaxVertexMovement(pzModel, 2.0 * dTol0);

        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        // A closed edge has the same vertex at both ends; the second entry is then null and
        // skipped, so the vertex is handled once. The null test also passes over an edge end
        // without a vertex.
        for (AX_ELEMENT* pzVertex : {pzStart, pzEnd != pzStart ? pzEnd : nullptr}) {
            if (pzVertex == nullptr)
                continue;
            int iStatus = 0;
            if (ax_GetVertexStatus(pzVertex, &iStatus) != 0)
                AX_RAISE("ax_GetVertexStatus");
            // Only a vertex with status 0 is refined; one with another status keeps its position.
            if (iStatus == VERTEX_STATUS_UNREFINED && hl_RefineVertexCod(adTol, pzVertex) != 0)
                AX_RAISE("hl_RefineVertexCod");
        }
        // Must follow the refinement, since that can move the vertices the curve ends are fitted
        // to.
        if (ax_AdjustCurveTerminalToVertex(adTol, 0, 0, 0, 0, pzEdge) != 0)
            AX_RAISE("ax_AdjustCurveTerminalToVertex");
        AX_ELEMENT* pz = pzEdge;
        if (ax_DeleteOneShortEdge(&pz, 1, 0) != 0)
            AX_RAISE("ax_DeleteOneShortEdge");
        return 0;
    });
}

// Unlike the face form, this one passes a failure of the edge step on to the caller.
int st_HealGapBetweenEdgeAndRemoveShortEdgeInUvc(AX_ELEMENT* pzUvc)
{
    return st_StepOn("st_HealGapBetweenEdgeAndRemoveShortEdgeInUvc", st_EdgeOfUvc, pzUvc, st_HealGapBetweenEdgeAndRemoveShortEdge,
                     "st_HealGapBetweenEdgeAndRemoveShortEdge");
}

int st_HealGapBetweenEdgeAndRemoveShortEdgeInFace(AX_ELEMENT* pzFace)
{
    return st_StepOnEdgesOfFace("st_HealGapBetweenEdgeAndRemoveShortEdgeInFace", pzFace, st_HealGapBetweenEdgeAndRemoveShortEdge,
                                "st_HealGapBetweenEdgeAndRemoveShortEdge");
}

int st_HealGapBetweenEdgeAndRemoveShortEdgeInTFace(AX_ELEMENT* pzTFace)
{
    return st_StepOn("st_HealGapBetweenEdgeAndRemoveShortEdgeInTFace", st_FaceOfTFace, pzTFace,
                     st_HealGapBetweenEdgeAndRemoveShortEdgeInFace, "st_HealGapBetweenEdgeAndRemoveShortEdgeInFace");
}

// Adds at most one to the counter per call, when the face has gone by either of the two removals.
// The counter may be null if nobody counts.
int st_RemoveTempDegenEdgeAndSliverFace(AX_ELEMENT* pzFace, int* pnCounter)
{
    return KXU_GUARD_RC("st_RemoveTempDegenEdgeAndSliverFace", RC_FAILED, [&] {
        AX_ELEMENT* pz = pzFace;
        if (ax_RemoveTemporaryDegenerateEdgeFromFace2(&pz, 0) != 0)
            AX_RAISE("ax_RemoveTemporaryDegenerateEdgeFromFace2");
        // The first removal can take the whole face and leaves the pointer null. That counts as a
        // removed face, and the second removal must be skipped as it has no face to work on.
        if (pz == nullptr) {
            if (pnCounter != nullptr)
                ++*pnCounter;
            return 0;
        }
        int bRemoved = 0;
        if (ax_RemoveDegeneratedFace(pz, &bRemoved) != 0)
            AX_RAISE("ax_RemoveDegeneratedFace");
        if (bRemoved != 0 && pnCounter != nullptr)
            ++*pnCounter;
        return 0;
    });
}

// The user data is the address of the caller's int counter, which must outlive the walk; 0 becomes
// a null pointer and means no counting.
int st_RemoveTempDegenEdgeAndSliverFaceWithCount(AX_ELEMENT* pzFace, int64_t lUserData)
{
    return st_RemoveTempDegenEdgeAndSliverFace(pzFace, reinterpret_cast<int*>(lUserData));
}

int st_RemoveTempDegenEdgeAndSliverFaceInTFace(AX_ELEMENT* pzTFace)
{
    // The lambda fixes the counter to null because st_StepOn calls its step with the element
    // alone.
    return st_StepOn("st_RemoveTempDegenEdgeAndSliverFaceInTFace", st_FaceOfTFace, pzTFace,
                     [](AX_ELEMENT* pzFace) { return st_RemoveTempDegenEdgeAndSliverFace(pzFace, nullptr); },
                     "st_RemoveTempDegenEdgeAndSliverFace");
}

// Deletes the edge only if it is degenerate and no UV curve uses it. An edge that fails either
// test is kept and 0 is returned.
int st_RemoveIsolatedDegenEdge(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("st_RemoveIsolatedDegenEdge", RC_FAILED, [&] {
        if (!st_IsDegenerate(pzEdge))
            return 0;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            AX_RAISE("ax_GetEdgeNumUvc");
        if (nUvc != 0)
            return 0;
        AX_ELEMENT* pz = pzEdge;
        if (ax_deledg(&pz) != 0)
            AX_RAISE("ax_deledg");
        return 0;
    });
}

int st_RemoveIsolatedDegenEdgeInUvc(AX_ELEMENT* pzUvc)
{
    return st_StepOn("st_RemoveIsolatedDegenEdgeInUvc", st_EdgeOfUvc, pzUvc, st_RemoveIsolatedDegenEdge, "st_RemoveIsolatedDegenEdge");
}

int st_RemoveIsolatedDegenEdgeInFace(AX_ELEMENT* pzFace)
{
    return st_StepOnEdgesOfFace("st_RemoveIsolatedDegenEdgeInFace", pzFace, st_RemoveIsolatedDegenEdge, "st_RemoveIsolatedDegenEdge");
}

int st_RemoveIsolatedDegenEdgeInTFace(AX_ELEMENT* pzTFace)
{
    return st_StepOn("st_RemoveIsolatedDegenEdgeInTFace", st_FaceOfTFace, pzTFace, st_RemoveIsolatedDegenEdgeInFace,
                     "st_RemoveIsolatedDegenEdgeInFace");
}

// Returns the code of the seam adjustment as it is, without a raise; the TFace form turns a
// nonzero code into RC_FAILED.
int st_AdjustSeamOfRevSrf(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC("st_AdjustSeamOfRevSrf", RC_FAILED, [&] {
        const int aiOption[3] = {2, 0, 0};
        AX_ELEMENT* pz = pzTSur;
        return ax_AdjustSeamOfRevSrf3(&pz, aiOption);
    });
}

int st_AdjustSeamOfRevSrfInTFace(AX_ELEMENT* pzTFace)
{
    return KXU_GUARD_RC("st_AdjustSeamOfRevSrfInTFace", RC_FAILED, [&] {
        AX_ELEMENT* pzTSur = nullptr;
        // A face without a surface is treated as a failure, not as nothing to do.
        if (ax_GetFaceTSur(st_FaceOfTFace(pzTFace), &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        if (st_AdjustSeamOfRevSrf(pzTSur) != 0)
            AX_RAISE("st_AdjustSeamOfRevSrf");
        return 0;
    });
}

// Checks whether the face's surface is closed in u or v and divides it there, adding the number of
// divisions to the counter. Ordinary failures of the check or the division are warned about and
// give 0, so one bad face does not stop a walk; an interrupt gives 33.
int st_DivideClosedFace(AX_ELEMENT* pzFace, int* pnCounter)
{
    static const char* const acName = "st_DivideClosedFace";
    return KXU_GUARD_RC(acName, RC_FAILED, [&] {
        AX_CHECK(pnCounter != 0);
        // Saves the switch before it is set to 1 and puts it back on leaving; both the check and
        // the division run with it set.
        vuq::KevAutoRestoreSwitch zSwitch(AX_SW_TRIM_SURFACE);
        ax_SetSwitch(AX_SW_TRIM_SURFACE, 1);
        int iClosedU = 0, iClosedV = 0;
        // If the closure check fails, its two results cannot be relied on, so the face stays
        // undivided.
        if (const int iRc = ax_ckfccl3(pzFace, 1, &iClosedU, &iClosedV)) {
            if (st_IsInterrupted())
                return RC_INTERRUPTED;
            ax_Warn(acName, iRc, "ax_ckfccl3");
            return 0;
        }
        if (iClosedU == 0 && iClosedV == 0)
            return 0;
        int nDivided = 0;
        // After a failure without an interrupt the count is still added, so divisions reported
        // before the failure lead to another pass.
        if (const int iRc = ax_DivideFaceAsClosedSurface(pzFace, 1, 1, iClosedU, iClosedV, &nDivided, nullptr)) {
            if (st_IsInterrupted())
                return RC_INTERRUPTED;
            ax_Warn(acName, iRc, "ax_DivideFaceAsClosedSurface");
        }
        *pnCounter += nDivided;
        return 0;
    });
}

// Here the user data must be a real counter address: st_DivideClosedFace checks for null, whereas
// the sliver removal accepts it.
int st_DivideClosedFaceWithCount(AX_ELEMENT* pzFace, int64_t lUserData)
{
    return st_DivideClosedFace(pzFace, reinterpret_cast<int*>(lUserData));
}

int st_DivideClosedFaceInTFace(AX_ELEMENT* pzTFace, int64_t lUserData)
{
    return KXU_GUARD_RC("st_DivideClosedFaceInTFace", RC_FAILED, [&] {
        const int iRc = st_DivideClosedFace(st_FaceOfTFace(pzTFace), reinterpret_cast<int*>(lUserData));
        // The interrupt code is handed on unchanged, ahead of the general test, which would turn
        // it into RC_FAILED.
        if (iRc == RC_INTERRUPTED)
            return iRc;
        if (iRc != 0)
            AX_RAISE("st_DivideClosedFace");
        return 0;
    });
}

namespace {

// The passes over the parent's list, then the healing of every edge the
// divisions touched (found again by id: divisions replace edges).
void st_DivideClosedFaces(AX_ELEMENT* pzParent, int iListType, AX_LIST_VISITOR_WITH_DATA pfVisitor)
{
    // Filled by both callbacks: one reports modified edges, the other works from modified
    // vertices. As a set of ids it holds an edge once however often it is touched, and the healing
    // goes in ascending id order.
    std::set<int32_t> setModifiedEdgeId;
    {
        // The inner block ends the callbacks' life before the healing starts. Healing modifies
        // edges and vertices itself, and would otherwise insert into the set while it is being
        // iterated.
        vuq::KacElementModifyCallBack zCallBack;
        zCallBack.Set(AX_MODIFY_KIND_EDGE, KtpFacesDuplicateCleaner::EdgeModifyCB, &setModifiedEdgeId);
        zCallBack.Set(AX_MODIFY_KIND_VERTEX, KtpFacesDuplicateCleaner::VertexModifyCB, &setModifiedEdgeId);
        // Another pass is needed because faces made by a division can be closed themselves. Passes
        // dividing 3, 1 and 0 faces end the loop after the third.
        for (int iPass = 0; iPass < MAX_DIVISION_PASS; ++iPass) {
            int nDivided = 0;
            if (ax_DoForAllWithDataByTableCheck(pzParent, iListType, pfVisitor, ERROR_MODE_GO_ON,
                                                reinterpret_cast<int64_t>(&nDivided)) != 0)
                AX_RAISE("ax_DoForAllWithDataByTableCheck");
            if (nDivided == 0)
                break;
        }
    }
    for (int32_t iId : setModifiedEdgeId) {
        AX_ELEMENT* pzEdge = st_FindEdge(iId);
        if (pzEdge == nullptr)
            continue;
        // Stricter than the walk over a face's edges: the first edge that fails to heal fails the
        // whole division step, and edges with higher ids are left unhealed.
        if (st_HealGapBetweenEdgeAndRemoveShortEdge(pzEdge) != 0)
            AX_RAISE("st_HealGapBetweenEdgeAndRemoveShortEdge");
    }
}

} // namespace

int st_DivideClosedFaceInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("st_DivideClosedFaceInBody", RC_FAILED, [&] {
        st_DivideClosedFaces(pzBody, AX_LIST_BODY_FACE, st_DivideClosedFaceWithCount);
        return 0;
    });
}

int st_DivideClosedFaceInShell(AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("st_DivideClosedFaceInShell", RC_FAILED, [&] {
        // A shell lists TFaces where a body lists faces, hence the visitor that looks up the face
        // first; the passes and the healing are the same.
        st_DivideClosedFaces(pzShell, AX_LIST_SHELL_TFACE, st_DivideClosedFaceInTFace);
        return 0;
    });
}

int st_SeparateShellIslands(AX_ELEMENT* pzShell)
{
    return KXU_GUARD_RC("st_SeparateShellIslands", RC_FAILED, [&] {
        // A null shell is accepted as nothing to do. Whether islands were split off is not passed
        // on; the caller sees only the return code.
        if (pzShell == nullptr)
            return 0;
        int bSeparated = 0;
        return ax_SeparateShellIslands(pzShell, 0, &bSeparated);
    });
}

int st_RemoveBridgeInTFace(AX_ELEMENT* pzTFace)
{
    return st_StepOn("st_RemoveBridgeInTFace", st_FaceOfTFace, pzTFace, KtpFacesDuplicateCleaner::RemoveBridgeInFace,
                     "KtpFacesDuplicateCleaner::RemoveBridgeInFace");
}
