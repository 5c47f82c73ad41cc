// Surface records of the 400 group: 401 NURBS surface, 402 plane, 403 to
// 407 surfaces of revolution (sphere, cylinder, cone, torus, general
// revolution) and 408 tabulated cylinder, and the preparation of a
// surface's analytic form before it is written.
//
// Like the curve writers, these never change the model: scaling by 1 / the
// original unit, attaching forms and deciding a tabulated cylinder's
// rotation parameter act on a copy of the surface's record. Each record is
// built whole and written with one checked write.
//
// The records of revolution and of the tabulated cylinder are written from
// the surface's form record, with its form switch on (36 cylinders, 37
// cones, 34 spheres, 35 tori, 38 revolutions, 39 tabulated cylinders) and
// its rotation parameter known. A surface without its form record (the
// geometry layer cannot derive the forms of rotation) or with an unknown
// rotation parameter (there is no test to decide it) is written as a 401
// record carrying its analytic type code, as with the switch off. A form
// record that cannot be written (a cone without height, say) is logged and
// the surface goes general; a torus keeps its type code in the 401 record.
#ifndef AX_WRTSUR_H
#define AX_WRTSUR_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// One surface element as a 401 to 408 record. 0; 1 the surface or its
// record is not available; 2 the model's tolerances; 3 the Bezier form
// that switch 47 NURBS_SF_BEZIER asks for cannot be made (an analytic form
// whose form switch is on, other than a plane, and a rational surface
// whose weights are not all 1 would need an approximation); 4 the
// analytic form could not be attached; 11
// display values; 12 the colour mapping; 13 a flag of the record is out of
// range; 41 the write failed ("file writing error").
int ax_wrtsur(FILE* pzFile, int32_t iId, AX_ELEMENT* pzSurface);

// The 402 record of a plane or an infinite plane (the surface's record as
// it is). 11 "This surface is not plane type."; otherwise as ax_wrtsur.
int ax_wrtbpl(FILE* pzFile, int32_t iId, AX_ELEMENT* pzSurface);

// Prepares the surface element's own record in place (before it is
// written into a version-3 member): attaches the analytic form of a type
// whose form switch is on (switch 33 planes, 36 cylinders, 37 cones, 34
// spheres, 35 or 38 tori, 38 revolutions, 39 tabulated cylinders). The
// NURBS net is not recomputed from the form (the geometry layer offers no
// such computation yet; the net stays as it is). With bRecalculate and
// switch 47 NURBS_SF_BEZIER a surface without such a form becomes general
// in Bezier form (by knot insertion, so the UV curves on it stay valid).
// 0; 99 after a logged failure, also when the Bezier form cannot be made
// (see ax_wrtsur).
int ax_PrepareSurfaceGeometryForWritingQox(const double adTol[3], AX_ELEMENT* pzSurface, int bRecalculate);

#endif
