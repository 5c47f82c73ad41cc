/*
 * Strips a body of what does not belong to a closed shell, in passes that build on each other:
 * open shells with their faces, volumes left without shells, faces in no shell, then isolated
 * edges and vertices. Each pass can leave loose elements for the next, so their order matters.
 * ax_RemoveNonSolidElementInBody runs them and stops at the first failure. The model form applies
 * it to the loaded bodies and settles whether empty bodies go during the walk or after it.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveNonSolidElementAll2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_RemoveEmptyInsAndAsm.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckAndRemoveEmptyBodyAll.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/conversion/ax_CollectIsolateVertex.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include <algorithm>
#include <vector>

namespace {

// A shell with any other flag value is handled as open.
const int ST_SHELL_CLOSED = 1;

}  // namespace

// Deletes an open shell together with the faces that have a use in it. A closed shell is left
// untouched.
int st_RemoveFacesInOpenShell(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_RemoveFacesInOpenShell";
    int iFlag = 0;
    if (const int iRc = ax_GetShellOpenClose(pzShell, &iFlag))
        return st_StepFail(acName, 11, iRc, "ax_GetShellOpenClose");
    if (iFlag == ST_SHELL_CLOSED)
        return 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &n, &ppz);
    // The array is taken over before the code is tested, so it is not lost when the call fails.
    const std::vector<AX_ELEMENT*> vpzTFace = st_Take(n, ppz);
    if (iList != 0)
        return st_StepFail(acName, 12, iList, "ax_GetAllElement");
    // The faces are taken before any goes: deleting a face deletes its
    // uses, and a face may have both its uses in this shell.
    std::vector<AX_ELEMENT*> vpzFace;
    for (AX_ELEMENT* pzTFace : vpzTFace) {
        AX_ELEMENT* pzFace = nullptr;
        if (const int iRc = ax_GetTFaceFace(pzTFace, &pzFace)) {
            // Two records are left for one failure: the inner one names the call that failed, the
            // outer one this method's code 12. The deletion below reports in the same way.
            ax_ErrorPush("st_RemoveFace", 11, "ax_GetTFaceFace", __FILE__, __LINE__);
            return st_StepFail(acName, 12, iRc, "st_RemoveFace");
        }
        // Each face is kept once. Uses of F1, F1 and F2 give F1 and F2; without the search F1
        // would be deleted a second time through a dead pointer. A use without a face is passed
        // over.
        if (pzFace != nullptr && std::find(vpzFace.begin(), vpzFace.end(), pzFace) == vpzFace.end())
            vpzFace.push_back(pzFace);
    }
    for (AX_ELEMENT* pzFace : vpzFace)
        if (const int iRc = ax_delfac(0, pzFace)) {
            ax_ErrorPush("st_RemoveFace", 12, "ax_delfac", __FILE__, __LINE__);
            return st_StepFail(acName, 12, iRc, "st_RemoveFace");
        }
    // The shell goes last, once the faces that were read from its uses are deleted.
    if (const int iRc = ax_delshl(pzShell))
        return st_StepFail(acName, 13, iRc, "ax_delshl");
    return 0;
}

// A volume whose shells all went with the open-shell pass holds nothing
// solid either; left behind it would keep the body from counting as empty.
int st_RemoveShellessVolume(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_RemoveShellessVolume";
    int nShell = 0;
    // Only the count is needed. A volume that had no shell to begin with is deleted as well.
    if (const int iRc = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &nShell, nullptr))
        return st_StepFail(acName, 11, iRc, "ax_GetAllElement");
    if (nShell > 0)
        return 0;
    if (const int iRc = ax_delvlm(pzVolume))
        return st_StepFail(acName, 12, iRc, "ax_delvlm");
    return 0;
}

// Deletes a face that has no use in any shell. One use is enough to keep it, so asking for the
// first is sufficient.
int st_RemoveIndependentFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RemoveIndependentFace";
    AX_ELEMENT* pzTFace = nullptr;
    if (const int iRc = ax_GetFaceFirstTFace(pzFace, &pzTFace))
        return st_StepFail(acName, 11, iRc, "ax_GetFaceFirstTFace");
    if (pzTFace != nullptr)
        return 0;
    if (const int iRc = ax_delfac(0, pzFace))
        return st_StepFail(acName, 12, iRc, "ax_delfac");
    return 0;
}

// Runs the passes on one body. With bRemoveEmpty set the body itself may go at the end, and the
// caller must then not use pzBody again.
int ax_RemoveNonSolidElementInBody(_AX_BODY* pzBody, int bRemoveEmpty)
{
    static const char* const acName = "ax_RemoveNonSolidElementInBody";
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzBody);
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Comes first because the shell pass decides by the open or closed state of each shell.
    if (const int iRc = ax_CheckShellOpenCloseInBody(pz))
        return st_StepFail(acName, 1, iRc, "ax_CheckShellOpenCloseInBody");
    // The passes walk by table, since their visitors delete the element they are given.
    // AX_WALK_STOP ends a pass at its first failure, so later passes do not work on a half-treated
    // body.
    if (const int iRc = ax_DoForAllByTable(pz, AX_LIST_BODY_SHELL, st_RemoveFacesInOpenShell, AX_WALK_STOP))
        return st_StepFail(acName, 11, iRc, "st_RemoveFacesInOpenShell");
    // Has to follow the shell pass, which is what leaves volumes without shells.
    if (const int iRc = ax_DoForAllByTable(pz, AX_LIST_BODY_VOLUME, st_RemoveShellessVolume, AX_WALK_STOP))
        return st_StepFail(acName, 11, iRc, "st_RemoveShellessVolume");
    // Takes the faces that the shell pass could not reach because they belong to no shell.
    if (const int iRc = ax_DoForAllByTable(pz, AX_LIST_BODY_FACE, st_RemoveIndependentFace, AX_WALK_STOP))
        return st_StepFail(acName, 12, iRc, "st_RemoveIndependentFace");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    // Collected only now, so that edges which lost their last face in the passes above are in the
    // list.
    int iRc = ax_CollectIsolateEdgeInBody(pz, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzEdge = st_Take(n, ppz);
    if (iRc != 0)
        return st_StepFail(acName, 21, iRc, "ax_CollectIsolateEdgeInBody");
    // The deletion runs over the collected list and not over the body's own, which changes with
    // each edge that goes.
    for (AX_ELEMENT* pzEdge : vpzEdge)
        if (const int iDel = ax_dlegal(pzEdge))
            return st_StepFail(acName, 22, iDel, "ax_dlegal");
    // Both are reset, so that a failing collector cannot leave the count and address of the edge
    // array to be taken a second time.
    n = 0;
    ppz = nullptr;
    // Follows the deletion of the edges, so a vertex that only an isolated edge was using is found
    // too.
    iRc = ax_CollectIsolateVertexInBody(pz, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzVertex = st_Take(n, ppz);
    if (iRc != 0)
        return st_StepFail(acName, 31, iRc, "ax_CollectIsolateVertexInBody");
    // ax_delvtx takes the address of a handle; it gets the loop's copy, not the entry in the list.
    for (AX_ELEMENT* pzVertex : vpzVertex)
        if (const int iDel = ax_delvtx(&pzVertex))
            return st_StepFail(acName, 32, iDel, "ax_delvtx");
    if (bRemoveEmpty != 0) {
        // The removal clears the handle it is given, so it gets a copy. A body that still has
        // content stays, and the result is 0 in both cases.
        _AX_BODY* pzRemoved = pzBody;
        if (const int iDel = ax_CheckAndRemoveEmptyBody(&pzRemoved, 0))
            return st_StepFail(acName, 41, iDel, "ax_CheckAndRemoveEmptyBody");
    }
    return 0;
}

// Cleans the loaded bodies and removes the empty ones either one by one during the walk or
// together after it.
int ax_RemoveNonSolidElementAll2(int bRemoveEmptyAfterwards)
{
    static const char* const acName = "ax_RemoveNonSolidElementAll2";
    // The inverse of the parameter, so empty bodies are removed in one place only: 1 gives 0 here
    // and leaves them to ax_RemoveEmptyBody below, 0 gives 1 and each goes during its own visit.
    const int32_t aiData[1] = {bRemoveEmptyAfterwards != 0 ? 0 : 1};
    // A body may go during its own visit: the checking walk puts back as
    // current only a body the model still holds.
    const int iWalk = ax_DoForAllLoadedBodyInModelWithDataByTableCheck(
        ax_GetModel(),
        [](AX_ELEMENT* pzBody, int64_t lData) {
            // Should the data word give nothing back, the visit falls back to 1 and removes an
            // empty body itself.
            const int32_t* ai = st_UnpackStepData(lData);
            return ax_RemoveNonSolidElementInBody(reinterpret_cast<_AX_BODY*>(pzBody), ai != nullptr ? ai[0] : 1);
        },
        AX_WALK_GO_ON, st_PackStepData(aiData));
    // A failure reported by the walk ends the work here, so the removal of empty bodies below is
    // not reached.
    if (iWalk != 0)
        return st_StepFail(acName, 11, iWalk, "ax_DoForAllLoadedBodyInModelWithDataByTableCheck");
    // Goes further than the removal during a visit, which takes a body and its instances:
    // assemblies left without content go here as well.
    if (bRemoveEmptyAfterwards != 0)
        if (const int iRc = ax_RemoveEmptyBody())
            return st_StepFail(acName, 12, iRc, "ax_RemoveEmptyBody");
    return 0;
}

int ax_RemoveNonSolidElementAll()
{
    // The usual form: empty bodies go after the walk, along with the assemblies they leave empty.
    return ax_RemoveNonSolidElementAll2(1);
}
