// Whether a UV point of a face lies on the face's boundary, and where.
#ifndef AX_CHECK_UV_PNT_ON_FACE_BOUNDARY_H
#define AX_CHECK_UV_PNT_ON_FACE_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"

// *pbIsOnLoop 1 when the surface point at adNbfParam lies within dTol of a
// loop of the face; then the nearest UV curve of the nearest such loop,
// the edge parameter and the UV point nearest to the point on it, and the
// 3D distance are written, each when asked. Otherwise *pbIsOnLoop is 0 and
// the other outputs are left as they were. 0; 99 on failure.
int ax_CheckUVPntOnFaceBoundary(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const double adNbfParam[2],
                                int* pbIsOnLoop, AX_ELEMENT** ppzUvc, double* pdEdgeParam, double adNearestUv[2],
                                double* pdDistance);

#endif
