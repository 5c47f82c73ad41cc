// Mirrored occurrence instances of the neutral-format-3 model replaced by
// mirrored copies.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_COPY_MIRROR_INSTANCE_H
#define Q3_COPY_MIRROR_INSTANCE_H

#include "hdr/ax_ElementRecord.h"

int q3_CopyMirrorInstance();

#endif
