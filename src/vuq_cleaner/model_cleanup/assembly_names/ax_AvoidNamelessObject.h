// Names given to the nameless top, bodies, assemblies and instances of the
// current model.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_AVOID_NAMELESS_OBJECT_H
#define AX_AVOID_NAMELESS_OBJECT_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidNamelessObject();

#endif
