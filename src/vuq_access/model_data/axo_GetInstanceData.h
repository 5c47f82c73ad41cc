// The legacy instance: what it places, its name and its placement.
#ifndef AXO_GET_INSTANCE_DATA_H
#define AXO_GET_INSTANCE_DATA_H

#include "hdr/ax_ElementRecord.h"

// Every output may be null; nothing is logged (the caller does). 1 type
// not read, 2 no instance or the name failed; the referenced group or
// assembly: 4 not exactly one use, 5/6 its element not read, 7 its type
// not read, 8 not an attribute, 9 its attribute type not read, 10 neither
// group nor assembly; 11 a placement entry (entries 1 to 4, three reals
// each, into twelve doubles) not read.
int axo_GetInstanceData(AX_ELEMENT* pzInstance, AX_ELEMENT** ppzReferenced, char* acName, double* adPlacement);
// The assemblies that hold the instance; *pppzParent null for none. 1 null
// count ("NULL pointer"), 11 use list, 12 memory, 21 attribute of a use, 22
// type.
int axo_GetInstanceParents(AX_ELEMENT* pzInstance, int* pnParent, AX_ELEMENT*** pppzParent);

#endif
