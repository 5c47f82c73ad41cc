// Check 116: whether the U and V directions of the surface of a trimmed
// surface are parallel at one of its four corners.
#ifndef CK_CHECK_SURFACE_UV_PARALLEL_H
#define CK_CHECK_SURFACE_UV_PARALLEL_H

#include "hdr/ax_ElementRecord.h"

// *pbParallel 1 when at a corner a first derivative is shorter than the
// distance tolerance or the angle between them lies within dThreshold
// degrees of 0 or 180. 0; 1 null argument; 11 the geometry; 12 tolerances;
// 13 the range; 14 an evaluation.
int ck_CheckSurfaceUvParallel(AX_ELEMENT* pzTSur, double dThreshold, int* pbParallel);

#endif
