// Flattening of the assembly structure of the current model.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_MAKE_ALL_ASSEMBLY_FLAT3_H
#define AX_MAKE_ALL_ASSEMBLY_FLAT3_H

#include "hdr/ax_ElementRecord.h"

int ax_MakeAllAssemblyFlat3(int iType, int iOptions);

#endif
