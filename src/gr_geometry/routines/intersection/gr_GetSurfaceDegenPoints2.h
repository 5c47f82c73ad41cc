// The pole points of a surface with the boundary flag each carries.
#ifndef GR_GET_SURFACE_DEGEN_POINTS2_H
#define GR_GET_SURFACE_DEGEN_POINTS2_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

class GrgGeometryRoutines;

// Up to four points: the u pole points first (flag 6 when the surface is
// closed in u for division, else 13 start / 14 end), then the v pole points
// (5, else 11 / 12). Pole flags 0 or -1 give no point, 1 the start, 2 the
// end, 3 both. *pnCount holds the points read even on failure. 0; 1 a bad
// pole flag; else the failing read's code.
int gr_GetSurfaceDegenPoints2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                              NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole, int32_t iPoleMode,
                              int32_t* pnCount, int32_t aiFlag[4], double aadPoint[4][3]);
// Pole mode 0.
int gr_GetSurfaceDegenPoints(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dTol0, double dTol3,
                             NF_SURFACE* pzSurface, int32_t iUPole, int32_t iVPole, int32_t* pnCount,
                             int32_t aiFlag[4], double aadPoint[4][3]);

#endif
