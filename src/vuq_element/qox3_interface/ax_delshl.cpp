/*
 * Deletes a shell in a fixed order: what depends on it, then its links in the volume, the body and
 * the index table, and the record last. A failing look-up, attribute step, face use or final free
 * ends the call with a code, while a failing clean-up of references or of the index entry is only
 * logged and the deletion goes on.
 */
#include "vuq_element/qox3_interface/ax_delshl.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepShell.h"
#include "mox_utility/base/KxuGuard.h"

namespace {
enum : int { AX_DELSHL_NULL = 1, AX_DELSHL_FAILED = 99 };
}

int ax_delshl(AX_ELEMENT* pzShell)
{
    static const char* const acName = "ax_delshl";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DELSHL_FAILED), [&] {
        mox::KxmSmartPtr<mox::KxmBrepShell> pz = vuq::st_BrepOf<mox::KxmBrepShell>(pzShell);
        if (pz.IsNull())
            return ax_Fail(acName, AX_DELSHL_NULL, "NULL pointer");
        // A shell in no body has no table to leave (-1: no body).
        _AX_BODY* pzBody = nullptr;
        // Looked up before any list link is cut. Only positive codes are failures, so -1 goes on
        // with pzBody null.
        int iRc = ax_GetElementBody(pzShell, &pzBody);
        if (iRc > 0)
            return ax_Fail(acName, iRc, "ax_GetElementBody");
        if ((iRc = ax_ElmDependentAttr(pzShell)) != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzShell) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");
        st_ElementArray zTFace;
        if ((iRc = ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, zTFace.Count(), zTFace.Out())) != 0)
            return ax_Fail(acName, iRc, "ax_GetShellAllTFace");
        // The loop runs over an array gathered beforehand, not over the live list that ax_deltfc
        // deletes from.
        for (int i = 0; i < zTFace.Size(); ++i) {
            if ((iRc = ax_deltfc(zTFace[i])) != 0)
                return ax_Fail(acName, iRc, "ax_deltfc");
        }
        int fEmpty = 0;
        ax_RemoveFromList(pzShell, AX_LIST_VOLUME_SHELL, &fEmpty);
        ax_RemoveFromList(pzShell, AX_LIST_BODY_SHELL, &fEmpty);
        if (pzBody != nullptr && ax_DeleteElementFromIndexTable(pzBody, pzShell) > 0)
            ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
        // The smart pointer lets go of the shell object before the record is freed.
        pz.Release();
        AX_ELEMENT* pzFree = pzShell;
        if ((iRc = ax_FreeShell(&pzFree)) != 0)
            return ax_Fail(acName, iRc, "ax_FreeShell");
        return 0;
    });
}
