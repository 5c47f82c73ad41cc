// Intersection curves of a finite plane with a trimmed surface.
#ifndef INT_PLANE_TRIM_SF_INTERSECT_H
#define INT_PLANE_TRIM_SF_INTERSECT_H

#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/zb_forms.h"

// The plane sections of the trimmed surface (inside its loops) cut to the
// plane's rectangle; a point exactly model tolerance 0 beyond the
// rectangle's border counts as inside. The section tolerance is dTol with
// iMode non-zero, else the fitting tolerance adTol[2]; with iMode non-zero
// the loop edges that lie in the plane within dTol and overlap no section
// are added too. More than one curve come in chain order and orientation.
// The outputs (may be null) are null and 0 on entry: *pnCurve curves in
// *papzCurve (ax_calloc; each curve nwFreNbs). 0; 99 a failure (logged
// under the failing callee's name; nothing handed out).
int int_PlaneTrimSfIntersect(const double adTol[3], double dTol, const NF_PLANE* pzPlane, NF_TRIM_SF* pzTrimSf,
                             int iMode, NW_CURVE*** papzCurve, int* pnCurve);

#endif
