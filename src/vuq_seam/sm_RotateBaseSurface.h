// Turning the base surface of a face about its closed direction, so that
// its seam moves by an angle.
#ifndef SM_ROTATE_BASE_SURFACE_H
#define SM_ROTATE_BASE_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// dAngle in degrees. Cylinders, cones, spheres and tori turn about their
// axis: the direction must be the surface's rotation parameter (330
// "invalid rotate direction"), the net is re-parameterised so that its seam
// lies dAngle past the old one, and the form's frame turns with it (a net
// of such a type without form turns as other surfaces do). Other surfaces
// must be closed in the direction (120 "not closed surface") and restart at
// s + (e - s) dAngle / 360 of its range. The result becomes the face's base
// surface; the face's uv curves follow the new parameters exactly. 0; 110
// face type; 120 cone, 130 torus, 140 cylinder, 150 sphere, 160 other
// surfaces (the form routine's failure).
int sm_RotateBaseSurface2(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dAngle);
// The same by n quarter turns.
int sm_RotateBaseSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int n);

#endif
