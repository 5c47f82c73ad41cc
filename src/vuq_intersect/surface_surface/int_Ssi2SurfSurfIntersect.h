// Intersection curves of two surfaces by the second-generation
// surface-surface intersection: the boundaries intersected with the other
// surface, then the divided surface split into a patch tree against the
// reference surface, its intersection graph chained into edge sequences and
// each sequence made a curve; the curves are broken at each other's ends.
// Two planes and a plane with a cylinder keep their exact lines, circles
// and ellipses, cut to the parts that lie on both surfaces.
#ifndef INT_SSI2_SURF_SURF_INTERSECT_H
#define INT_SSI2_SURF_SURF_INTERSECT_H

#include "nurbs/zb/zb_types.h"

// adTol: coincidence, underflow, fitting; dTol the intersection tolerance
// (a curve point counts as on a surface within it). The outputs are
// optional, nulled on entry and filled on success: *pnCurve curves in *papzCurve
// (ax_calloc; each curve nwFreNbs, the array ax_free; null when none).
// bDump asks for the patch tree's dump (a debugging aid).
// 0; 99 a failure, with a record naming the function (also surfaces or
// face data with a value that is not finite, ac_IsNbfFinite).
int int_Ssi2IntersectDivNbfAndRefNbf(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                     NF_SURFACE* pzRefSurf, int bDump, int* pnCurve, NW_CURVE*** papzCurve);
// The same without dump.
int int_Ssi2SurfSurfIntersect(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                              NW_CURVE*** papzCurve, int* pnCurve);
// With the faces' boundaries: the parts of each face's trimming curves
// (3D curves, the caller's) that lie on the other surface come first, then
// the intersection curves that do not lie on one of them; the same surface
// twice or two coincident planes give the boundary parts alone. The
// boundary points (u, v pairs on each face's own surface) seed the
// subdivision.
int int_Ssi2SurfSurfIntersectWithFace(const double adTol[3], double dTol, NF_SURFACE* pzDivSurf,
                                      NF_SURFACE* pzRefSurf, int bDump, int nDivPoint, const double* adDivPoint,
                                      int nDivCurve, NW_CURVE* const* apzDivCurve, int nRefPoint,
                                      const double* adRefPoint, int nRefCurve, NW_CURVE* const* apzRefCurve,
                                      NW_CURVE*** papzCurve, int* pnCurve);

#endif
