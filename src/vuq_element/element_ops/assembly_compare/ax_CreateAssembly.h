// A new, empty version-2 assembly of the current model: the element with
// its object-model assembly, its id, its name and its child instances. The
// assembly is listed among the model's top assemblies until an instance
// shows it.
// Its assembly component owns an empty representation and an occurrence
// tree whose root uses it; the element stands for that root and the
// component links back to the element.
#ifndef AX_CREATE_ASSEMBLY_H
#define AX_CREATE_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// iId below 0: the largest assembly id of the model plus 1. apzInstance
// holds nInstance existing instances (may be null for 0) that become the
// children in order; acName null gives "Assembly<id>"; *ppzAssembly (may be
// null) receives the element. 0; 1 the allocation or the object model; 2
// ax_InitAssembly; 3 the name; 21 appending a child (those appended before
// stay). Nothing made before a failure is taken back.
int ax_CreateAssembly(int32_t iId, int32_t nInstance, AX_ELEMENT** apzInstance, const char* acName,
                      AX_ELEMENT** ppzAssembly);
// A freshly allocated assembly element: its id (below 0 the next free
// one), its object-model assembly out of every parent instance, its place
// among the model's top assemblies and its attribute id tables. 0; 2 the
// largest id; 3 the id; 4 the object-model assembly; 22 the model list; 23
// the tables; 99 an exception. Reported under "ax_CreateAssembly".
int ax_InitAssembly(AX_ELEMENT* pzAssembly, int32_t iId);
// The name, or for null "Assembly<id>". 0; 99 when the id cannot be read
// or the name cannot be set.
int ax_InitAssemblyName(AX_ELEMENT* pzAssembly, const char* acName);

// The largest id of the model's assemblies (top ones and those that
// instances show), 0 without any. 0; 1 no current model.
int ax_MaxAssemblyId(int32_t* piId);
// Both largest ids in one walk (either pointer may be null).
int ax_MaxAssemblyAndInstanceId(int32_t* piAssembly, int32_t* piInstance);

#endif
