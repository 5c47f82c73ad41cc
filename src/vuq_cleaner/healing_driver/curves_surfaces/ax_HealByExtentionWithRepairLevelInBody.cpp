/*
 * Heals gaps in a body by extending face surfaces to their bad edges, then optionally reworks the
 * faces this changed. Planes are resized first, bad edges are listed by id, and each is looked up
 * again and recovered in turn. Meanwhile modification callbacks gather the ids of changed faces in
 * one set, which the follow-up passes walk as a fixed copy. Ids carry the work from step to step
 * because a repair may delete elements that a pointer would still name. Trouble with a single edge
 * is logged and passed over, whereas a failing body step ends the run.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_HealByExtentionWithRepairLevelInBody.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/healing_driver/short_edges/st_DeleteShortCrvInFaceBySwitch.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_heal/primitives/bad_edge/hl_CollectBadEdgesInBody.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/bad_edge/hl_IsGapMarkedUvc.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention5.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToEdges.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <set>
#include <vector>

namespace {

// Helpers that report under this name share the public function's code range, so a new code must
// not clash with those listed in the header.
const char* const s_acName = "ax_HealByExtentionWithRepairLevelInBody";

using StFaceIdSet = std::set<int32_t>;

// Faces of every UV curve of a modified curve's edge (degenerate edges
// change no face geometry).
int st_CurveModifyCB(AX_ELEMENT* pzCurve, void* pSet)
{
    // pSet must be the StFaceIdSet given at registration. A set suits this because a seam edge has
    // two UV curves on one face, which then counts once.
    static const char* const acName = "st_CurveModifyCB";
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetCurveEdge(pzCurve, &pzEdge))
        return st_StepFail(acName, 10, iRc, "ax_GetCurveEdge");
    if (pzEdge == nullptr)
        return 0;
    int iDegen = 0;
    if (const int iRc = ax_GetCurveDegenFlag(pzCurve, &iDegen))
        return st_StepFail(acName, 11, iRc, "ax_GetCurveDegenFlag");
    if (iDegen != 0)
        return 0;
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()))
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeAllUvc");
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetUvcFace(zUvc[static_cast<size_t>(i)], &pzFace))
            return st_StepFail(acName, 21, iRc, "ax_GetUvcFace");
        int32_t iId = 0;
        // A face whose id cannot be read is left out without an error, since the later passes
        // could not find it by id anyway.
        if (pzFace != nullptr && ax_getidx(pzFace, &iId) == 0)
            static_cast<StFaceIdSet*>(pSet)->insert(iId);
    }
    return 0;
}

// Records a face reported as modified itself, next to those reached through their edge curves;
// here an unreadable id is reported as an error.
int st_FaceModifyCB(AX_ELEMENT* pzFace, void* pSet)
{
    int32_t iId = 0;
    if (const int iRc = ax_getidx(pzFace, &iId))
        return st_StepFail("st_FaceModifyCB", 10, iRc, "ax_getidx");
    static_cast<StFaceIdSet*>(pSet)->insert(iId);
    return 0;
}

// Finds a face by id in the body. A failed search is an expected answer, meaning that an earlier
// repair removed the face, so it gives null and the error stack is cleared.
AX_ELEMENT* st_FaceInBody(AX_ELEMENT* pzBody, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), static_cast<char>(AX_TYPE_FACE), iId, &pz) != 0)
        pz = nullptr;
    erClear();
    return pz;
}

// Trims the face of each UV curve of a two-use edge whose free-form surface
// is closed across the side the UV curve lies on.
int st_TrimClosedSurfaceAtSeam(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_TrimClosedSurfaceAtSeam";
    // The list is read again for each UV curve: trimming one face may
    // rebuild the UV curves of its loops.
    for (size_t iUse = 0; iUse < 2; ++iUse) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()))
            return st_StepFail(acName, 10, iRc, "ax_GetEdgeAllUvc");
        // Tested again in the second round, as the first trim may have changed the count. An edge
        // with one UV curve, or more than two, needs no trim and still counts as success.
        if (nUvc != 2)
            return 0;
        AX_ELEMENT* pzUvc = zUvc[iUse];
        AX_ELEMENT* pzTSur = nullptr;
        if (const int iRc = ax_GetUvcTSur(pzUvc, &pzTSur); iRc != 0 || pzTSur == nullptr)
            return st_StepFail(acName, 10, iRc, "ax_GetUvcTSur");
        AX_ELEMENT* pzSurf = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurf); iRc != 0 || pzSurf == nullptr)
            return st_StepFail(acName, 11, iRc, "ax_GetTSurSurface");
        int iForm = -1;
        if (const int iRc = ax_GetSurfType(pzSurf, &iForm))
            return st_StepFail(acName, 12, iRc, "ax_GetSurfType");
        // Only form 0, the free-form surface, is trimmed; the other UV curve of the edge is still
        // examined.
        if (iForm != 0)
            continue;
        NF_SURFACE* pzNbf = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurf, &pzNbf); iRc != 0 || pzNbf == nullptr)
            return st_StepFail(acName, 12, iRc, "ax_GetSurfGeometryPtr");
        int iU = 0, iV = 0;
        if (const int iRc = ac_GetNbfOpnCls(pzNbf, 0, &iU))
            return st_StepFail(acName, 13, iRc, "ac_GetNbfOpnCls");
        if (const int iRc = ac_GetNbfOpnCls(pzNbf, 1, &iV))
            return st_StepFail(acName, 14, iRc, "ac_GetNbfOpnCls");
        // Codes 1 and 2 both count as closed, and any other value as open.
        const bool bClosedU = iU == 1 || iU == 2;
        const bool bClosedV = iV == 1 || iV == 2;
        if (!bClosedU && !bClosedV)
            continue;
        int iFlag = 0;
        if (const int iRc = ax_GetUvcBndFlag(pzUvc, &iFlag))
            return st_StepFail(acName, 15, iRc, "ax_GetUvcBndFlag");
        // A side of constant u is where a surface closed in u meets itself, so side and direction
        // must match. With U closed and V open, flag 4 leads to a trim and flag 2 does not.
        const bool bOnUSide = iFlag == 3 || iFlag == 4 || iFlag == 13 || iFlag == 14;
        const bool bOnVSide = iFlag == 1 || iFlag == 2 || iFlag == 11 || iFlag == 12;
        if (!((bOnUSide && bClosedU) || (bOnVSide && bClosedV)))
            continue;
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetUvcFace(pzUvc, &pzFace); iRc != 0 || pzFace == nullptr)
            return st_StepFail(acName, 21, iRc, "ax_GetUvcFace");
        if (const int iRc = ax_TrimOneFace(&pzFace))
            return st_StepFail(acName, 22, iRc, "ax_TrimOneFace");
    }
    return 0;
}

// Collection of the bad edges with their ids (the ids find them again
// after earlier edges' repairs may have deleted them).
int st_CollectBadEdges(AX_ELEMENT* pzBody, const double adTol[3], int bUv3d, int iLevel,
                       std::vector<int32_t>* pviId)
{
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_EDGE, &nEdge, zEdge.Out()))
        return st_StepFail(s_acName, 11, iRc, "ax_GetAllElement");
    pviId->reserve(static_cast<size_t>(nEdge));
    // With the UV-3D flag the edges are tested one by one, and a failing test costs only that
    // edge. Without it one call collects them all, and its failure ends the body.
    if (bUv3d) {
        for (int i = 0; i < nEdge; ++i) {
            // A nonzero answer from the progress call stops the collection with code 13, the same
            // code a failing collector gives.
            if (const int iRc = ax_UpdateProgressOfList(i, nEdge, 0, 100))
                return st_StepFail(s_acName, 13, iRc, "ax_DoForAll");
            AX_ELEMENT* pzE = zEdge[static_cast<size_t>(i)];
            int bBad = 0;
            // Only positive codes are failures; after zero or a negative code the verdict in bBad
            // is still used.
            if (const int iRc = hl_IsBadEdge4(adTol, -1.0, bUv3d, iLevel, pzE, &bBad); iRc > 0) {
                ax_ErrorClear(s_acName, iRc, "hl_IsBadEdge4", __FILE__, __LINE__);
                continue;
            }
            erClear();
            int32_t iId = 0;
            // An edge without a readable id is dropped, since the healing loop could not find it
            // again.
            if (bBad == 1 && ax_getidx(pzE, &iId) == 0)
                pviId->push_back(iId);
        }
        return 0;
    }
    std::vector<AX_ELEMENT*> vBad;
    if (const int iRc = hl_CollectBadEdgesInBody(adTol, -1.0, bUv3d, iLevel, reinterpret_cast<_AX_BODY*>(pzBody), &vBad))
        return st_StepFail(s_acName, 13, iRc, "hl_CollectBadEdgesInBody");
    for (AX_ELEMENT* pzE : vBad) {
        int32_t iId = 0;
        if (ax_getidx(pzE, &iId) == 0)
            pviId->push_back(iId);
    }
    return 0;
}

// Division of the self-intersecting faces among the changed ones under the
// model's own coincidence tolerance.
int st_DivideSelfIntFaceModifiedInBody(AX_ELEMENT* pzBody, const std::vector<int32_t>& viFace)
{
    // Leaves before any tolerance is touched when no face was changed.
    if (viFace.empty())
        return 0;
    return KxuLogReturn("st_DivideSelfIntFaceModifiedInBody", 99, __FILE__, __LINE__, [&]() -> int {
        // Must stand before the tolerances are overwritten; it is scoped to the lambda, so it ends
        // on a normal return and on a throw alike.
        vuq::KevAutoRestoreTolerance zTolerances(true);
        _AX_MODEL* pzModel = ax_GetModel();
        double dTol0 = 0.0;
        // Tolerances 6 and 5 both take the value of tolerance 0: with 0.01 there, both become 0.01
        // for the division. A failure throws, and the wrapper turns it into code 99.
        if (ax_GetModelTolerance(pzModel, 0, &dTol0) != 0 || ax_SetModelTolerance(pzModel, 6, dTol0) != 0 ||
            ax_SetModelTolerance(pzModel, 5, dTol0) != 0)
            throw KxuRuntimeError("ax_SetModelTolerance", __FILE__, __LINE__);
        // Level 3 needs a switch value of exactly 3. Any other value, 0 included, gives level 2,
        // so the switch does not turn the division off here.
        const int iLevel = ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr) == 3 ? 3 : 2;
        if (ax_DivideSelfIntFaceInBodyWithFilter(pzBody, iLevel, static_cast<int>(viFace.size()), viFace.data()) != 0)
            throw KxuRuntimeError("ax_DivideSelfIntFaceInBodyWithFilter", __FILE__, __LINE__);
        return 0;
    });
}

// Adapts the bridge removal to the one-argument form st_FacePass calls. The removal flag and a
// changed face pointer are dropped, which is harmless to the pass because it finds each face by
// id.
int st_RemoveBridge(AX_ELEMENT* pzFace)
{
    int bRemoved = 0;
    return ax_RemoveBridgeInFace(&pzFace, AX_BRIDGE_ANY, &bRemoved, nullptr, nullptr);
}

// Fits a face's surface to its edges only if the face carries a gap mark. A negative result of the
// mark test is no failure; its error is cleared and the mark decides.
int st_FitGapMarkedFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_FitGapMarkedFace";
    int bMarked = 0;
    const int iRc = hl_IsGapMarkedFace(pzFace, &bMarked);
    if (iRc > 0)
        return st_StepFail(acName, 11, iRc, "hl_IsGapMarkedFace");
    erClear();
    if (!bMarked)
        return 0;
    int bChanged = 0;
    // Here any nonzero result is reported, unlike the mark test above. Whether the surface really
    // changed is not passed on.
    if (const int iFit = hl_FitFaceSurfToEdges(pzFace, ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr), &bChanged))
        return st_StepFail(acName, 12, iFit, "hl_FitFaceSurfToEdges");
    return 0;
}

// One pass over the listed faces that still exist; the first failure ends
// the pass with its site code.
int st_FacePass(AX_ELEMENT* pzBody, const std::vector<int32_t>& viFace, int (*pfFace)(AX_ELEMENT*), int iCode,
                const char* acCallee)
{
    return KxuLogReturn(s_acName, 99, __FILE__, __LINE__, [&]() -> int {
        for (int32_t iId : viFace) {
            // Searched afresh for each id, because work on one face may delete another: with ids
            // 4, 7 and 9, if 4's repair removes 7, the pass goes on with 9.
            AX_ELEMENT* pzFace = st_FaceInBody(pzBody, iId);
            if (pzFace == nullptr)
                continue;
            // Zero and negative results both let the pass go on, with the error stack cleared
            // before the next face.
            if (const int iRc = pfFace(pzFace); iRc > 0)
                return st_StepFail(s_acName, iCode, iRc, acCallee);
            erClear();
        }
        return 0;
    });
}

// Order matters throughout: resize planes, start the watch, list bad edges, heal them, then rework
// the changed faces. The caller must already have made pzBody current, as the edge lookup takes no
// body argument.
int st_HealBody(AX_ELEMENT* pzBody, const AxGapRecoveryOptions& o)
{
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(s_acName, 2, iRc, "ax_GetTol");
    const int bUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) != 0 ? 1 : 0;
    // Comes before the watch is set up, so resized planes do not count as changed faces, and
    // before the collection, so edges are judged against the resized planes.
    if (const int iRc = ax_ModifyPlaneSizeInBody(adTol, pzBody))
        return st_StepFail(s_acName, 10, iRc, "ax_ModifyPlaneSizeInBody");

    // Declared before the watch so that it is destroyed after it; the callbacks write through its
    // address.
    StFaceIdSet zModified;
    vuq::KacElementModifyCallBack zWatch;
    zWatch.Set(AX_MODIFY_KIND_CURVE, st_CurveModifyCB, &zModified);
    zWatch.Set(AX_MODIFY_KIND_FACE, st_FaceModifyCB, &zModified);

    // The whole list is made before the first repair. The helper's codes 11 and 13 are returned
    // unchanged.
    std::vector<int32_t> viEdge;
    if (const int iRc = st_CollectBadEdges(pzBody, adTol, bUv3d, o.iRepairLevel, &viEdge))
        return iRc;

    // Fixed before the loop, so edges that first appear during healing are not visited.
    const int nEdge = static_cast<int>(viEdge.size());
    for (int i = 0; i < nEdge; ++i) {
        ax_ShowProgressOfList(i, nEdge, 0, 100);
        AX_ELEMENT* pzEdge = nullptr;
        // A miss means that an earlier repair removed the edge; it is skipped without a log entry.
        if (ax_ckegid(viEdge[static_cast<size_t>(i)], &pzEdge) != 0 || pzEdge == nullptr) {
            erClear();
            continue;
        }
        // If the trim fails, the extension is not tried on this edge, and the loop moves on to the
        // next.
        if (o.bTrimAtSeam) {
            if (const int iRc = st_TrimClosedSurfaceAtSeam(pzEdge)) {
                ax_ErrorClear(s_acName, iRc, "st_TrimClosedSurfaceAtSeam", __FILE__, __LINE__);
                continue;
            }
        }
        int iOutcome = 0;
        // iOutcome is not evaluated and a failure is only logged. A return of 0 for the body
        // therefore does not prove that every edge was healed.
        if (const int iRc = hl_RecoverGapByExtention5(adTol, -1.0, pzEdge, 0, o.bNarrowNearPole, o.iExtensionKind,
                                                      o.iRepairLevel, bUv3d, o.iReplacement, &iOutcome);
            iRc > 0)
            ax_ErrorClear(s_acName, iRc, "hl_RecoverGapByExtention5", __FILE__, __LINE__);
        else
            erClear();
    }

    // Option sets with both follow-up flags at 0 end here; the changed faces gathered by the watch
    // are then unused.
    if (!o.bPostProcess && !o.bNarrowNearPole)
        return 0;
    // A copy, ascending and without duplicates. The watch still runs during the division below,
    // but what it adds to the set no longer reaches this list.
    const std::vector<int32_t> viFace(zModified.begin(), zModified.end());
    if (o.bPostProcess) {
        // Division comes first, so the passes after it skip listed faces it has removed, and faces
        // it creates under new ids are not visited.
        if (const int iRc = st_DivideSelfIntFaceModifiedInBody(pzBody, viFace))
            return st_StepFail(s_acName, 31, iRc, "st_DivideSelfIntFaceModifiedInBody");
        // The passes below must not add to the list they walk.
        zWatch.Clear();
        // The three passes walk the same list one after the other. The first that fails ends the
        // body, skipping the remaining passes and the fitting as well.
        if (const int iRc = st_FacePass(pzBody, viFace, st_RemoveBridge, 32, "ax_RemoveBridgeInFace"))
            return iRc;
        if (const int iRc = st_FacePass(pzBody, viFace, st_DeleteShortCrvInFaceBySwitch, 33,
                                        "st_DeleteShortCrvInFaceBySwitch"))
            return iRc;
        if (const int iRc = st_FacePass(pzBody, viFace, st_RemoveOneSliverFaceOfFace, 34, "st_RemoveOneSliverFaceOfFace"))
            return iRc;
    }
    // Runs after the clean-up when both flags are set, on the same id list; listed faces deleted
    // in between are passed over.
    if (o.bNarrowNearPole) {
        // Needed for options with clean-up off, where the watch is still active at this point;
        // after a clean-up it has been cleared already.
        zWatch.Clear();
        if (const int iRc = st_FacePass(pzBody, viFace, st_FitGapMarkedFace, 35, "st_FitGapMarkedFace"))
            return iRc;
    }
    return 0;
}

// Unpacks the options address that the model walk carries as a 64-bit integer, and runs the body
// function with it.
int st_OptionSetOfBody(AX_ELEMENT* pzBody, int64_t lData)
{
    const AxGapRecoveryOptions* pz = reinterpret_cast<const AxGapRecoveryOptions*>(static_cast<intptr_t>(lData));
    return ax_HealByExtentionWithRepairLevelInBody(pzBody, pz);
}

// The initializer follows the field order of the struct, where trim stands before narrow, the
// reverse of the parameters. Both are integers, so a swap would compile unnoticed. Any nonzero
// bTrim is stored as 1.
AxGapRecoveryOptions st_Options(int iKind, int iLevel, int iReplacement, int bPostProcess, int bNarrowNearPole,
                                int bTrim)
{
    return AxGapRecoveryOptions{iKind, iLevel, iReplacement, bPostProcess, bTrim != 0 ? 1 : 0, bNarrowNearPole};
}

}  // namespace

// Refuses a null body or null options with code 1 before anything is touched.
int ax_HealByExtentionWithRepairLevelInBody(AX_ELEMENT* pzBody, const AxGapRecoveryOptions* pzOptions)
{
    if (pzBody == nullptr || pzOptions == nullptr)
        return ax_Fail(s_acName, 1, "NULL Input");
    // Exceptions from the healing stop at this wrapper and come back as code 99.
    return KxuLogReturn(s_acName, 99, __FILE__, __LINE__, [&]() -> int {
        // The edges are found again by id in the current body.
        StBodyCurrent zCurrent(pzBody);
        // Failing to make the body current gives the same code and text as a null argument, so
        // code 1 alone does not tell the two apart.
        if (!zCurrent.Ok())
            return ax_Fail(s_acName, 1, "NULL Input");
        return st_HealBody(pzBody, *pzOptions);
    });
}

// Builds the options on the stack for one call. A null body is not tested here, but the called
// function refuses it with code 1.
int st_HealByExtentionOptionSetInBody(AX_ELEMENT* pzBody, int iKind, int iLevel, int iReplacement, int bPostProcess,
                                      int bNarrowNearPole, int bTrim)
{
    const AxGapRecoveryOptions z = st_Options(iKind, iLevel, iReplacement, bPostProcess, bNarrowNearPole, bTrim);
    return ax_HealByExtentionWithRepairLevelInBody(pzBody, &z);
}

int st_HealByExtentionOptionSetAll(int iKind, int iLevel, int iReplacement, int bPostProcess, int bNarrowNearPole,
                                   int bTrim)
{
    const AxGapRecoveryOptions z = st_Options(iKind, iLevel, iReplacement, bPostProcess, bNarrowNearPole, bTrim);
    // Only the address of z travels with the walk, so z must stay alive until the last body is
    // done; it would dangle if the walk were ever deferred past this return.
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_OptionSetOfBody, AX_WALK_GO_ON,
                                                static_cast<int64_t>(reinterpret_cast<intptr_t>(&z)));
}
