// The pole code of a NURBS surface in one direction, computed from its
// control points and not stored on the surface.
#ifndef AX_CHECK_DGN_OF_NBF_H
#define AX_CHECK_DGN_OF_NBF_H

#include "nurbs/zb/zb_types.h"

// iDirection 0 (u) or 1 (v); *piCode 0 none, 1 start side, 2 end side, 3
// both. The codes of gr_CheckDgnOfNbf.
int ax_CheckDgnOfNbf(const double adTol[3], int iDirection, const NF_SURFACE* pzSurface, int* piCode);

#endif
