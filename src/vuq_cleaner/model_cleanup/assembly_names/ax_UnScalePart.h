// The scale of instance matrices moved from the instances into the parts.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_UN_SCALE_PART_H
#define AX_UN_SCALE_PART_H

#include "hdr/ax_ElementRecord.h"

int ax_UnScalePart();

#endif
