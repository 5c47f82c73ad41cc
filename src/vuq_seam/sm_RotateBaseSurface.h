// Turning the base surface of a face about its closed direction, so that
// its seam moves by an angle.
#ifndef SM_ROTATE_BASE_SURFACE_H
#define SM_ROTATE_BASE_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// dAngle in degrees. Cylinders, cones, spheres and tori are rebuilt from
// their analytic form, other surfaces re-parameterised. 0; 110 face type;
// 120 cone, 130 torus, 140 cylinder, 150 sphere, 160 other surfaces (the
// form routine's failure). In this build the rebuilding of analytic forms
// and the re-parameterisation are not available yet: such a turn fails with
// the form's code after validating the direction (330 "invalid rotate
// direction", 120 "not closed surface").
int sm_RotateBaseSurface2(const double adTol[3], AX_ELEMENT* pzFace, int iDir, double dAngle);
// The same by n quarter turns.
int sm_RotateBaseSurface(const double adTol[3], AX_ELEMENT* pzFace, int iDir, int n);

#endif
