// The unit normals of two surfaces at a point of their intersection.
#ifndef INT_SSI_NORM_VECS_H
#define INT_SSI_NORM_VECS_H

#include "nurbs/zb/zb_types.h"

// adUv1, adUv2: the point's (u, v) on each surface. adNormal1, adNormal2
// and *pdCos (the cosine of the angle between them) may be null. The codes
// of int_SsiNormalAndTangentVectors: 0; 11, 21 the first, second surface
// not evaluated; 12, 22 its normal of zero length.
int int_SsiNormVecs(const double adTol[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, const double adUv1[2],
                    const double adUv2[2], double adNormal1[3], double adNormal2[3], double* pdCos);

#endif
