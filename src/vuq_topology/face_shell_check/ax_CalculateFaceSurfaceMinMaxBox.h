// The min-max box of a face's surface: minimum x, y, z, then maximum x, y,
// z, taken over the surface's control points (a NURBS surface with
// positive weights lies in their hull), so it holds the whole surface, not
// only the face's part of it.
#ifndef AX_CALCULATE_FACE_SURFACE_MIN_MAX_BOX_H
#define AX_CALCULATE_FACE_SURFACE_MIN_MAX_BOX_H

#include "hdr/ax_ElementRecord.h"

// adTol: calculation tolerances (the underflow is the smallest weight
// accepted). 0; 1 a null argument; 2 the surface; 3 a control point; 99 an
// exception. The box is written only on success.
int ax_CalculateFaceSurfaceMinMaxBox(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6]);

#endif
