// Deleting a version-2 assembly that nothing refers to.
#ifndef AX_DELETE_ASSEMBLY_H
#define AX_DELETE_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// With its attributes, its id tables and its object-model component; the
// handle becomes null. 0; -1 it has child instances, -2 instances use it
// (nothing deleted); 1 null pointer; 11, 12 the instance lists; 21, 22 the
// model's top list; 23 the dependent attributes
// ("ax_CleanElmDependentAttr"); 24 the attributes; 30 the id tables; 31 the
// object-model element; 32 the record.
int ax_DeleteAssembly(AX_ELEMENT** ppzAssembly);

#endif
