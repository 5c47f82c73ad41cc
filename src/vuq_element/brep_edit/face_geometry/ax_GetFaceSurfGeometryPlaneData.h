// Whether a face's surface is a plane (analytic type 1) or an infinite
// plane (8), with its origin and unit normal.
#ifndef AX_GET_FACE_SURF_GEOMETRY_PLANE_DATA_H
#define AX_GET_FACE_SURF_GEOMETRY_PLANE_DATA_H

#include "hdr/ax_ElementRecord.h"

// adTol: point coincidence, underflow, fitting. The three outputs may be
// null. *pbIsPlane starts at 1 and becomes 0 for another type. With
// bApproximate a surface of another type is first offered to the
// approximation by an analytic surface. 0; 99 on failure (no surface, a
// plane without its plane data, a normal too short), logged under the
// function's name.
int ax_GetFaceSurfGeometryPlaneData(const double adTol[3], AX_ELEMENT* pzFace, int bApproximate, int* pbIsPlane,
                                    double adOrigin[3], double adNormal[3]);

#endif
