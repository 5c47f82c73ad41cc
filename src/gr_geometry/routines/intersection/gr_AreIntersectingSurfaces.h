// Whether two surface pieces come closer than a distance anywhere: boxes of
// the control nets end the search early, single Bezier patches are tested
// by a nearest point and an alternating-projection search for a common
// point, everything else is split and tested again (at most 10 levels).
#ifndef GR_ARE_INTERSECTING_SURFACES_H
#define GR_ARE_INTERSECTING_SURFACES_H

#include "nurbs/zb/zb_types.h"

// adTol: point, underflow, fitting tolerance; they are installed as the
// thread's tolerances while the test runs. The reference surfaces only get
// their polynomial forms prepared (callers pass the pieces again). On
// success *piIntersecting is 1 or 0 and, with 1, adParam (optional) holds
// (u, v) on piece A then (u, v) on piece B. pnFailed (optional) is raised by
// one for every common-point search that failed and was counted as "not
// intersecting", so a caller can tell that the answer is not a full check.
// 0; 1 a null argument; else the failing step's code.
int gr_AreIntersectingSurfaces(const double adTol[3], double dTol, NF_SURFACE* pzRefA, NF_SURFACE* pzRefB,
                               NF_SURFACE* pzA, NF_SURFACE* pzB, int* piIntersecting, double* adParam,
                               int* pnFailed = nullptr);

#endif
