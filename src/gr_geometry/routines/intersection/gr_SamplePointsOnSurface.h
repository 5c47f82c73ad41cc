// Sample parameters of a surface per knot span, denser next to poles, and
// the refinement of a surface by inserting those samples as knots.
#ifndef GR_SAMPLE_POINTS_ON_SURFACE_H
#define GR_SAMPLE_POINTS_ON_SURFACE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Per direction whose count is asked: the start of each span between
// distinct knots (underflow tolerance) and nPer - 1 equal steps, 3 nPer in
// a span touching a pole of that end, then the last distinct knot. A list
// (ts_free) is built only when its count is asked and handed over when its
// out is given. iPoleMode is the no-store flag of the pole check.
// 0; 1 null surface or tolerances, a density below 1 for an asked
// direction, a pole flag outside -1 to 3, or a list too long; 2 no memory; else the callee's code.
int gr_SamplePointsOnSurface(const double adTol[3], NF_SURFACE* pzSurface, int iPoleMode, int nPerSpanU,
                             int nPerSpanV, int32_t* pnU, double** ppdU, int32_t* pnV, double** ppdV);

// A new surface (nfFreNbf) with the samples of both directions (the order
// per span, twice that when rational) inserted as knots. 0; 1 null
// pointer; 2 orders, 3, 4 rational flags unreadable; 5 sampling; 6, 7 the
// u, v insertion failed; -1, -2 the u, v insertion declined (no surface).
int gm_IncreaseControlPointsOfSurface(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzNew);

#endif
