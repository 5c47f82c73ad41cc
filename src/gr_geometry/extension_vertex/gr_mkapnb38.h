// Replacing a surface by a non-rational B-spline approximation.
#ifndef GR_MKAPNB38_H
#define GR_MKAPNB38_H

#include "nurbs/zb/zb_types.h"

class GrgGeometryRoutines;

// The short form of the approximation with its self-intersection tries.
// For now no approximation is built: the result is -1 with *ppzResult a
// copy of the surface (nfFreNbf), which callers treat as "not
// approximated". 1 "null pointer"; 21 the copy failed.
int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult);

#endif
