// Point tests near a surface boundary, shared by the boundary routines of
// this directory (not exported beyond it).
#ifndef GR_BOUNDARY_POINT_TESTS_H
#define GR_BOUNDARY_POINT_TESTS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// *piOn 1 when the point lies within dTol of the surface near boundary fBnd
// (1..4) at dParam. 0; 1 bad fBnd; 3 the iso curve; 4 its projection.
int st_IsPointOnSurface(const double adTol[3], double dTol, const double adPoint[3], NF_SURFACE* pzSurface,
                        int32_t fBnd, double dParam, int32_t* piOn);

// *piOn 1 when a point at distance dDist from boundary fBnd really sits at
// the opposite boundary of a surface closed across. 0; 1 bad fBnd; 11, 12
// range or evaluation; 21 pole flags; 22 pole points.
int st_CheckPointOnOppositeBoundary(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0,
                                    double dTol3, double dTol, const double adPoint[3], NF_SURFACE* pzSurface,
                                    int32_t iPoleMode, int32_t fBnd, const double adFoot[3], double dFootParam,
                                    double dDist, int32_t* piOn);

#endif
