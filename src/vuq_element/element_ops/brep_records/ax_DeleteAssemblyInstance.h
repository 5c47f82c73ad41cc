// Deleting a version-2 assembly instance with its object-model occurrence
// instance.
#ifndef AX_DELETE_ASSEMBLY_INSTANCE_H
#define AX_DELETE_ASSEMBLY_INSTANCE_H

#include "hdr/ax_ElementRecord.h"

// Detaches *ppzInstance from its content and its parent assembly, deletes
// the attributes that depend on it and the original of its occurrence
// instance, frees it and sets *ppzInstance to null. An assembly that no
// instance shows afterwards becomes a top assembly again. 0, or 99 for
// every failure ("pzAsmInstIn" for a null address or handle); a failure
// leaves the instance allocated and the handle as it was, while list
// changes already made stay.
int ax_DeleteAssemblyInstance(AX_ELEMENT** ppzInstance);

#endif
