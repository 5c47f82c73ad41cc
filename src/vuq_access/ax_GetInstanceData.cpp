/*
 * Goes from an instance handle through its object header to the KxmAsmInst and hands out the
 * paired occurrence instance, dropping a pair that is marked deleted.
 */
#include "vuq_access/ax_GetInstanceData.h"

#include "vuq_access/ax_ElementType.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

int ax_GetInstanceQox3OccInst(AX_ELEMENT* pzInstance, mox::KxmSmartPtr<mox::KxmOccInst>* ppzOccInst)
{
    return KXU_GUARD_RC("ax_GetInstanceQox3OccInst", 99, [&] {
        KXU_ASSERT(pzInstance != 0);
        KXU_ASSERT(ppzOccInst != 0);
        *ppzOccInst = nullptr;
        mox::KxmAsmInst* pzAsmInst =
            mox::MogDynamicCastImpl<mox::KxmAsmInst>(ax_HeaderOfHandle(pzInstance)->GetObject());
        // An object of another class casts to null and ends here, with the output already null.
        KXU_ASSERT(pzAsmInst != 0);
        mox::KxmSmartPtr<mox::KxmOccInst> pzOccInst = pzAsmInst->GetPairOccInst();
        // A pair deleted from the format-3 model is repaired, not reported.
        if (!pzOccInst.IsNull() && pzOccInst->IsDeletedObject()) {
            // Clearing the link on the instance as well lets later calls find no pair at once.
            pzAsmInst->SetPairOccInst(mox::KxmSmartPtr<mox::KxmOccInst>());
            pzOccInst = nullptr;
        }
        *ppzOccInst = pzOccInst;
        return 0;
    });
}
