// Cleans the shells of the approximated body.
#ifndef ST_CLEANDIRTYSHELLS_H
#define ST_CLEANDIRTYSHELLS_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CleanDirtyShells(_AX_BODY*);

#endif
