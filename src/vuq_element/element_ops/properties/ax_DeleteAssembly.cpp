/*
 * Takes an assembly record apart step by step and frees it last. Both instance lists are checked
 * before anything is touched, so a refusal with -1 or -2 leaves the assembly whole. After that
 * each failing step returns at once with its code, and the steps already done are not taken back.
 */
#include "vuq_element/element_ops/properties/ax_DeleteAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/element_ops/brep_records/st_RemoveAllAttributes.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_assembly/KxmAssembly.h"

int ax_DeleteAssembly(AX_ELEMENT** ppzAssembly)
{
    static const char* const acName = "ax_DeleteAssembly";
    if (ppzAssembly == nullptr || *ppzAssembly == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzAssembly = *ppzAssembly;
    int n = 0;
    // With a null array only the number of entries is asked for, so there is nothing to free.
    if (ax_GetAllElement(pzAssembly, AX_LIST_ASSEMBLY_ASMINST, &n, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    if (n > 0)
        return -1;
    if (ax_GetAllElement(pzAssembly, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &n, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetAllElement");
    if (n > 0)
        return -2;
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetParentElement(pzAssembly, AX_LIST_MODEL_ASSEMBLY, &pzParent) != 0)
        return ax_Fail(acName, 21, "ax_GetParentElement");
    // An assembly without a parent is not in the model's list, and the removal is skipped.
    if (pzParent != nullptr) {
        int fEmpty = 0;
        if (ax_RemoveFromList(pzAssembly, AX_LIST_MODEL_ASSEMBLY, &fEmpty) != 0)
            return ax_Fail(acName, 22, "ax_RemoveFromList");
    }
    if (ax_ElmDependentAttr(pzAssembly) != 0)
        return ax_Fail(acName, 23, "ax_CleanElmDependentAttr");
    if (st_RemoveAllAttributes(pzAssembly) != 0)
        return ax_Fail(acName, 24, "st_RemoveAllAttributes");
    _AX_ASSEMBLY* pzRecord = reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly);
    if (ax_FreeIndexInAssembly(pzRecord) != 0)
        return ax_Fail(acName, 30, "ax_FreeIndexInAssembly");
    // The object-model assembly may outlive its component in someone's
    // hands: it must not point at the record about to be freed.
    mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    // Fetched before the element is deleted: the local smart pointer keeps the object alive until
    // its link to the record has been cleared below.
    if (ax_GetAssemblyKxmAssembly(pzRecord, &pzKxmAssembly) != 0)
        return ax_Fail(acName, 31, "ax_GetAssemblyKxmAssembly");
    if (ax_DeleteAssemblyQox3Element(pzRecord) != 0)
        return ax_Fail(acName, 31, "ax_DeleteAssemblyQox3Element");
    if (!pzKxmAssembly.IsNull())
        pzKxmAssembly->SetQox2AssemblyForVuqInternalUse(nullptr);
    // Drops the record's own reference to the object while the record still exists.
    if (ax_SetAssemblyKxmAssembly(pzRecord, mox::KxmSmartPtr<mox::KxmAssembly>()) != 0)
        return ax_Fail(acName, 31, "ax_SetAssemblyKxmAssembly");
    // The call gets the local copy, so the caller's handle is cleared separately and only after
    // the free has succeeded.
    if (ax_FreeAssembly(&pzRecord) != 0)
        return ax_Fail(acName, 32, "ax_FreeAssembly");
    *ppzAssembly = nullptr;
    return 0;
}
