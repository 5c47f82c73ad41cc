// Boundary curves of a surface, built on demand and kept by the surface.
// Returns 0 or a positive code after one error-stack entry.
#ifndef NF_EDGE_H
#define NF_EDGE_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Builds boundary curve iWhich (1 u0bndcv, 2 u1bndcv, 3 v0bndcv, 4 v1bndcv)
// unless the surface already holds it, and writes to *piDegenerate (when
// given) whether that curve has collapsed to a point. 1: null surface, bad
// iWhich or the curve could not be built; 2: it could not be handed over.
int nfEdgeCv(NF_SURFACE* pzSurface, int iWhich, int* piDegenerate);

} // extern "C"

#endif
