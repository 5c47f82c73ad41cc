// The 3D curve that a UV curve traces on its surface: the surface's own
// boundary curve where the UV curve lies on a side of the range (whole, a
// piece, or the collapsed curve of a pole side), else the image of the UV
// curve. New records for the caller (nwFreNbs); the inputs stay as they
// were, except that the surface's closed and pole flags are refreshed.
#ifndef AX_CALCULATE_CURVE_FROM_UV_H
#define AX_CALCULATE_CURVE_FROM_UV_H

#include "nurbs/zb/zb_types.h"

// dDist: the on-boundary distance (not positive: model tolerance 2). bBest
// picks the side with the smallest largest distance. Optional outputs:
// *piCrossing 1 when the curve crosses the range and was divided; *ppzUv
// the UV curve matching the result on a side; *ppz3D the normalised 3D
// curve; *piFlag the boundary flag of the samples (-1 untested, 0 none);
// *piPole 1 for the collapsed curve of a pole side. 0; 2 model tolerance;
// 3 thread tolerances; 11 samples; 12 boundary test; 14, 15 closed and
// pole flags; 21 curve on the side; 22 division; 23 image; 31 normalising.
int ax_CalculateCurveFromUV3(const double adTol[3], double dCrossTol, double dDist, int bBest, NF_SURFACE* pzSurface,
                             const NW_CURVE* pzUvCurve, int* piCrossing, NW_CURVE** ppzUv, NW_CURVE** ppz3D,
                             int* piFlag, int* piPole);
// Crossing tolerance -1, no crossing or UV output.
int ax_CalculateCurveFromUV2(const double adTol[3], double dDist, int bBest, NF_SURFACE* pzSurface,
                             const NW_CURVE* pzUvCurve, NW_CURVE** ppz3D, int* piFlag, int* piPole);
// bBest 0.
int ax_CalculateCurveFromUV(const double adTol[3], double dDist, NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve,
                            NW_CURVE** ppz3D, int* piFlag, int* piPole);

#endif
