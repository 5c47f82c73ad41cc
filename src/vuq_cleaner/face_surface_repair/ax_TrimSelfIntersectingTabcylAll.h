// Tabulated cylinders whose sweeping curve intersects itself are trimmed to
// their faces before other repairs.
#ifndef AX_TRIM_SELF_INTERSECTING_TABCYL_ALL_H
#define AX_TRIM_SELF_INTERSECTING_TABCYL_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every face of the body over a checked snapshot with the calculation
// tolerances, error mode 0. 0; 1 "NULL pointer"; 2 the tolerances; else the
// walk's own code.
int ax_TrimSelfIntersectingTabcylInBody(AX_ELEMENT* pzBody);

// One face (adTol: the calculation tolerances): only tabulated cylinders,
// and a face with a UV curve without 2D curve is left. 0 also when nothing
// is trimmed or the direction flag is invalid (a cleared record); 1, 2, 3
// the geometry, type, UV-curve check; 5 the direction flag; 10 the sweeping
// curve; 12 its self-intersection test; 15 the trim; 99 an exception.
int st_TrimSelfIntersectingTabcylForFace(const double adTol[3], AX_ELEMENT* pzFace);

#endif
