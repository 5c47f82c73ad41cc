// All assemblies of the current model, and all assemblies below one.
#ifndef AX_GET_ALL_ASSEMBLY_H
#define AX_GET_ALL_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// Every assembly reachable from the model's assembly list (35) through the
// child instances, each once, in the first-occurrence order of a walk that
// lists an assembly, then its direct child assemblies, then descends into
// them in order. *pnAssembly is 0 first; when pppAssembly is given it gets
// the array from ax_calloc (also when empty), freed by the caller with
// ax_free. 1 null count ("NULL Pointer"), 2 "ax_calloc", 3
// "ax_DoForAllWithData" (also for an assembly that contains itself), 4
// "st_AvoidDuplicateTable"; on failure no array is handed out.
int ax_GetAllAssembly(int* pnAssembly, AX_ELEMENT*** pppAssembly);

// The same below one assembly (the assembly itself only when it lies below
// itself, which is refused). 1 null count ("invalid pointer"), 2
// "ax_calloc", 3 "ax_GetAssemblyChildInstance", 4 "ax_GetContent", 5
// "st_CollectAssembly", 6 "st_AvoidDuplicateTable".
int ax_GetAllDescendantAssembly(AX_ELEMENT* pzAssembly, int* pnAssembly, AX_ELEMENT*** pppAssembly);

#endif
