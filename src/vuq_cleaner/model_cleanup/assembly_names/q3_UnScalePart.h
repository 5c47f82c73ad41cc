// The scale of occurrence instances moved into the components.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef Q3_UN_SCALE_PART_H
#define Q3_UN_SCALE_PART_H

#include "hdr/ax_ElementRecord.h"

int q3_UnScalePart();

#endif
