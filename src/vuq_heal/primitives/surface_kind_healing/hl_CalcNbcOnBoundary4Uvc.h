// The stretch of a surface's side curve that a boundary uv-curve covers.
#ifndef HL_CALC_NBC_ON_BOUNDARY_4_UVC_H
#define HL_CALC_NBC_ON_BOUNDARY_4_UVC_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// The side curve (ac_GetNbfBndCrv: 1 u min, 2 u max, 3 v min, 4 v max)
// that a uv-curve boundary flag names: 1, 5, 11 -> 3; 2, 12 -> 4; 3, 6,
// 13 -> 1; 4, 14 -> 2; 0 for any other flag.
int hl_SideCurveOfBndFlag(int iBndFlag);

// adTol: point coincidence, underflow, fitting. iBndFlag -1 reads the
// uv-curve's own flag. *piUsedFlag (may be null) the flag used. *ppzNew a
// new curve from the uv-curve's start to its end, the caller's (nwFreNbs).
// 0; -1 the flag names no side (nothing logged); 1 model tolerance 0; 11
// the flag; 12 the surface; 13 the side curve; 14 its closedness; 15, 22,
// 24 terminals; 21 the 2D curve; 23 the 3D curve; 31, 32 projections; 41,
// 43 the seam end's side; 42, 44 projections from it; 51, 52 trimming; 53
// reversal; 54 normalising; 55 C0 continuity.
int hl_CalcNbcOnBoundary4Uvc(const double adTol[3], AX_ELEMENT* pzUvc, int iBndFlag, int* piUsedFlag,
                             NW_CURVE** ppzNew);

#endif
