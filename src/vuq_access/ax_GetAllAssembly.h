// All assemblies of the current model.
#ifndef AX_GET_ALL_ASSEMBLY_H
#define AX_GET_ALL_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

// The count and, when asked (pppAssembly may be null), a block from
// ax_calloc in list order, freed by the caller with ax_free (null when the
// model has none). 0; 1 null count or no current model ("NULL pointer"); 2
// the list cannot be read.
int ax_GetAllAssembly(int* pnAssembly, AX_ELEMENT*** pppAssembly);

#endif
