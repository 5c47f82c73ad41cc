/*
 * Deletes a trimmed surface and the surface under it once its face list is empty. ax_delfac calls
 * this after unlinking the last face, and it can also be called later for a surface that was kept.
 * The element leaves the body's list and index table before its surface is deleted and its own
 * record is freed.
 */
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {
enum : int { AX_DELTSR_NULL = 1, AX_DELTSR_FAILED = 99 };
}

int ax_deltsr(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_deltsr";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELTSR_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepTSurface> pz = vuq::st_BrepOf<mox::KxmBrepTSurface>(pzTSur);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DELTSR_NULL, "NULL pointer");
        _AX_BODY* pzBody = nullptr;
        int iRc = ax_GetElementBody(pzTSur, &pzBody);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetElementBody");
        // Returns before anything is changed. Because the result is also 0 after a deletion, a
        // caller cannot tell from the code whether the handle is still live.
        if (!pz->GetFaceList().IsEmpty())
            return 0;
        if ((iRc = ax_ElmDependentAttr(pzTSur)) != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        // Failing here or at the index table only warns; the other steps stop the deletion with
        // their code.
        if (ax_CleanElementReferences(pzTSur) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");
        int fEmpty = 0;
        if ((iRc = ax_RemoveFromList(pzTSur, AX_LIST_BODY_TSUR, &fEmpty)) != 0)
            return ax_Fail(acName, iRc, "ax_RemoveFromList");
        if (ax_DeleteElementFromIndexTable(pzBody, pzTSur) > 0)
            ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
        if (KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pz->GetSurface()) {
            pzSurface->SetSurfaceForVuqInternalUse(nullptr);
            pzSurface->DeleteElement();
        }
        // The reference is dropped before ax_FreeTSur frees the element behind it.
        pz.Release();
        AX_ELEMENT* pzFree = pzTSur;
        if ((iRc = ax_FreeTSur(&pzFree)) != 0)
            return ax_Fail(acName, iRc, "ax_FreeTSur");
        return 0;
    });
}
