// Whether the S-face is an S-face of a small feature (false while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef IS_SFACE4_SMALL_FEATURE_H
#define IS_SFACE4_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"

bool IsSFace4SmallFeature(AX_ELEMENT*);

#endif
