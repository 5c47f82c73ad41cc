// How well the patches of a surface join in tangent plane and curvature
// along its interior knot lines.
#ifndef GM_CHECK_SURFACE_G2_H
#define GM_CHECK_SURFACE_G2_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dAngleTol in radians.
// iDirection 0 the lines u = const, 1 the lines v = const; only knots of
// multiplicity at least order - 2 are measured. Per reported line: its knot
// value, the smallest and the largest measure (0 G2; 10 the normals apart by
// more than the angle; 2 curved on one side only; else the relative
// difference of the curvature radii). *pnCount required; the arrays are
// optional, nulled on entry, handed out (ax_calloc, freed with ax_free)
// only when a line is reported. 0; 1 null count; 2 invalid direction; 12
// order; 13 knots or the first array; 14, 15 the other arrays; 21
// multiplicity; 22 a line measurement failed.
int gm_CheckSurfaceG2(const double adTol[3], double dAngleTol, NF_SURFACE* pzSurface, int iDirection, int* pnCount,
                      double** ppdKnots, double** ppdMin, double** ppdMax);

#endif
