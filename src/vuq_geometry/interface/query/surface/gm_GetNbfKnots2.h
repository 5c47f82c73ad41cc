// The distinct knots of one direction of a surface with their multiplicities.
#ifndef GM_GET_NBF_KNOTS2_H
#define GM_GET_NBF_KNOTS2_H

#include "nurbs/zb/zb_types.h"

// iDir 0 u, 1 v. A knot is new when it exceeds the last kept one by more
// than dTol. *padKnot (may be null: not wanted) and *paiMult are allocated
// with ax_calloc and freed by the caller with ax_free. 0; 1 a null argument
// or direction outside 0..1; 2 no memory.
int gm_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurface, int iDir, int* pnKnot, double** padKnot, int** paiMult);

// The distinct knots alone (gr_GetNbfKnots): *padKnot from ts_calloc, freed
// with ax_free. gr_GetNbfKnots's codes.
int gm_GetNbfKnots(double dTol, const NF_SURFACE* pzSurface, int iDir, int* pnKnot, double** padKnot);

#endif
