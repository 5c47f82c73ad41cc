// Exact intersection of a bounded plane with a plane, sphere, cylinder or
// cone, in the piece and direction of a reference curve (the approximate
// intersection it replaces).
//
// adTol: coincidence, underflow, fitting. *ppzOut is set to null on entry
// and gets a new curve (nwFreNbs) on success. *piStatus is written only on
// success: 0 the surfaces do not meet (*ppzOut a copy of the reference), 1
// the conic piece, 2 a piece shorter than the fitting tolerance, -1 (plane
// and plane only) coplanar or parallel planes, the reference projected onto
// the first plane.
#ifndef INT_INT_ANAL_INTERSECT_H
#define INT_INT_ANAL_INTERSECT_H

#include "nurbs/zb/zb_types.h"

// 0; 1 a null argument or the control-point count; 2, 3 the first and last
// control points; 4 a plane record; 5 the line; 6 a normal that cannot be
// made unit; 7 the foot on the line; 8 the copy; -100 the projection of the
// coplanar or parallel case failed (logged and cleared).
int int_IntPlnPln(const double adTol[3], const NF_PLANE* pzPlane1, const NF_PLANE* pzPlane2,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus);
// 0; 1 a null argument or the parameter range; 2 an evaluation; 3 the
// plane; 4 the sphere; 5 a projection onto the circle; 6 "Unsuitable Curve";
// 7 the arc; 8 the arc type; 9 the copy.
int int_IntPlnSph(const double adTol[3], const NF_PLANE* pzPlane, const NF_SPHERE* pzSphere,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus);
// A circle (axis across the plane), one or two lines (axis along it) or an
// ellipse. 0; 1 a null argument or the parameter range; 2 to 4 the
// evaluations; 5 the plane; 6 the cylinder; 7, 8 the axis feet; 9 the
// section type; 10 to 12 the line, ellipse and circle cases.
int int_IntPlnCyl(const double adTol[3], const NF_PLANE* pzPlane, const NF_CYLINDER* pzCylinder,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus);
// Lines through the apex, a circle or an ellipse; -300 for a parabola or
// hyperbola section (nothing built, *piStatus untouched). 0; 1 a null
// argument or the parameter range; 2 to 4 the evaluations; 5 the section
// type; 10, 12, 13 the line, circle and ellipse cases.
int int_IntPlnCon(const double adTol[3], const NF_PLANE* pzPlane, const NF_CONE* pzCone,
                  const NW_CURVE* pzReference, NW_CURVE** ppzOut, int* piStatus);

#endif
