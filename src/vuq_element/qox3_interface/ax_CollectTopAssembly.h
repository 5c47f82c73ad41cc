// The top assemblies of the current model (its assembly list, 35).
#ifndef AX_COLLECT_TOP_ASSEMBLY_H
#define AX_COLLECT_TOP_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// In list order, in a new array (null for none; may be null for the count
// alone) that the caller frees with ax_free. The code of ax_GetAllElement:
// 0; 1 null count; 2 no current model.
int ax_CollectTopAssembly(int* pnAssembly, AX_ELEMENT*** papzAssembly);

#endif
