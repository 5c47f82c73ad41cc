// Approximation of a NURBS surface by one surface of bicubic Bezier patches
// that has fewer patches than the given surface has polynomial pieces.
#ifndef AX_APPROXIMATE_NBF_INTO_BEZIER_H
#define AX_APPROXIMATE_NBF_INTO_BEZIER_H

#include "nurbs/zb/zb_types.h"

// adTol: distance (division lines), small (parameter comparisons), not
// used. A tensor grid of patches is split at the worst deviation until every
// patch lies within dTol, then neighbouring columns and rows are merged
// again where the merged patches still fit. iMode 1 builds a patch from the
// corner points, first derivatives and twists, any other value by
// interpolating 4 x 4 surface points. *ppzResult: a new order 4 x 4
// surface (nfFreNbf) with triple interior knots over the surface's range.
// 0; -1 "failed to approximate" (the patch limit reached); 1 null result
// address; 11, 12 knots in u, v; 13 the first patch; 14 the division
// direction; 15 a division; 22 merging; 31 the result; 99 exception.
int ax_ApproximateNbfIntoBezier(const double adTol[3], double dTol, int iMode, const NF_SURFACE* pzSurface,
                                NF_SURFACE** ppzResult);

#endif
