// Surfaces approximated into order-4 NURBS within tolerance, in a body or
// in all loaded bodies.
#ifndef AX_CVASBZ_H
#define AX_CVASBZ_H

#include "hdr/ax_ElementRecord.h"

// What the per-element approximations of surfaces and curves take.
struct AX_APX_STEP_DATA {
    int iMode;
    double adTol[3];
};

// One trimmed surface: 0, 1 null data, or the approximation's code (with
// switch 246 AVOID_SELFINT_SURF_CREATION_IN_APX).
int st_ApproximateOneSrf(AX_ELEMENT* pzTSur, const AX_APX_STEP_DATA* pzData);
// With the current calculation tolerances and mode 0. 0; 1 the tolerances;
// 2 the walk (a failing surface is logged and the walk goes on).
int ax_ApproximateSurfInBody(AX_ELEMENT* pzBody);
// Every loaded body. 0; 1 null tolerances; 2 the walk.
int ax_cvasbz(const double* pdTol, int iMode);

#endif
