/*
 * Takes an instance out of the lists that hold it and then destroys it. The content side comes
 * first, then the parent assembly, the dependent attributes and the occurrence instance, and the
 * record itself goes last because the earlier steps still read it. All of this runs in one guard,
 * which turns a raised failure into 99.
 */
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"

#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyToModel.h"
#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

int ax_DeleteAssemblyInstance(AX_ELEMENT** ppzInstance)
{
    static const char* const acName = "ax_DeleteAssemblyInstance";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzInstance == nullptr || *ppzInstance == nullptr)
            AX_RAISE("pzAsmInstIn");
        AX_ELEMENT* pzInstance = *ppzInstance;
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        const int iContent = ax_GetInstanceContent(pzInstance, &ucType, &pzContent);
        int fEmpty = 0;
        if (iContent < 0) {
            // No content: nothing to detach from, and not an error.
            erClear();
        } else if (iContent != 0) {
            AX_RAISE("ax_GetInstanceContent");
        } else if (ucType == AX_TYPE_ASSEMBLY) {
            // The instance has to leave this list before the content is offered to the model,
            // because that call counts the instances still showing it. With two uses one remains
            // and nothing is attached; with a single use the count is 0 and the assembly goes back
            // to the top list.
            if (ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST, &fEmpty) != 0)
                AX_RAISE("ax_RemoveFromList");
            if (ax_AttachAssemblyToModelIfNeeded(pzContent, nullptr) != 0)
                AX_RAISE("ax_AttachAssemblyToModelIfNeeded");
        } else if (ucType == AX_TYPE_BODY) {
            if (ax_RemoveFromList(pzInstance, AX_LIST_BODY_ASMINST, &fEmpty) != 0)
                AX_RAISE("ax_RemoveFromList");
        }
        // Done for an instance without content too, since it can still have a parent assembly.
        if (ax_RemoveFromList(pzInstance, AX_LIST_ASSEMBLY_ASMINST, &fEmpty) != 0)
            AX_RAISE("ax_RemoveFromList");
        if (ax_ElmDependentAttr(pzInstance) != 0)
            AX_RAISE("ax_ElmDependentAttr");
        mox::KxmSmartPtr<mox::KxmOccInst> pzOccInst;
        if (ax_GetInstanceQox3OccInst(pzInstance, &pzOccInst) != 0)
            AX_RAISE("ax_GetInstanceQox3OccInst");
        // Both the occurrence instance and its original may be missing; the deletion is then
        // skipped without an error.
        if (!pzOccInst.IsNull()) {
            const mox::KxmSmartPtr<mox::KxmOccInst> pzOriginal = pzOccInst->GetOriginalOccInst();
            if (!pzOriginal.IsNull())
                pzOriginal->DeleteElement();
        }
        // Takes the caller's address rather than the local copy, so that the caller's own handle
        // is cleared.
        if (ax_FreeInstance(ppzInstance) != 0)
            AX_RAISE("ax_FreeInstance");
        return 0;
    });
}
