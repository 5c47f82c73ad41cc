// The names of the components of the neutral-format-3 model replaced under
// the three name switches.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_REPLACE_OBJECT_NAME_H
#define Q3_REPLACE_OBJECT_NAME_H

#include "hdr/ax_ElementRecord.h"

int q3_ReplaceObjectName();

#endif
