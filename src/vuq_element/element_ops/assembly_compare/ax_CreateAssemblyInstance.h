// A new version-2 assembly instance: its id, display values, name,
// placement and, when given, its content (a body or an assembly, which
// then is no top assembly any more). The parent assembly takes the
// instance as a child separately.
#ifndef AX_CREATE_ASSEMBLY_INSTANCE_H
#define AX_CREATE_ASSEMBLY_INSTANCE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <cstdint>

// iId below 0: the largest instance id of the model plus 1. adPlacement:
// the X, Y and Z axis directions and the origin (twelve numbers; null is
// the identity); the origin is scaled by the model unit. acName null gives
// "Instance<id>". Display values 0 to 4 start as 0, 1, 1, 0, -1. 0; 1 the
// allocation; 2 the largest id; 3 the id; 11 to 15 the display values in
// the order 0, 1, 2, 4, 3; 21, 22 the default or given name; 31 the model
// unit; 41 the matrix; 51 the content (neither a body nor an assembly, or
// a failed list operation). A failed call leaves no instance behind.
int ax_CreateAssemblyInstance(int32_t iId, AX_ELEMENT* pzContent, const char* acName, const double adPlacement[12],
                              AX_ELEMENT** ppzInstance);
// The same, then display values 0 (layer), 1 (display) and 2 (pick) and the
// material colour. 0; 1 the creation; 11, 12, 13 the display values; 14 the
// colour (the instance made stays).
int ax_CreateAssemblyInstanceDisp2(int32_t iId, AX_ELEMENT* pzContent, const char* acName,
                                   const double adPlacement[12], int iLayer, int iDisplay, int iPick,
                                   const AX_MATERIAL_COLOR* pzColor, AX_ELEMENT** ppzInstance);
// The same with a legacy colour id (transparency 0). 0; 11 the colour id
// cannot be converted; 12 ax_CreateAssemblyInstanceDisp2 failed.
int ax_CreateAssemblyInstanceDisp(int32_t iId, AX_ELEMENT* pzContent, const char* acName,
                                  const double adPlacement[12], int iLayer, int iDisplay, int iPick, int iColorId,
                                  AX_ELEMENT** ppzInstance);

// The largest id of the instances under the model's assemblies, 0 without
// any. 0; 1 no current model or a list that cannot be read.
int ax_MaxInstanceId(int32_t* piId);

#endif
