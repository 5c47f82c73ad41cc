// The name of each part's assembly copied to a part that has none.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_COPY_ASSEMBLY_NAME_TO_PART_H
#define Q3_COPY_ASSEMBLY_NAME_TO_PART_H

#include "hdr/ax_ElementRecord.h"

int q3_CopyAssemblyNameToPart();

#endif
