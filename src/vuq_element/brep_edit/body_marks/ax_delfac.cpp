/*
 * Deletes a face by undoing its links one kind at a time: shell uses, loops, dependent attributes,
 * trimmed surface, body list and index table, with the face record freed last. Children are walked
 * over a copied list, because deleting them changes the list they came from. The trimmed surface
 * is deleted only if this was its last face and the caller did not ask to keep it. Edges and
 * vertices are not deleted here, even when no face uses them any more. Steps completed before a
 * failure stay done.
 */
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"

#include "vuq_element/brep_edit/create_delete/ax_CreateRemovedInfo.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_FaceInfoForModificationLog.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdio>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Null input is 1 here but 2 in ax_deledg, so the codes of the two functions cannot be tested
// alike.
enum : int { AX_DELFAC_NULL = 1, AX_DELFAC_FAILED = 99 };
const int AX_WRITE_REMOVED_FACE = 1;
const int AX_DEBUG_LEVEL_ELEMENT_MESSAGES = 5;

// Copies the children of one list so the caller can delete them while looping. On an error the
// vector is empty and the code is in *piRc: the caller's loop then does not run, and the test
// after the loop has to pick the code up.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType, int* piRc)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    *piRc = ax_GetAllElement(pzParent, iListType, &n, &apz);
    std::vector<AX_ELEMENT*> v;
    if (*piRc == 0)
        v.assign(apz, apz + n);
    // ax_free takes the address of a void pointer, hence the copy. It is called on the error path
    // too, where apz may still be null.
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace

int ax_delfac(int bKeepTSur, AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_delfac";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELFAC_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepFace> pz = vuq::st_BrepOf<mox::KxmBrepFace>(pzFace);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DELFAC_NULL, "NULL pointer");
        int32_t iId = 0;
        ax_getidx(pzFace, &iId);
        _AX_BODY* pzBody = nullptr;
        int iRc = ax_GetElementBody(pzFace, &pzBody);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetElementBody");
        AX_ELEMENT* pzRemoved = nullptr;
        if (ax_GetSwitchWriteRemovedAttr() >= AX_WRITE_REMOVED_FACE &&
            (iRc = ax_CreateRemovedInfo(pzFace, &pzRemoved)) != 0)
            return ax_Fail(acName, iRc, "ax_CreateRemovedInfo");
        // Same rule as in ax_deledg: once the removal record may exist, errors leave through here
        // so it is deleted again.
        auto fail = [&](int iCode, const char* acText) {
            if (pzRemoved != nullptr)
                ax_delatr(&pzRemoved);
            return ax_Fail(acName, iCode, acText);
        };
        // Must run while the face still has its loops and surface. A flag that cannot be read
        // counts as off, and a failure to store the information only warns.
        int32_t bLog = 0;
        if (ax_GetFlagWriteModificationLog(ax_GetModel(), &bLog) == 0 && bLog &&
            ax_StoreInfoOfDeletedFaceForModificationLog(pzFace) > 0)
            ax_Warn(acName, 0, "ax_StoreInfoOfDeletedFaceForModificationLog");

        // The range expression is evaluated once, before the first pass, so st_List sets iRc first
        // and each ax_deltfc result then overwrites it with 0 or leaves the function.
        for (AX_ELEMENT* pzTFace : st_List(pzFace, AX_LIST_FACE_TFACE, &iRc)) {
            if ((iRc = ax_deltfc(pzTFace)) != 0)
                return fail(iRc, "ax_deltfc");
        }
        // Non-zero only when st_List itself failed; a face without shell uses passes with 0.
        if (iRc != 0)
            return fail(iRc, "ax_GetAllElement");
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, &iRc)) {
            int fEmpty = 0;
            if ((iRc = ax_RemoveFromList(pzLoop, AX_LIST_FACE_LOOP, &fEmpty)) != 0)
                return fail(iRc, "ax_RemoveFromList");
            // The 1 makes ax_dellop keep the face. With 0 the last loop would take its face along,
            // while this function is still working on it.
            if ((iRc = ax_dellop(1, pzLoop)) != 0)
                return fail(iRc, "ax_dellop");
        }
        if (iRc != 0)
            return fail(iRc, "ax_GetAllElement");
        if ((iRc = ax_ElmDependentAttr(pzFace)) != 0)
            return fail(iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzFace) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");

        if (KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz->GetTSurface()) {
            AX_ELEMENT* pzTSurHandle = vuq::st_HandleOf(pzTSur);
            int fEmpty = 0;
            // The face has to leave the surface's list first, since ax_deltsr does nothing while a
            // face is listed. With two faces on one surface, deleting the first gives fEmpty 0 and
            // the surface stays; deleting the second gives 1 and it goes, unless bKeepTSur is set.
            if ((iRc = ax_RemoveFromList(pzFace, AX_LIST_TSUR_FACE, &fEmpty)) != 0)
                return fail(iRc, "ax_RemoveFromList");
            pzTSur.Release();
            if (fEmpty && !bKeepTSur && (iRc = ax_deltsr(pzTSurHandle)) != 0)
                return fail(iRc, "ax_deltsr");
        }
        int fEmpty = 0;
        if ((iRc = ax_RemoveFromList(pzFace, AX_LIST_BODY_FACE, &fEmpty)) != 0)
            return fail(iRc, "ax_RemoveFromList");
        if (ax_DeleteElementFromIndexTable(pzBody, pzFace) > 0)
            ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
        pz.Release();
        // The face is passed by value, so only this copy reaches ax_FreeFace; the caller's own
        // pointer is not reset and must not be used after a return of 0.
        AX_ELEMENT* pzFree = pzFace;
        if ((iRc = ax_FreeFace(&pzFree)) != 0)
            return fail(iRc, "ax_FreeFace");
        if (ax_GetDebugLevel() > AX_DEBUG_LEVEL_ELEMENT_MESSAGES) {
            char acText[64];
            std::snprintf(acText, sizeof(acText), "Face %4d Deleted", iId);
            ax_ShowMessageString(AX_MESSAGE_INFO, AX_DEBUG_LEVEL_ELEMENT_MESSAGES + 1, acText);
        }
        return 0;
    });
}
