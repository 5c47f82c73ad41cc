// The names of the objects of the current model replaced under the three name
// switches.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_REPLACE_OBJECT_NAME_H
#define AX_REPLACE_OBJECT_NAME_H

#include "hdr/ax_ElementRecord.h"

int ax_ReplaceObjectName();

#endif
