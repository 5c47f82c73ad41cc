// Mirrored instances of the current model replaced by real mirrored copies of
// their bodies.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_COPY_MIRROR_INSTANCE_H
#define AX_COPY_MIRROR_INSTANCE_H

#include "hdr/ax_ElementRecord.h"

int ax_CopyMirrorInstance();

#endif
