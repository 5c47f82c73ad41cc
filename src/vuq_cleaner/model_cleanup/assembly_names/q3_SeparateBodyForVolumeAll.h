// Each volume of every body of the neutral-format-3 model made a body of its
// own.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_SEPARATE_BODY_FOR_VOLUME_ALL_H
#define Q3_SEPARATE_BODY_FOR_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

int q3_SeparateBodyForVolumeAll(int iMode, int iKeepAttribute, int iVolumePropertyToBody);

#endif
