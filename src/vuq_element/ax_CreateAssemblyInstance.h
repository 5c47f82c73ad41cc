// A new version-2 assembly instance: its id, name, placement and, when
// given, its content (a body or an assembly, which then is no top assembly
// any more). The parent assembly takes the instance as a child separately.
//
// Least form: the display values keep what an instance without them reads
// (layer -1, shown, pickable, no colour).
#ifndef AX_CREATE_ASSEMBLY_INSTANCE_H
#define AX_CREATE_ASSEMBLY_INSTANCE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// iId below 0: the largest instance id of the model plus 1. adPlacement:
// the X, Y and Z axis directions and the origin (twelve numbers; null is
// the identity); the origin is scaled by the model unit. acName null gives
// "Instance<id>". 0; 1 the allocation; 2 the largest id; 3 the id; 21, 22
// the default or given name; 31 the model unit; 41 the matrix; 51 the
// content (neither a body nor an assembly, or a failed list operation).
int ax_CreateAssemblyInstance(int32_t iId, AX_ELEMENT* pzContent, const char* acName, const double adPlacement[12],
                              AX_ELEMENT** ppzInstance);

// The largest id of the instances under the model's assemblies, 0 without
// any. 0; 1 no current model or a list that cannot be read.
int ax_MaxInstanceId(int32_t* piId);

#endif
