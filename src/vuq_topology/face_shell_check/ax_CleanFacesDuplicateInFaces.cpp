/*
 * Removes duplicates within one given set of faces of a single body, in three stages: each face is
 * tidied on its own, the set is compared with itself and cleaned, then bridges, degenerate edges
 * and slivers left in the survivors are removed. Since every stage can delete or divide faces, the
 * caller's pointers are used only at the start; later stages read the faces again from a temporary
 * group or look them up by id. Tidying tolerates failed steps, while failures in the later stages
 * end the call.
 */
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInFaces.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/KtpCleaningToleranceScope.h"
#include "vuq_topology/face_shell_check/KtpTempElementGroupAutoRemover.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateInFaces.h"
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateSteps.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <vector>

namespace {

const char* const NAME = "ax_CleanFacesDuplicateInFaces";

// Copies the group's present members into a vector; an empty group gives an empty vector. The
// array is freed before the result code is tested, so the raise does not leak it.
std::vector<AX_ELEMENT*> st_FacesOfGroup(AX_ELEMENT* pzGroup)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAttrAllElements(pzGroup, &n, &apz);
    std::vector<AX_ELEMENT*> v;
    if (iRc == 0 && apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    if (iRc != 0)
        AX_RAISE("ax_GetAttrAllElements");
    return v;
}

// Ids keep the order of the faces. Unlike a pointer, an id can still be looked up after its face
// has been deleted.
std::vector<int32_t> st_IdsOf(const std::vector<AX_ELEMENT*>& vFace)
{
    std::vector<int32_t> v;
    for (AX_ELEMENT* pzFace : vFace) {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0)
            AX_RAISE("ax_getidx");
        v.push_back(iId);
    }
    return v;
}

// A failed step of the local clean-up is reported and the next one runs,
// unless the user asked to stop: then true.
bool st_StepFailed(int iRc, const char* acStep)
{
    if (iRc == 0)
        return false;
    // The interrupt status is consulted only after a failure, so a stop request does not cut short
    // a step that succeeded.
    if (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED)
        return true;
    ax_Warn(NAME, iRc, acStep);
    return false;
}

// The local clean-up of one face; 33 when interrupted.
int st_TidyFace(AX_ELEMENT* pzFace)
{
    if (st_StepFailed(st_HealGapBetweenEdgeAndRemoveShortEdgeInFace(pzFace),
                      "st_HealGapBetweenEdgeAndRemoveShortEdgeInFace"))
        return 33;
    int nRemoved = 0;
    if (st_StepFailed(st_RemoveTempDegenEdgeAndSliverFace(pzFace, &nRemoved), "st_RemoveTempDegenEdgeAndSliverFace"))
        return 33;
    // Once something has been removed the face itself may be gone, so the remaining steps must not
    // touch pzFace.
    if (nRemoved != 0)
        return 0;
    if (st_StepFailed(st_RemoveIsolatedDegenEdgeInFace(pzFace), "st_RemoveIsolatedDegenEdgeInFace"))
        return 33;
    // A face without a surface is no tolerated step failure: it raises and ends the whole
    // cleaning.
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        AX_RAISE("ax_GetFaceTSur");
    if (st_StepFailed(st_AdjustSeamOfRevSrf(pzTSur), "st_AdjustSeamOfRevSrf"))
        return 33;
    int nDivided = 0;
    if (st_StepFailed(st_DivideClosedFace(pzFace, &nDivided), "st_DivideClosedFace"))
        return 33;
    return 0;
}

} // namespace

// Returns 0 on success, also for an empty set, 33 when a step failed after the user asked to stop,
// and 99 for other failures. Faces changed before a failure are not put back.
int ax_CleanFacesDuplicateInFaces(int nFace, AX_ELEMENT** apzFace, double dTol, const double adTolMesh[2],
                                  double dTolArea, int bSkipExactClean, int bCheckDirection,
                                  AX_ELEMENT* pzAttrToRemovePriority)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(nFace == 0 || apzFace != nullptr);
        AX_CHECK(adTolMesh != nullptr);
        if (nFace <= 0)
            return 0;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        // The group follows the faces through divisions and cleaning: its
        // members are always the given faces' present descendants.
        KtpTempElementGroupAutoRemover zRemover;
        AX_ELEMENT* pzGroup = nullptr;
        if (ax_CreateTempElementGroup(nFace, apzFace, &pzGroup) != 0 || pzGroup == nullptr)
            AX_RAISE("ax_CreateTempElementGroup");
        zRemover.Insert(pzGroup);
        // Taken before tidying starts. If tidying id 5 creates face 9, the loop below does not
        // visit 9, but the group read afterwards contains it.
        const std::vector<int32_t> vId = st_IdsOf(std::vector<AX_ELEMENT*>(apzFace, apzFace + nFace));

        KtpCleaningToleranceScope zTolerance;
        for (int32_t iId : vId) {
            // Tidying an earlier face may have deleted this one; a missing id is skipped.
            AX_ELEMENT* pzFace = st_FindFace(iId);
            if (pzFace != nullptr && st_TidyFace(pzFace) != 0)
                return 33;
        }
        // The tolerance scope covers the tidying alone and ends before meshing and comparison,
        // which work with the tolerances passed in.
        zTolerance.Restore();

        // Read only now, so that pieces made by tidying are meshed and compared and deleted faces
        // are left out.
        std::vector<AX_ELEMENT*> vFace = st_FacesOfGroup(pzGroup);
        for (AX_ELEMENT* pzFace : vFace)
            if (ax_PrepareMeshForFace(adTolMesh, pzFace, nullptr) != 0)
                AX_RAISE("ax_PrepareMeshForFace");
        // The second face list is empty (0, nullptr): the faces are compared among themselves.
        if (st_CleanFacesDuplicateInFaces(static_cast<int>(vFace.size()), vFace.data(), 0, nullptr, 1, dTol,
                                          adTolMesh, dTolArea, false, bCheckDirection != 0, bSkipExactClean != 0, 1,
                                          pzAttrToRemovePriority, KtpFacesDuplicateCleaner::REMOVE_DUPLICATE_FACE,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0) {
            if (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED)
                return 33;
            AX_RAISE("st_CleanFacesDuplicateInFaces");
        }

        // The cleaning may have deleted or cut faces, which makes the earlier vector stale.
        vFace = st_FacesOfGroup(pzGroup);
        if (!vFace.empty() &&
            KtpFacesDuplicateCleaner::RemoveBridgeInFaces(static_cast<int>(vFace.size()), vFace.data()) != 0)
            AX_RAISE("KtpFacesDuplicateCleaner::RemoveBridgeInFaces");

        // Ids are collected first because removing a sliver can delete faces while the loop runs.
        // Here a failure is not merely warned about as in st_TidyFace but ends the call.
        for (int32_t iId : st_IdsOf(st_FacesOfGroup(pzGroup))) {
            AX_ELEMENT* pzFace = st_FindFace(iId);
            if (pzFace != nullptr && st_RemoveTempDegenEdgeAndSliverFace(pzFace, nullptr) != 0) {
                ax_ErrorPushHere(NAME, 99, "st_RemoveTempDegenEdgeAndSliverFace");
                AX_RAISE("st_RemoveTempDegenEdgeAndSliverFace");
            }
        }
        return 0;
    });
}
