// Readers of the legacy assembly structure, where groups (attribute type
// 3), assemblies (4) and their instances (5) are attributes of a body. An
// attribute reaches the elements it is attached to through its
// attribute-side uses (list 28), and the attributes attached to it through
// its element-side uses (list 32): an assembly is attached to its member
// instances, an instance to the one group or assembly it places.
#ifndef AXO_GET_ASSEMBLY_DATA_H
#define AXO_GET_ASSEMBLY_DATA_H

#include "hdr/ax_ElementRecord.h"

// Names are data entry 0, copied into a buffer of 80 bytes. A name of 80
// characters or more is not copied: its length minus 79 is returned
// ("Bytes_owerwrite"). 1 null element.
// 2 the entry cannot be read (the type is not checked).
int axo_GetAssemblyName(AX_ELEMENT* pzAssembly, char* acName);
// 2 type not read, 3 no instance ("This is not Instance Element"), 4 entry.
int axo_GetInstanceName(AX_ELEMENT* pzInstance, char* acName);
// 2 type not read, 3 no group ("This is not Group Element"), 4 entry.
int axo_GetGroupName(AX_ELEMENT* pzGroup, char* acName);

// Counts and, when asked for, a block from ax_calloc in use order (caller
// frees with ax_free; null for none).
// The member instances: 1 null assembly, 2 type not read, 3 no assembly
// ("This is not Assembly Attribute"), 4 use list, 5 memory, 6 walk.
int axo_GetAssemblyInstance(AX_ELEMENT* pzAssembly, int* pnInstance, AX_ELEMENT*** pppzInstance);
// The instances that place the assembly; the same codes.
int axo_GetAssemblyTransformedInstance(AX_ELEMENT* pzAssembly, int* pnInstance, AX_ELEMENT*** pppzInstance);
// -1 ("This is not assembly") for another element; else *pfTop 0 when an
// instance places it, 1 otherwise. 2 use list, 3 attribute of a use, 4 type.
int axo_IsTopAssembly(AX_ELEMENT* pzAssembly, int* pfTop);

#endif
