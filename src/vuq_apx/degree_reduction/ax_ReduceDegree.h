// Lowering the order of a curve or surface element's geometry to a target
// order: method 1 reduces the degree of the Bezier segments within the
// tolerance, any other method hands the element to the general
// approximation. Analytic forms that their switches keep are left alone;
// surfaces of revolution and tabulated cylinders have their profile
// reduced and are rebuilt from it.
#ifndef AX_REDUCE_DEGREE_H
#define AX_REDUCE_DEGREE_H

#include "hdr/ax_ElementRecord.h"

// adTol: distance, small, approximation tolerance (for curves tol 3 becomes
// the strict fit tolerance of an isolated edge while the model asks not to
// move them). *piChanged (may be null; written on success) 1 when new
// geometry was stored. 0 or the code of the failing step; the element keeps
// its geometry on failure.
int ax_ReduceCurveDegree(const double adTol[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzCurve, int* piChanged);
int ax_ReduceSurfaceDegree(const double adTol[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzSurface,
                           int* piChanged);

// Treatment of a surface form: 0 general, 1 leave alone, 2 reduce the
// profile, 3 a torus reduced as a surface of revolution. 0; 1 "NULL pointer".
int ax_CheckSurfaceTypeToSkipApx(int iType, int* piTreatment);

// The profile reductions of a surface of revolution (form 6) and of a
// tabulated cylinder (form 7). 0 or the code of the failing step.
int st_ReduceDegreeOfProfileRev(const double adTol[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzSurface,
                                int* piChanged);
int st_ReduceDegreeOfProfileTab(const double adTol[3], int iTargetOrder, int iMethod, AX_ELEMENT* pzSurface,
                                int* piChanged);

#endif
