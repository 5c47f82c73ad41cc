// Makes an instance a child of a version-2 assembly.
#ifndef AX_ATTACH_ASSEMBLY_INSTANCE_H
#define AX_ATTACH_ASSEMBLY_INSTANCE_H

#include "hdr/ax_ElementRecord.h"

// Appends the instance to the assembly's child instances. 0; 1 when the
// list operation fails (also for a null argument).
int ax_AttachAssemblyInstance(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzInstance);

#endif
