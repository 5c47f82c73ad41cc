// Spherical faces whose surface has a pole inside or on the border of the
// face: the base surface is trimmed to the face, then the face is divided
// along the rotation parameter (when the model's flag asks for it) or its
// surface is replaced by a sphere of the same centre and radius whose axis
// is turned so that the poles lie outside the face.
#ifndef AX_AVOID_SPHERE_WITH_POLE_ALL_H
#define AX_AVOID_SPHERE_WITH_POLE_ALL_H

#include "hdr/ax_ElementRecord.h"

// 0, also for a face that is no target; 5 the tolerances; 11, 13 the target
// test; 14 the rotation of the poles.
int ax_AvoidSphereWithPoleInFace(AX_ELEMENT* pzFace);
// Every face of the body, found again by id (progress 0 to 100, failures
// logged).
int ax_AvoidSphereWithPoleInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model.
int ax_AvoidSphereWithPoleAll();

// Divides the face or replaces its surface. 0; 11 surface; 12 type; 21 the
// division decision; 22 the division; 23 the replacement; 24 the clean-up.
int ax_RotateSpherePole2SafeLocation(const double adTol[3], AX_ELEMENT* pzFace);

// The number of division parameters (0 to 2) the face's sphere asks for,
// and the rotation parameter (0 u, 1 v; -1 when not decided). bLookAtPoles
// lets the polar range of the face lower the count. 0; 11 to 15 the
// surface, its form and its rotation parameter; 21, 31 model tolerance 0.
int st_IsFace2BeDivided(const double adTol[3], AX_ELEMENT* pzFace, int bLookAtPoles, int* pnDivision,
                        int* piRotation);

#endif
