// The patches of a NURBS surface with a boundary that has almost, but not
// quite, collapsed: its corners nearly meet, yet its true length lies in a
// window given by the caller.
#ifndef GM_CHECK_SURFACE_PATCH_DGN_H
#define GM_CHECK_SURFACE_PATCH_DGN_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow, fitting. adWindow: the open length window
// (lower, upper). Per reported patch: its span indices (u, v), its kinds in
// u and in v (bit 1 the first, bit 2 the second boundary of the direction)
// and the four boundary lengths (u = u0, u = u1, v = v0, v = v1 of the
// patch). *pnCount is required and 0 on entry; the arrays (optional, null on
// entry) come from ax_calloc (ax_free) and are handed out only when a patch
// was found. Only patches closed by knots of multiplicity at least the order
// minus 2 are examined. 0; 1 "NULL pointer"; 12, 13 orders; 16, 17 knots; 21
// the index or length array; 22 the kind array or a boundary length; 31, 32
// a knot multiplicity; 33, 34 the degeneracy test in u, v.
int gm_CheckSurfacePatchDgn(const double adTol[3], const double adWindow[2], NF_SURFACE* pzSurface, int* pnCount,
                            int** ppiPatchIndices, double** ppdLengths, int** ppiKinds);

#endif
