// The ruled surface between two compatible curves.
#ifndef XF_FIT_NB2_H
#define XF_FIT_NB2_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// u along the curves (the first curve's knots, normalised to [0, 1]), v
// linear from the first curve (v = 0) to the second (v = 1). *ppzSurface is
// set to null first. 0; 1 "ER_INPT" orders or counts differ; 2 "ER_ALOC" a
// curve missing or no memory; 10 e + 3 "ER_STDK" the normalisation failed
// with e.
int xfFitNb2(const ZB_TOL* pzTol, const NW_CURVE* pzFirst, const NW_CURVE* pzSecond, NF_SURFACE** ppzSurface);

} // extern "C"

#endif
