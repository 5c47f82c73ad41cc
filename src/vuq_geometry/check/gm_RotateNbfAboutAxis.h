// Turning a closed surface of rotation (cylinder, cone, sphere, torus,
// surface of revolution) about its own axis: the seam moves by an angle,
// the geometry stays.
#ifndef GM_ROTATE_NBF_ABOUT_AXIS_H
#define GM_ROTATE_NBF_ABOUT_AXIS_H

#include "nurbs/zb/zb_types.h"

// The frame of the analytic form of a surface of types 2 to 6: origin,
// reference direction x, y, axis, begin and end angle. 0; 1 null
// arguments; 2 no form of such a type attached.
int gm_GetRotationFrame(const NF_SURFACE* pzSurface, double adOrigin[3], double adX[3], double adY[3],
                        double adAxis[3], double* pdBgn, double* pdEnd);

// Walks the surface's rotation direction (its rotation parameter) at the
// parameter of the other direction farthest from the axis and unwraps the
// angle about the axis, measured from x towards y. *piSense is 1 when the
// angle grows with the parameter, -1 when it falls; *pdTurn the angle the
// direction covers (2 pi for a full turn); adAt the parameter of the other
// direction used. 0; 1 null arguments or no frame; 2 rotation parameter;
// 3 every sample on the axis; 4 evaluation.
int gm_GetRotationSense(const NF_SURFACE* pzSurface, int* piSense, double* pdTurn, double* pdOther);

// A new surface (nfFreNbf): the surface re-parameterised in its rotation
// direction so that its seam lies dAngle radians (from x towards y) past
// the old one, carrying its form with x and y turned by dAngle about the
// axis (x' = cos a x + sin a y, y' = -sin a x + cos a y; a revolution's
// profile turned with them); the normal direction, rotation parameter and
// type stay. The form must be attached and the surface closed in its
// rotation direction. An angle that is a whole number of turns gives a
// copy. *pdSeam (optional) receives the old parameter of the new seam (the
// start parameter for a copy). 0; 1 null arguments; 2 frame or sense; 3
// "not a full turn"; 4 the seam parameter; 5 the re-parameterisation; 6 the
// new form.
int gm_RotateNbfAboutAxis(const NF_SURFACE* pzSurface, double dAngle, NF_SURFACE** ppzResult,
                          double* pdSeam = nullptr);

#endif
