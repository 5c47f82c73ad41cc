// All top assemblies and the bodies without an instance collected under one
// new top assembly, named with the model's new top assembly name.
#ifndef AX_CREATE_ONE_TOP_ASSEMBLY2_H
#define AX_CREATE_ONE_TOP_ASSEMBLY2_H

#include "hdr/ax_ElementRecord.h"

// Mode 1: only when needed (two or more top assemblies, or one beside an
// isolated body, or two isolated bodies); mode 2: always, an empty top
// assembly for an empty model. Any other mode does nothing (0). Everything
// is read before anything changes. 0; 11 the top assemblies; 12 the bodies;
// 13 a body's instances; 14 st_CollectTopAssembliesInto1; 15
// st_AddIsoBodyToAssm.
int ax_CreateOneTopAssembly2(int iMode);
// ax_CreateOneTopAssembly2(1).
int ax_CreateOneTopAssembly();

// A new assembly holding one identity instance of each assembly, in order.
// 0; 11 the name or the assembly; 12 an instance; 13 attaching it.
int st_CollectTopAssembliesInto1(int nTop, AX_ELEMENT* const* apzTop, AX_ELEMENT** ppzNewTop);

#endif
