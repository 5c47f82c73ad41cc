// Sampling points inside a face: points of its surface whose (u, v) lie
// inside the face's loops in the parameter space (the loops' 2D curves
// sampled as polygons, the even-odd rule over all loops).
#ifndef AX_GENERATE_SAMPLING_POINTS_ON_FACE2_H
#define AX_GENERATE_SAMPLING_POINTS_ON_FACE2_H

#include "hdr/ax_ElementRecord.h"

// At most nWanted points into adPoint (3 doubles each) and their (u, v)
// into adUv (2 each, may be null), both sized by the caller; *pnPoint the
// number made, 0 when none could be (no 2D curves, an empty loop). The
// first is the point nearest the middle of the face's parameter box. 0; 1
// null arguments or a face handle that is no live face; 2 its surface; 3 a
// 2D curve that cannot be evaluated.
int ax_GenerateSamplingPointsOnFace2(AX_ELEMENT* pzFace, int nWanted, double* adPoint, double* adUv, int* pnPoint);

#endif
