// The final fit of the flexible generator: the working surface handed to the
// curve-and-point fitter, which moves and inserts control points until the
// points lie within the tolerance, and taken back with its parameter range.
#ifndef DI_SRFIT_GEN_FLEX_SURF_FIT_SURFACE_H
#define DI_SRFIT_GEN_FLEX_SURF_FIT_SURFACE_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

#include <cstdint>

// Points to within dTol of the working surface (global coordinates, in/out);
// gaps and (u, v) of all n points on the result, the parameters in the
// surface's own range. The model's tolerances and the thread's NURBS
// tolerances are put back on every way out. 0 (the surface refined, or
// unchanged when it met the tolerance already); 1 the model's tolerances
// cannot be read; 2 the thread's cannot be set (dTol / 10 below the point
// tolerance); 3 no kernel surface; 4 no normalised copy; 5 the fitter
// failed or did not converge; 6 no sample point could be projected; 7 the
// result cannot be taken back; 99 an exception. Failures leave the surface
// as it was.
int di_srfitGenFlexSurf_FitSurface(FitSurfaceData* pzSurface, int32_t n, const double* adPoints, double dTol,
                                   double* adGaps, double* adParams);

#endif
