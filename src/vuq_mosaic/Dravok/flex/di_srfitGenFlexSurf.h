// The flexible generator: a faired least-squares B-spline surface through
// points with normals, in their local frame, refined in up to two stages
// when too many points stay out of the gap tolerance, or handed to the
// curve-and-point fitter when a tolerance is asked for.
#ifndef DI_SRFIT_GEN_FLEX_SURF_H
#define DI_SRFIT_GEN_FLEX_SURF_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Mode 0 polynomial-guided, else patch-guided (1 adds extension points).
// *pbFound must be 0 on entry (else nothing is done and 0 returned); it
// turns 1 only with a surface in *pzSurface (global coordinates; the caller
// passes a cleared record and frees it). Then n gaps and 2 n parameters are
// written: the surface's own (u, v), which are the local x and y unless the
// final fit reparameterised it. 0 also when no surface could be made;
// 1 a missing array or n < 1; 2 points without extent across the frame's
// z axis; else 10 + the code of a failed knot insertion, 20 + that of a
// failed refit (the output then holds the best surface so far).
int srfitGenFlexSurf(int32_t iMode, int32_t n, const double* adPoints, const double* adNormals,
                     const double adOrigin[3], const double adAxes[9], const FlexFitParams* pzParams,
                     int32_t* pbFound, FlexFitReport* pzReport, FitSurfaceData* pzSurface, double* adGaps,
                     double* adParams);

// Points whose |gap| exceeds the tolerance (strictly), over all n.
int32_t srfitCountMisses(int32_t n, const double* adGaps, double dTol);

#endif
