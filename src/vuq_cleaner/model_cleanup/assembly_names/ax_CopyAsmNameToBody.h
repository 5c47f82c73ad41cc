// The $Name of each body's assembly copied to a body that has none.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_COPY_ASM_NAME_TO_BODY_H
#define AX_COPY_ASM_NAME_TO_BODY_H

#include "hdr/ax_ElementRecord.h"

int ax_CopyAsmNameToBody();

#endif
