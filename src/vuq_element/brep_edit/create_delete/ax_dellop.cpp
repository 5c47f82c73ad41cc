/*
 * Takes a loop apart from the inside out: its dependent attributes and references go first, then
 * its uv-curves, then its places in the face and body lists, and last the loop itself. It works in
 * a cycle with ax_deluvc, which calls ax_dellop for a loop it has emptied, while ax_dellop calls
 * ax_deluvc for each uv-curve. A failing step ends the deletion without undoing the steps before
 * it.
 */
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmSmartPtr;

namespace {

// A failing step's code is passed up unchanged, so 1 or 99 can also come from a uv-curve's
// deletion.
enum : int { AX_DELLOP_NULL = 1, AX_DELLOP_FAILED = 99 };

// Each uv-curve of the loop out of it and deleted; the loop keeps existing.
int st_DeleteRelatedUVCrv(AX_ELEMENT* pzLoop)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    int iRc = ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &n, &apz);
    // The copy lets the array be freed before either exit, and the list can then shrink during the
    // deletions. After a failed read the range is empty.
    const std::vector<AX_ELEMENT*> v(apz, apz + (iRc == 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail("st_DeleteRelatedUVCrv", iRc, "ax_GetAllElement");
    for (AX_ELEMENT* pzUvc : v) {
        int fEmpty = 0;
        if ((iRc = ax_RemoveFromList(pzUvc, AX_LIST_LOOP_UVC, &fEmpty)) != 0)
            return ax_Fail("st_DeleteRelatedUVCrv", iRc, "ax_RemoveFromList");
        // The 1 keeps the loop, so ax_deluvc does not call ax_dellop back on the loop being
        // deleted here.
        if ((iRc = ax_deluvc(1, pzUvc)) != 0)
            return ax_Fail("st_DeleteRelatedUVCrv", iRc, "ax_deluvc");
    }
    return 0;
}

} // namespace

int ax_dellop(int bKeepFace, AX_ELEMENT* pzLoop)
{
    static const char* const acName = "ax_dellop";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELLOP_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepLoop> pz = vuq::st_BrepOf<mox::KxmBrepLoop>(pzLoop);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DELLOP_NULL, "NULL pointer");
        // May stay null without an error; the index table step is then skipped.
        _AX_BODY* pzBody = nullptr;
        int iRc = ax_GetElementBody(pzLoop, &pzBody);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetElementBody");
        if ((iRc = ax_ElmDependentAttr(pzLoop)) != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzLoop) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");
        if ((iRc = st_DeleteRelatedUVCrv(pzLoop)) != 0)
            return ax_Fail(acName, iRc, "st_DeleteRelatedUVCrv");
        if (KxmSmartPtr<mox::KxmBrepFace> pzFace = pz->GetFace()) {
            // ax_delfac needs the handle, while the reference to the face is given up before the
            // face may be deleted.
            AX_ELEMENT* pzFaceHandle = vuq::st_HandleOf(pzFace);
            pzFace.Release();
            int fEmpty = 0;
            if ((iRc = ax_RemoveFromList(pzLoop, AX_LIST_FACE_LOOP, &fEmpty)) != 0)
                return ax_Fail(acName, iRc, "ax_RemoveFromList");
            // With two loops on a face, deleting the first leaves fEmpty 0 and the face stays;
            // deleting the second sets it, and the face goes unless bKeepFace is set.
            if (fEmpty && !bKeepFace && (iRc = ax_delfac(0, pzFaceHandle)) != 0)
                return ax_Fail(acName, iRc, "ax_delfac");
        }
        int fEmpty = 0;
        if ((iRc = ax_RemoveFromList(pzLoop, AX_LIST_BODY_LOOP, &fEmpty)) != 0)
            return ax_Fail(acName, iRc, "ax_RemoveFromList");
        if (pzBody != nullptr && ax_DeleteElementFromIndexTable(pzBody, pzLoop) > 0)
            ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
        // Our own reference must be gone before the loop is freed; from here on only the handle is
        // used.
        pz.Release();
        AX_ELEMENT* pzFree = pzLoop;
        if ((iRc = ax_FreeLoop(&pzFree)) != 0)
            return ax_Fail(acName, iRc, "ax_FreeLoop");
        return 0;
    });
}
