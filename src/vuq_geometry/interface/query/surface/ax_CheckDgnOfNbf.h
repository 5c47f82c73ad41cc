// The pole code of a NURBS surface in one direction, computed from its
// control points and not stored on the surface.
#ifndef AX_CHECK_DGN_OF_NBF_H
#define AX_CHECK_DGN_OF_NBF_H

#include "nurbs/zb/zb_types.h"

// iDirection 0 (u) or 1 (v); *piCode 0 none, 1 start side, 2 end side, 3
// both. The codes of gr_CheckDgnOfNbf.
int ax_CheckDgnOfNbf(const double adTol[3], int iDirection, const NF_SURFACE* pzSurface, int* piCode);

// The degeneracy test over a parameter rectangle (gr_CheckDgnOfNbf3), the
// fitting tolerance as the threshold; adLength (optional) the boundary lengths.
int ax_CheckDgnOfNbf2(const double adTol[3], int iDirection, int bEvaluate, double u0, double u1, double v0, double v1,
                      const NF_SURFACE* pzSurface, double adLength[2], int* piCode);
// With an explicit degeneracy limit (-1 for none).
int ax_CheckDgnOfNbf3(const double adTol[3], double dDegenLimit, int iDirection, int bEvaluate, double u0, double u1,
                      double v0, double v1, const NF_SURFACE* pzSurface, double adLength[2], int* piCode);

#endif
