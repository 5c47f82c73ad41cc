// Checks the plane positions of the sorted S-faces for narrow regions.
#ifndef ST_CHECKNARROWREGIONINBODY_H
#define ST_CHECKNARROWREGIONINBODY_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CheckNarrowRegionInBody(_AX_BODY*, _AX_BODY*, const SP_APPROXIMATE_CUBOID_OPTION*, int, AX_ELEMENT* const*, bool);

#endif
