// Surfaces of revolution whose profile wanders out of the plane of the
// axis, rebuilt with the profile rotated into one half-plane.
#ifndef AX_MAKE_PROFILE_AND_AXIS_OF_REV_COPLANAR_H
#define AX_MAKE_PROFILE_AND_AXIS_OF_REV_COPLANAR_H

#include "hdr/ax_ElementRecord.h"

// The model's calculation tolerances and model tolerance 0. 0; 11, 12 the
// tolerances; 13 the repair.
int ax_MakeProfileAndAxisOfRevCoplanar(AX_ELEMENT* pzTSur);
// pfChanged (may be null) 1 when the surface was rebuilt. The trimmed
// surface changes only after the whole rebuild succeeded. 0; 21 the
// surface; 22 its geometry; 31 the repair; 32 the replacement.
int ax_MakeProfileAndAxisOfRevCoplanar2(const double adTol[3], double dTol, AX_ELEMENT* pzTSur, int* pfChanged);

#endif
