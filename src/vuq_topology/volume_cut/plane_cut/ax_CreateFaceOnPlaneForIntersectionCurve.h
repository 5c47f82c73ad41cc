// A temporary planar face that covers a box, for intersecting faces with a
// plane by face-face intersection.
#ifndef AX_CREATE_FACE_ON_PLANE_FOR_INTERSECTION_CURVE_H
#define AX_CREATE_FACE_ON_PLANE_FOR_INTERSECTION_CURVE_H

#include "hdr/ax_ElementRecord.h"

// A face of the current body in the plane through adPlaneOrigin with
// normal adPlaneNormal, bounded by its surface's full parameter range: the
// projection of the box (aadBox min and max corners) onto the plane, one
// unit wider on each side. The face belongs to the caller (ax_dlfcal). 0;
// 99 after a logged failure (null arguments, a zero normal, a failed
// step).
int ax_CreateFaceOnPlaneForIntersectionCurve(const double adTol[3], const double adPlaneOrigin[3],
                                             const double adPlaneNormal[3], const double aadBox[2][3],
                                             AX_ELEMENT** ppzFacePlane);

#endif
