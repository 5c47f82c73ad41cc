// Whether the neighbour beyond the ST-edge is a sliver side face of a small feature (false while refused).
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_IS_SLIVER_SIDE_FACE4_SMALL_FEATURE_H
#define ST_IS_SLIVER_SIDE_FACE4_SMALL_FEATURE_H

#include "hdr/ax_ElementRecord.h"

bool st_IsSliverSideFace4SmallFeature(double, AX_ELEMENT*, AX_ELEMENT*, int);

#endif
