// The surface point nearest to a 3D point by sampling: every knot patch is
// sampled on a regular grid (twice the order per direction, doubled for a
// rational direction), pole rows skipped, and the winner refined on a finer
// 7 x 7 grid around it. Used as the start value of foot-point searches.
#ifndef GR_SCSTPT1_OPT_H
#define GR_SCSTPT1_OPT_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dTol is the caller's search
// tolerance (kept for the callers; the grid does not depend on it).
// iPoleMode is accepted for the callers; the surface's own pole flags decide
// the skipped rows. Outputs may be null; (u, v) in the surface's own
// parameters. 0 found; -1 no grid point (only with bNoFallback; otherwise
// the library's stationary-point search answers); 1 null surface or point;
// 10 c + 3 a grid point could not be evaluated (c the evaluator's code);
// 12 a zero weight; 10 c + 4 the stationary-point search failed.
int gr_scstpt1_opt(const double adTol[3], double dTol, const double adPoint[3], NF_SURFACE* pzSurface,
                   int bNoFallback, int iPoleMode, double adFoot[3], double* pdU, double* pdV, double* pdDist);
// Pole mode 0.
int gr_scstpt1(const double adTol[3], double dTol, const double adPoint[3], NF_SURFACE* pzSurface, int bNoFallback,
               double adFoot[3], double* pdU, double* pdV, double* pdDist);

#endif
