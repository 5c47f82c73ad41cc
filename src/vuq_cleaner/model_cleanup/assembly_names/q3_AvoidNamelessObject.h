// Names given to the nameless components of the neutral-format-3 model.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_AVOID_NAMELESS_OBJECT_H
#define Q3_AVOID_NAMELESS_OBJECT_H

#include "hdr/ax_ElementRecord.h"

int q3_AvoidNamelessObject();

#endif
