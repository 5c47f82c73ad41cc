// Moving the seam of a closed surface.
#ifndef GM_ROTATE_NBF_H
#define GM_ROTATE_NBF_H

#include "nurbs/zb/zb_types.h"

// A new surface, the given one re-parameterised so that direction iDir
// (0 u, 1 v) starts at t. This form cannot re-parameterise yet: 1 for a
// null argument, else AX_RC_NOT_AVAILABLE (logged), nothing made.
int gm_RotateNbf(int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

#endif
