// Division of a set of faces of one body by a plane, both sides kept, and
// which of the resulting faces lie above the plane and which below.
#ifndef AX_DIVIDE_FACES_BY_PLANE_H
#define AX_DIVIDE_FACES_BY_PLANE_H

#include "hdr/ax_ElementRecord.h"

// The faces must belong to the current body. dPlaneTol negative: the
// default band of 200 x t0. bUseSsi divides through surface intersection
// with a temporary plane face, else by the faces' sections with the plane.
// The outputs (any may be null) receive the resulting faces above the
// plane or undecided, and those below (kernel-allocated, ax_free). 0; 99
// after a logged failure (faces of another body, a zero normal); the faces
// may then be partly divided and the outputs are not set.
int ax_DivideFacesByPlane2(double dPlaneTol, const double adOrigin[3], const double adNormal[3], int nFace,
                           AX_ELEMENT* const* apzFace, int bUseSsi, int* pnFaceUpper, AX_ELEMENT*** papzFaceUpper,
                           int* pnFaceLower, AX_ELEMENT*** papzFaceLower);
// bUseSsi 0.
int ax_DivideFacesByPlane(double dPlaneTol, const double adOrigin[3], const double adNormal[3], int nFace,
                          AX_ELEMENT* const* apzFace, int* pnFaceUpper, AX_ELEMENT*** papzFaceUpper,
                          int* pnFaceLower, AX_ELEMENT*** papzFaceLower);

#endif
