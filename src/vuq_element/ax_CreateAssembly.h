// A new, empty version-2 assembly of the current model: the element with
// its object-model assembly, its id, its name and its child instances. The
// assembly is listed among the model's top assemblies until an instance
// shows it.
//
// Least form: the assembly component gets its occurrence tree, whose root
// the element stands for, but no representation of its own.
#ifndef AX_CREATE_ASSEMBLY_H
#define AX_CREATE_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// iId below 0: the largest assembly id of the model plus 1. apzInstance
// holds nInstance existing instances (may be null for 0) that become the
// children in order; acName null gives "Assembly<id>"; *ppzAssembly (may be
// null) receives the element. 0; 1 the allocation; 2 the id or the model
// list; 3 the name; 21 appending a child (those appended before stay).
int ax_CreateAssembly(int32_t iId, int32_t nInstance, AX_ELEMENT** apzInstance, const char* acName,
                      AX_ELEMENT** ppzAssembly);

// The largest id of the model's assemblies (top ones and those that
// instances show), 0 without any. 0; 1 no current model.
int ax_MaxAssemblyId(int32_t* piId);
// Both largest ids in one walk (either pointer may be null).
int ax_MaxAssemblyAndInstanceId(int32_t* piAssembly, int32_t* piInstance);

#endif
