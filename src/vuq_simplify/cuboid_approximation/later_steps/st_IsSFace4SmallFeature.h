// Whether the S-face is an S-face of a small feature (false while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_IS_SFACE4_SMALL_FEATURE_H
#define ST_IS_SFACE4_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"

bool st_IsSFace4SmallFeature(AX_ELEMENT*);

#endif
