// The unit normals of two surfaces at one (u, v) each, and the cosine of
// the angle between them.
#ifndef INT_SSI_NORM_VECS_H
#define INT_SSI_NORM_VECS_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting. pdCos may be null. 0; 1 a null
// argument ("NULL pointer"); 11, 12 the first, second surface's normal.
int int_SsiNormVecs(const double adTol[3], NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1, const double adUv0[2],
                    const double adUv1[2], double adNormal0[3], double adNormal1[3], double* pdCos);

#endif
