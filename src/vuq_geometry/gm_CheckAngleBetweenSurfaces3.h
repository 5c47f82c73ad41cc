// The angle between two surfaces along a curve that lies on both: the curve
// is sampled over its knot spans (four times its order per span), each
// sample projected onto both surfaces, and the angle between the two unit
// normals du x dv taken at each foot. With the second surface oriented
// against the first as the faces meet (copied or transposed by the caller),
// a tangent-continuous join gives angles near 0.
#ifndef GM_CHECK_ANGLE_BETWEEN_SURFACES3_H
#define GM_CHECK_ANGLE_BETWEEN_SURFACES3_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dAngleTol (degrees) ends
// the walk at the first sample above it when iMode is 1; iMode 0 walks the
// whole curve. adStart1 and adStart2 ((u, v) of the curve's start on each
// surface) may be null. *pbStatus 1 when an answer was found; *pdMaxAngle
// the largest angle in radians. 0; 1 null arguments; 2 the curve's knots; 3
// a surface copy; 11 evaluation; 12 projection; 13 a degenerate normal at
// every sample.
int gm_CheckAngleBetweenSurfaces3(const double adTol[3], double dAngleTol, const NW_CURVE* pzCurve,
                                  const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, int iMode,
                                  const double adStart1[2], const double adStart2[2], int* pbStatus,
                                  double* pdMaxAngle);

#endif
