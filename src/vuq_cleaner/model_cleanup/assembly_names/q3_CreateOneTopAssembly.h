// Every top component of the neutral-format-3 model put under one top
// assembly.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_CREATE_ONE_TOP_ASSEMBLY_H
#define Q3_CREATE_ONE_TOP_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

int q3_CreateOneTopAssembly(int iMode);

#endif
