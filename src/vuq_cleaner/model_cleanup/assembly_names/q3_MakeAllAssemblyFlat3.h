// Flattening of the occurrence trees of the neutral-format-3 model.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_MAKE_ALL_ASSEMBLY_FLAT3_H
#define Q3_MAKE_ALL_ASSEMBLY_FLAT3_H

#include "hdr/ax_ElementRecord.h"

int q3_MakeAllAssemblyFlat3(int iType, int iOptions);

#endif
