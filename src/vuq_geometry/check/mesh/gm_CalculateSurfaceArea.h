// Sizing a surface without a mesh: the exact area of an analytic form, the
// area enclosed by a loop of planar curves with a bound on the polygon's
// error, and the area of a surface's boundary loop in the plane of its
// oriented box.
#ifndef GM_CALCULATE_SURFACE_AREA_H
#define GM_CALCULATE_SURFACE_AREA_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. *pbComputed 1 when *pdArea
// holds the area of a plane, cylinder, cone, sphere or torus (a torus whose
// tube radius exceeds its major radius has none). 0 done; -1 an infinite
// plane; 1 null argument; 2 type; 3 invalid type; 4, 5 form check and
// attachment; 11-13, 21-23, 31-34, 41-43, 51-53 per form; 61 negative area.
int gm_CalcSurfaceAreaByAnalytic(const double adTol[3], NF_SURFACE* pzSurface, int* pbComputed, double* pdArea);

// The loop c_0 .. c_{n-1} (x and y used): *pdArea the enclosed area,
// *pdSigned the signed one (counter-clockwise positive), *pdErrorArea a bound
// on the polygon's error; *pbSmall 1 when dLimit exceeds the area. Outputs
// optional. With dGapTol >= 0 an end farther than it from the next start
// gives -1; -2 when a curve cannot be broken at its samples. 1 null input; 2
// small asked with a limit below the underflow tolerance; 3 no curve; 4, 5
// closing points; 11-16 per curve; 21 a polygon vertex; 22 an error area.
int gm_CalcMinimumAreaSeparatedByCurves2D2(const double adTol[3], double dLimit, double dGapTol, int nCurve,
                                           NW_CURVE* const* apzCurves, int* pbSmall, double* pdArea,
                                           double* pdSigned, double* pdErrorArea);
// The same with the coincidence tolerance as the gap tolerance; *pbDone
// (required) is 1 on success.
int gm_CalcMinimumAreaSeparatedByCurves2D(const double adTol[3], double dLimit, int nCurve, NW_CURVE* const* apzCurves,
                                          int* pbDone, int* pbSmall, double* pdArea, double* pdErrorArea);
// The boundary loop of the surface in the plane of its oriented box's first
// two axes. *pbDone (required) stays 0 when the loop is open or cannot be
// broken (result 0). 1 null argument; 2 limit below the coincidence
// tolerance; 11-14 box, frame, copy, transform; 21-23 boundary curves; 31
// the loop area failed.
int gm_CheckMinimumSurfaceAreaByProjection(const double adTol[3], double dLimit, NF_SURFACE* pzSurface, int* pbDone,
                                           int* pbSmall, double* pdArea, double* pdErrorArea);

#endif
