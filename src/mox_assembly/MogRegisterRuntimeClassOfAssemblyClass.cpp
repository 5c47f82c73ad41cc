/*
 * Enters three assembly classes into a table that the caller supplies, inside one guard.
 */
#include "mox_assembly/MogRegisterRuntimeClassOfAssemblyClass.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_assembly/KxmBody.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

void MogRegisterRuntimeClassOfAssemblyClass(KxmRuntimeClassTablePtr pzTable)
{
    KXU_GUARD("MogRegisterRuntimeClassOfAssemblyClass", [&] {
        // Must come first: the table is dereferenced on the next line, and a refused call adds no
        // class.
        KXU_ASSERT(!pzTable.IsNull());
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmAssembly));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmBody));
        pzTable->AddRuntimeClass(KXM_RUNTIME_CLASS(KxmAsmInst));
    });
}

} // namespace mox
