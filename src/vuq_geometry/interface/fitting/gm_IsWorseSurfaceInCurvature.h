// Whether a new surface bends more sharply than the model allows where the
// surface it replaces did not: its largest curvature against the inverse
// of the model's minimum curvature radius for new surfaces, and that of
// the original against the radius for original surfaces. The largest
// curvature is that of the curvature search's sample points (the order per
// knot span, three times it in a rational direction), without refinement.
#ifndef GM_IS_WORSE_SURFACE_IN_CURVATURE_H
#define GM_IS_WORSE_SURFACE_IN_CURVATURE_H

#include "nurbs/zb/zb_types.h"

// *pbWorse 1 when the new surface exceeds its limit and, with bCompare,
// the original stays below its own. piState (may be null) is kept by the
// caller across calls: -1 unknown, 0 the original is smooth, 1 the
// original is itself beyond its limit (then nothing is measured). 0; 1 null
// worse flag ("NULL pointer"); 5 model tolerances; 11, 12 the curvature of
// the new or the original surface.
int gm_IsWorseSurfaceInCurvature(int bCompare, const NF_SURFACE* pzOrg, const NF_SURFACE* pzNew, int* pbWorse,
                                 int* piState);

// The largest absolute principal curvature over the sample points and its
// (u, v) (outputs may be null); 0 for a plane. 0; 1 null arguments; 2 the
// evaluation failed.
int gm_CalcNbfSampledMaxCurvature(const double adTol[3], const NF_SURFACE* pzSurface, double* pdCurvature,
                                  double* pdU, double* pdV);

#endif
