// Sample parameters of a NURBS surface in u and v (gr_SamplePointsOnSurface).
#ifndef GM_SAMPLE_POINTS_ON_SURFACE_H
#define GM_SAMPLE_POINTS_ON_SURFACE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// The routine with the caller's tolerances; its codes.
int gm_SamplePointsOnSurface(const double adTol[3], NF_SURFACE* pzSurface, int iPoleMode, int nU, int nV,
                             int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV);
// The current model's calculation tolerances with dKnotTol as the underflow
// tolerance; the accessor's code when they are unreadable.
int gm_SamplePointsOnSurface_opt(double dKnotTol, NF_SURFACE* pzSurface, int iPoleMode, int nU, int nV,
                                 int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV);
// Pole mode 0.
int gm_SamplePointsOnSurface(double dKnotTol, NF_SURFACE* pzSurface, int nU, int nV, int32_t* pnU, double** ppdU,
                             int32_t* pnV, double** ppdV);

#endif
