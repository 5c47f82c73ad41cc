// Adds the classes of the assembly structure (KxmAssembly, KxmBody,
// KxmAsmInst) to a runtime class table, beside the object model's own.
#ifndef MOG_REGISTER_RUNTIME_CLASS_OF_ASSEMBLY_CLASS_H
#define MOG_REGISTER_RUNTIME_CLASS_OF_ASSEMBLY_CLASS_H

#include "mox_model/scope/KxmRuntimeClassTable.h"

namespace mox {

// Throws "!pzTable.IsNull()".
void MogRegisterRuntimeClassOfAssemblyClass(KxmRuntimeClassTablePtr pzTable);

} // namespace mox

#endif
