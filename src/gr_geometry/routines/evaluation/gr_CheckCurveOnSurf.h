// Whether a 3D curve lies on a surface within a tolerance: the curve is
// walked at knot-based samples, each projected from the previous foot
// point, with a uv curve of the same edge as an optional guide and a
// recovery search where a projection fails.
#ifndef GR_CHECK_CURVE_ON_SURF_H
#define GR_CHECK_CURVE_ON_SURF_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting (installed as the thread's
// tolerances for the run). dUvDist and dUvAngle (degrees) decide when the uv
// curve's point is taken as reference; dOnTol is the on-surface distance.
// *pbOnSurf 1 when every sample lies within dOnTol. piSpan, adLastUv and
// pnCount are optional; the arrays (ts_free) are filled only when pnCount is
// given too. 0, or the failing callee's code times 10 plus the step: 2
// counts, 3 knots, 4 first projection, 5 curve point, 6 projection, 7 knot
// reduction, 8 recovery, 9 rational check; 11 to 13 internal inconsistency.
int gr_CheckCurveOnSurf3(const double adTol[3], double dUvDist, double dUvAngle, double dOnTol, NW_CURVE* pzCurve,
                         NF_SURFACE* pzSurface, const NW_CURVE* pzUvCurve, const double adStartUv[2], int bNoRecovery,
                         int* pbOnSurf, int32_t* piSpan, double adLastUv[2], int32_t* pnCount, double** ppdParam,
                         double** ppdPoint, double** ppdUv);

#endif
