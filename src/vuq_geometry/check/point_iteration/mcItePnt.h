// A point moved onto the common points of two NURBS surfaces by projecting
// it alternately onto each of them.
#ifndef MC_ITE_PNT_H
#define MC_ITE_PNT_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. adUv (in/out): u, v on the
// first surface, then u, v on the second. dModLimit: the farthest the point
// may move from adP0; below the fitting tolerance the model's limit of
// modification. bTangentPlaneStep allows a step through the line of the two
// tangent planes when the corrections keep one direction. adDev (d1, d2)
// and piLimit may be null; *piLimit is 0 on entry and 1 when the point ran
// past the limit.
// 0 converged (point, adUv, adDev written); 1 "Large modification Limit"
// (nothing written) or "Not iterate" (point, adUv, adDev written); 11, 12
// the first projections, 21, 22 a pass, 31, 32 a projection after an
// extrapolation failed (nothing written).
int mcItePnt2(const double adTol[3], const double adP0[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
              double dModLimit, int bTangentPlaneStep, double adUv[4], double adPoint[3], double adDev[2],
              int* piLimit);
// mcItePnt2 with the model's limit, no tangent-plane step, no deviations.
// Callers that must tell the two answers 1 apart use mcItePnt2.
int mcItePnt(const double adTol[3], const double adP0[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
             double adUv[4], double adPoint[3]);
// One projection of adP onto each surface (the second from the first foot);
// adPoint the midpoint of the two feet. With adDir (may be null) a foot on
// the seam of a closed surface goes to the side adDir leaves through, and
// only then is adUv written. adDev (may be null): the distances of the
// midpoint from the two surfaces. adTol is not read. 0, or 10 x the
// projection's code + 3.
int mcItePntFirst(const double adTol[3], const double adP[3], const double adDir[3], NF_SURFACE* pzSurf1,
                  NF_SURFACE* pzSurf2, double adUv[4], double adPoint[3], double adDev[2]);

#endif
