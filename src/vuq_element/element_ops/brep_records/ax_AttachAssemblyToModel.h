// The model's top assemblies (those no instance shows).
#ifndef AX_ATTACH_ASSEMBLY_TO_MODEL_H
#define AX_ATTACH_ASSEMBLY_TO_MODEL_H

#include "hdr/ax_ElementRecord.h"

// Makes the assembly a top assembly of the current model unless it is one
// already. 0; 1 its place among the top assemblies cannot be read; 2
// appending it failed.
int ax_AttachAssemblyToModel(AX_ELEMENT* pzAssembly);
// The same, only when no instance shows the assembly; *pbAttached (may be
// null) is 1 when it was attached, else 0. 0, or 99 for every failure.
int ax_AttachAssemblyToModelIfNeeded(AX_ELEMENT* pzAssembly, int* pbAttached);

#endif
