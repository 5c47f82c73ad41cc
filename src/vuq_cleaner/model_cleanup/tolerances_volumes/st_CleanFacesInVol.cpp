/*
 * Repairs the faces of one volume in several ways: degenerate trimmed surfaces, degenerate faces,
 * illegal faces and gap edges. Each volume function walks the shells through st_ForShells, the
 * shell functions walk their face uses through st_ForFacesOfShell, and st_VisitTFace turns a face
 * use into its face and hands it to the operation. Operation data travels as an int64_t that holds
 * either a small number or the address of a caller's local. Two repairs listen to element changes
 * while they walk: one to learn which faces to adjust afterwards, the other to learn when to stop.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_CleanFacesInVol.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedSurfaceAll2.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/illegal_face/ax_RemoveInnerSeamInFace.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_topology/seam_pole/ax_CleanTouchingLoop.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/zb/er_stack.h"

#include <set>

namespace {

// Passes of the vertex cleaning before it counts as unstable.
const int ST_MAX_STABLE_PASS = 100;
// The geometry adjustment only repairs; no short edges are removed.
const int ST_ADJUST_REPAIR_ONLY = 0;
// The adjustment's tolerance: the model's.
const double ST_MODEL_TOL = -1.0;

// One signature for all face operations, so that st_VisitTFace can call any of them; those that
// need no data leave lData unread.
typedef int (*ST_FACE_OP)(AX_ELEMENT* pzFace, int64_t lData);

// The walk hands its visitor a single int64_t, so the operation and its own data are packed here
// and the address of the pack is passed.
struct StFaceWalk {
    ST_FACE_OP pfOp;
    int64_t lData;
};

// lWalk is the address of the StFaceWalk in the frame of st_ForFacesOfShell, which lives until the
// walk has returned. When the face can't be read the operation is not called.
int st_VisitTFace(AX_ELEMENT* pzTFace, int64_t lWalk)
{
    const StFaceWalk* pz = reinterpret_cast<const StFaceWalk*>(lWalk);
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetTFaceFace(pzTFace, &pzFace))
        return st_StepFail("st_VisitTFace", 11, iRc, "ax_GetTFaceFace");
    return pz->pfOp(pzFace, pz->lData);
}

// The operation for the face of every face use of the shell.
int st_ForFacesOfShell(AX_ELEMENT* pzShell, ST_FACE_OP pfOp, int64_t lData)
{
    const StFaceWalk zWalk{pfOp, lData};
    return ax_DoForAllWithDataByTableCheck(pzShell, AX_LIST_SHELL_TFACE, st_VisitTFace, AX_WALK_GO_ON,
                                           reinterpret_cast<int64_t>(&zWalk));
}

// Unlike the face walk, pfShell gets lData itself, with no pack around it.
int st_ForShells(AX_ELEMENT* pzVolume, AX_LIST_VISITOR_WITH_DATA pfShell, int64_t lData)
{
    return ax_DoForAllWithDataByTableCheck(pzVolume, AX_LIST_VOLUME_SHELL, pfShell, AX_WALK_GO_ON, lData);
}

int st_NumberTFaces(AX_ELEMENT* pzShell)
{
    // Counting restarts at 1 on each call, so the numbers tell face uses apart within one shell
    // but not across shells.
    int32_t iCounter = 1;
    return ax_SetSequentialIdToTFaceInShell(pzShell, &iCounter);
}

// A changed face adds its id to the set.
int st_FaceModifyCallBack(AX_ELEMENT* pzFace, void* pUser)
{
    int32_t iId = -1;
    // A face whose id can't be read is left out of the set, and the change goes on undisturbed.
    if (ax_getidx(pzFace, &iId) == 0)
        static_cast<std::set<int32_t>*>(pUser)->insert(iId);
    return 0;
}

int st_RemoveDegenSurfaceOfFace(AX_ELEMENT* pzFace, int64_t)
{
    AX_ELEMENT* pzTSur = nullptr;
    // The face is just the way to its trimmed surface. Surfaces changed by the removal reach
    // st_AddFaceOfChangedSurface through the callback that st_RemoveDegeneratedSurfaceInVol has
    // set.
    if (const int iRc = ax_GetFaceTSur(pzFace, &pzTSur))
        return st_StepFail("st_RemoveDegenSurfaceOfFace", 11, iRc, "ax_GetFaceTSur");
    if (const int iRc = ax_RemoveDegeneratedSurface(pzTSur))
        return st_StepFail("st_RemoveDegenSurfaceOfFace", 12, iRc, "ax_RemoveDegeneratedSurface");
    return 0;
}

int st_RemoveDegenSurfaceInShell(AX_ELEMENT* pzShell, int64_t)
{
    st_NumberTFaces(pzShell);
    return st_ForFacesOfShell(pzShell, st_RemoveDegenSurfaceOfFace, 0);
}

int st_RemoveDegenFace(AX_ELEMENT* pzFace, int64_t)
{
    // Filled by the call but not needed: removed or kept, the result is 0 and the walk takes the
    // next face.
    int bRemoved = 0;
    if (const int iRc = ax_RemoveDegeneratedFace(pzFace, &bRemoved))
        return st_StepFail("st_RemoveDegenFace", 11, iRc, "ax_RemoveDegeneratedFace");
    return 0;
}

int st_RemoveDegenFaceInShell(AX_ELEMENT* pzShell, int64_t)
{
    st_NumberTFaces(pzShell);
    return st_ForFacesOfShell(pzShell, st_RemoveDegenFace, 0);
}

int st_CleanFaceAtVertex(AX_ELEMENT* pzFace, int64_t lTol)
{
    static const char* const acName = "st_CleanFaceAtVertex";
    // lTol carries the address of the tolerance, not its value; the double must outlive the walk,
    // as dHalf does in st_CleanIllegalFaceInShellUntilStableResult.
    const double dTol = *reinterpret_cast<const double*>(lTol);
    if (const int iRc = ax_UnmarkFaceWithoutSelfIntersection(pzFace))
        return st_StepFail(acName, 11, iRc, "ax_UnmarkFaceWithoutSelfIntersection");
    // The callee takes the address of a face pointer. It gets a local copy, so whatever it writes
    // there ends with this call.
    AX_ELEMENT* pzWork = pzFace;
    if (const int iRc = ax_CleanIllegalFaceAtVertex2(dTol, &pzWork, nullptr, nullptr))
        return st_StepFail(acName, 12, iRc, "ax_CleanIllegalFaceAtVertex2");
    return 0;
}

int st_CleanTouchingLoops(AX_ELEMENT* pzFace, int64_t)
{
    if (const int iRc = ax_CleanAllTouchingLoopsInFace(pzFace))
        return st_StepFail("st_CleanTouchingLoops", 11, iRc, "ax_CleanAllTouchingLoopsInFace");
    return 0;
}

int st_RemoveBridge(AX_ELEMENT* pzFace, int64_t)
{
    AX_ELEMENT* pzWork = pzFace;
    int bRemoved = 0;
    if (const int iRc = ax_RemoveBridgeInFace(&pzWork, AX_BRIDGE_ANY, &bRemoved, nullptr, nullptr))
        return st_StepFail("st_RemoveBridge", 11, iRc, "ax_RemoveBridgeInFace");
    return 0;
}

// The level chooses the steps. Level 0 runs the vertex cleaning and the bridge removal; level 1
// runs vertex cleaning, touching loops, vertex cleaning again, bridges; level 2 or more leaves out
// the second vertex cleaning. The code returned is that of the bridge walk.
int st_CleanIllegalFaceInShell(AX_ELEMENT* pzShell, int64_t lTouchingLoopLevel)
{
    const int iLevel = static_cast<int>(lTouchingLoopLevel);
    st_NumberTFaces(pzShell);
    st_CleanIllegalFaceInShellUntilStableResult(pzShell);
    if (iLevel > 0)
        st_ForFacesOfShell(pzShell, st_CleanTouchingLoops, 0);
    if (iLevel == 1) {
        st_NumberTFaces(pzShell);
        st_CleanIllegalFaceInShellUntilStableResult(pzShell);
    }
    return st_ForFacesOfShell(pzShell, st_RemoveBridge, 0);
}

// Everything one unstitching call needs besides the face, filled once per volume and shared by its
// shells and faces.
struct StUnstitch {
    double adTol[3];
    double dMax;
    int iGapMode;
};

int st_UnstitchFace(AX_ELEMENT* pzFace, int64_t lData)
{
    const StUnstitch* pz = reinterpret_cast<const StUnstitch*>(lData);
    if (const int iRc = ax_UnstitchGapEdgeInFace2(pz->adTol, pz->dMax, pz->iGapMode, pzFace))
        return st_StepFail("st_UnstitchFace", 11, iRc, "ax_UnstitchGapEdgeInFace2");
    return 0;
}

int st_UnstitchShell(AX_ELEMENT* pzShell, int64_t lData)
{
    return st_ForFacesOfShell(pzShell, st_UnstitchFace, lData);
}

}  // namespace

// Follows surface, trimmed surface, first face, id, and stops at the first link that fails or is
// null. Such a surface is not recorded and the result is still 0. Since pUser is a set, a face
// whose surface changes repeatedly is stored once.
int st_AddFaceOfChangedSurface(AX_ELEMENT* pzSurface, void* pUser)
{
    static const char* const acName = "st_SurfaceModifyCallBack";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        int32_t iId = -1;
        if (ax_GetSurfTSur(pzSurface, &pzTSur) == 0 && pzTSur != nullptr && ax_GetTSurFirstFace(pzTSur, &pzFace) == 0 &&
            pzFace != nullptr && ax_getidx(pzFace, &iId) == 0)
            static_cast<std::set<int32_t>*>(pUser)->insert(iId);
        return 0;
    });
}

// Works in two phases: the walk removes surfaces while the callback gathers the ids of the faces
// concerned, then each of those faces is found again by id and its edges are adjusted. Ids are
// kept, not pointers, because a face may be gone by the second phase.
int st_RemoveDegeneratedSurfaceInVol(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_RemoveDegeneratedSurfaceInVol";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzVolume == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        std::set<int32_t> zFaceId;
        {
            vuq::KacElementModifyCallBack zCallBack;
            zCallBack.Set(AX_MODIFY_KIND_SURFACE, st_AddFaceOfChangedSurface, &zFaceId);
            if (const int iRc = st_ForShells(pzVolume, st_RemoveDegenSurfaceInShell, 0))
                return st_StepFail(acName, 11, iRc, "ax_DoForAllWithDataByTableCheck");
            // Listening ends before the adjustment starts. A surface changed by the adjustment
            // would otherwise add ids to the very set that the loop below runs over.
            zCallBack.Clear();
        }
        AX_ELEMENT* pzBody = nullptr;
        if (const int iRc = ax_GetVolBody(pzVolume, &pzBody))
            return st_StepFail(acName, 22, iRc, "ax_GetVolBody");
        double adTol[3];
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(acName, 22, iRc, "ax_GetTol");
        for (const int32_t iId : zFaceId) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(static_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 ||
                pzFace == nullptr) {
                // A face that no longer exists is expected here, so the error left by the search
                // is cleared and the next id taken.
                erClear();
                continue;
            }
            int nEdge = 0;
            KutAxBlock<AX_ELEMENT*> zEdge;
            // Failing to collect the edges ends the whole function with 23, while a failed
            // adjustment below is just a warning and the next face follows.
            if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()))
                return st_StepFail(acName, 23, iRc, "ax_CollectAllEdgeInFace");
            if (nEdge > 0 && ax_AdjustGeometryAroundEdges2(adTol, ST_MODEL_TOL, nullptr, nEdge, zEdge.Get(),
                                                           ST_ADJUST_REPAIR_ONLY, nullptr, nullptr) != 0)
                ax_Warn(acName, 0, "ax_AdjustGeometryAroundEdges2");
        }
        return 0;
    });
}

int st_RemoveDegeneratedFaceInVol(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_RemoveDegeneratedFaceInVol";
    if (pzVolume == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (const int iRc = st_ForShells(pzVolume, st_RemoveDegenFaceInShell, 0))
        return st_StepFail(acName, 11, iRc, "ax_DoForAllWithDataByTableCheck");
    return 0;
}

int st_CleanSelfIntFaceInVol(AX_ELEMENT* pzVolume, int iTouchingLoopLevel)
{
    static const char* const acName = "st_CleanSelfIntFaceInVol";
    if (pzVolume == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The level goes through the walk as the int64_t value itself, and st_CleanIllegalFaceInShell
    // casts it back to int.
    if (const int iRc = st_ForShells(pzVolume, st_CleanIllegalFaceInShell, iTouchingLoopLevel))
        return st_StepFail(acName, 11, iRc, "st_CleanIllegalFaceInShell");
    return 0;
}

// Repeats the vertex cleaning until a pass reports no changed face. If passes 1 and 2 change faces
// and pass 3 doesn't, it returns after pass 3, so even an already stable shell costs one full
// pass. Only whether the set is empty matters; the ids in it are not used.
int st_CleanIllegalFaceInShellUntilStableResult(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_CleanIllegalFaceInShellUntilStableResult";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzShell == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double dPoint = 0.0;
        if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 0, &dPoint))
            return st_StepFail(acName, static_cast<int>(AX_RC_INTERNAL), iRc, "ax_GetModelTolerance");
        const double dHalf = dPoint / 2.0;
        for (int i = 0; i < ST_MAX_STABLE_PASS; ++i) {
            // The set must be new for each pass: ids left from an earlier one would keep it from
            // being empty and drive the loop to its limit.
            std::set<int32_t> zChanged;
            // Declared after the set it writes to, so it is destroyed first on each way out of the
            // pass.
            vuq::KacElementModifyCallBack zCallBack;
            zCallBack.Set(AX_MODIFY_KIND_FACE, st_FaceModifyCallBack, &zChanged);
            // A walk that reports a failure ends the loop at once; no further pass is tried.
            if (const int iRc = st_ForFacesOfShell(pzShell, st_CleanFaceAtVertex, reinterpret_cast<int64_t>(&dHalf)))
                return st_StepFail(acName, static_cast<int>(AX_RC_INTERNAL), iRc, "ax_DoForAllWithDataByTableCheck");
            zCallBack.Clear();
            if (zChanged.empty())
                return 0;
        }
        ax_Warn(acName, 1, "reached max loop");
        return 0;
    });
}

int st_CleanVolumeByUnstitch(AX_ELEMENT* pzVolume, int iGapMode)
{
    static const char* const acName = "st_CleanVolumeByUnstitch";
    if (pzVolume == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Stays in this frame while its address passes through both walks to st_UnstitchFace, so the
    // tolerances are read once and not for each face.
    StUnstitch z{};
    if (ax_GetTol(z.adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), 8, &z.dMax) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    z.iGapMode = iGapMode;
    if (const int iRc = st_ForShells(pzVolume, st_UnstitchShell, reinterpret_cast<int64_t>(&z)))
        return st_StepFail(acName, 12, iRc, "ax_DoForAllWithDataByTableCheck");
    return 0;
}
