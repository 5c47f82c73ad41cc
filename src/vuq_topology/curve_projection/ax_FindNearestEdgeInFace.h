// The boundary UV curve of a face nearest to a point of the face given by
// its (u, v) on the face's surface, and the parameter on that UV curve's
// edge curve nearest to the point.
#ifndef AX_FIND_NEAREST_EDGE_IN_FACE_H
#define AX_FIND_NEAREST_EDGE_IN_FACE_H

#include "hdr/ax_ElementRecord.h"

// iMode 0 chooses by the distance in UV space to the 2D curves, any other
// value by the 3D distance from the surface point to the edge curves; of
// equal distances the first met wins (loops in order, each in loop order).
// pdDistance is the 3D distance of the chosen curve in both modes; the UV
// distance and the nearest UV point are written in mode 0 only. Every
// output may be null. 0; 99 on failure (also for a face without UV curves).
int ax_FindNearestEdgeInFace(const double adTol[3], AX_ELEMENT* pzFace, const double adNbfParam[2], int iMode,
                             AX_ELEMENT** ppzUvc, double* pdEdgeParam, double* pdUvDistance, double adNearestUv[2],
                             double* pdDistance);

#endif
