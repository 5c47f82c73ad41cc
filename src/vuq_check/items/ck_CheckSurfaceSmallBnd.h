// Check 167: whether a boundary of the surface of a trimmed surface has
// collapsed to a short curve.
// Not built yet: it refuses with a record naming itself.
#ifndef CK_CHECK_SURFACE_SMALL_BND_H
#define CK_CHECK_SURFACE_SMALL_BND_H

#include "hdr/ax_ElementRecord.h"

// adThreshold: calculation tolerance entry 0, model tolerance 0. *pbFound 1
// for a small boundary. 0; AX_RC_NOT_AVAILABLE.
int ck_CheckSurfaceSmallBnd(AX_ELEMENT* pzTSur, const double adThreshold[2], int* pbFound);

#endif
