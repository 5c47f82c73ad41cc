/*
 * Removes one volume from the model, from the outside in: what refers to it goes first, then its
 * shells, then its entries in the body, and the volume itself last. Each step works on the handle
 * that the earlier steps left alive, so the order must stay. A failed step ends the deletion at
 * once with its code and undoes nothing, while a few clean-up steps only warn. An exception inside
 * the guard comes back as 99.
 */
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_utility/base/KxuGuard.h"

namespace {
enum : int { AX_DELVLM_NULL = 1, AX_DELVLM_FAILED = 99 };
}

int ax_delvlm(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "ax_delvlm";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELVLM_FAILED), [&] {
        mox::KxmSmartPtr<mox::KxmBrepVolume> pz = vuq::st_BrepOf<mox::KxmBrepVolume>(pzVolume);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DELVLM_NULL, "NULL pointer");
        // The body is looked up now because the index table step needs it after the volume has
        // left the body's list.
        _AX_BODY* pzBody = nullptr;
        int iRc = ax_GetElementBody(pzVolume, &pzBody);
        // Only a positive code stops here. After a negative one pzBody may still be null, which
        // the index table step tests for.
        if (iRc > 0)
            return ax_Fail(acName, iRc, "ax_GetElementBody");
        if ((iRc = ax_ElmDependentAttr(pzVolume)) != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzVolume) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");
        // The shells are gathered into an array first, so the loop does not walk a list that the
        // deletions change.
        st_ElementArray zShell;
        if ((iRc = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, zShell.Count(), zShell.Out())) != 0)
            return ax_Fail(acName, iRc, "ax_GetVolAllShell");
        for (int i = 0; i < zShell.Size(); ++i) {
            if ((iRc = ax_delshl(zShell[i])) != 0)
                return ax_Fail(acName, iRc, "ax_delshl");
        }
        int fEmpty = 0;
        ax_RemoveFromList(pzVolume, AX_LIST_BODY_VOLUME, &fEmpty);
        if (pzBody != nullptr && ax_DeleteElementFromIndexTable(pzBody, pzVolume) > 0)
            ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
        pz.Release();
        // The caller's pointer was passed by value and is not cleared; after a result of 0 it must
        // not be used again.
        AX_ELEMENT* pzFree = pzVolume;
        if ((iRc = ax_FreeVolume(&pzFree)) != 0)
            return ax_Fail(acName, iRc, "ax_FreeVolume");
        return 0;
    });
}
