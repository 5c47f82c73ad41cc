// The bodies of the current model put under a lowest-level assembly when the
// model has exactly one top assembly structure.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_CREATE_LOWEST_ASSEMBLY_H
#define AX_CREATE_LOWEST_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateLowestAssembly();

#endif
