// One B-spline basis function N_i,p of a knot vector rather than all the
// functions of a span: its value, its derivatives, its maximum, and its
// smallest and largest value on each span of its support. Side 1 takes
// spans closed on the left, side 2 spans closed on the right.
#ifndef EV_BASIS_H
#define EV_BASIS_H

#include "tessellator/evaluation/ev_records.h"

// N_i,p(u); at the ends of the domain U[p] and U[m - p] the end functions
// are 1 and all others 0.
EvStatus N_KNTBAS(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, double* pdValue);
// adDer[0..n]: N_i,p(u) and its derivatives 1..n, zero above p.
EvStatus N_KNTBAD(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, int32_t n,
                  double* adDer);
// The maximum of N_i,p and where it lies, by Newton on the derivative
// within dTol.
EvStatus N_KNTMAX(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* pdMax, double* pdParam);
// adMin[t], adMax[t] (t = 0..p): the extrema of N_i,p on [U[i + t], U[i + t + 1]],
// and where the maximum lies.
EvStatus N_KNTMMA(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* adMin, double* adMax,
                  double* pdParam);

#endif
