// Intersection curves of a finite plane with a trimmed surface.
#ifndef INT_PLANE_TRIM_SF_INTERSECT_H
#define INT_PLANE_TRIM_SF_INTERSECT_H

#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/zb_forms.h"

// The parts of the plane's curves with the trimmed surface's surface that
// lie on the plane's rectangle and inside the trimmed surface's loops; the
// tolerance is dTol with iMode non-zero, else the fitting tolerance
// adTol[2]. Until the general trimmed-surface intersection is built, the
// surfaces served are planes and cylinders (others: 90, "not available
// yet"). The outputs (may be null) are null and 0 on entry: *pnCurve curves
// in *papzCurve (ax_calloc; each curve nwFreNbs). 0; 99 a failure.
int int_PlaneTrimSfIntersect(const double adTol[3], double dTol, const NF_PLANE* pzPlane, NF_TRIM_SF* pzTrimSf,
                             int iMode, NW_CURVE*** papzCurve, int* pnCurve);

#endif
