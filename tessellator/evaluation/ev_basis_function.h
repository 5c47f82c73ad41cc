// One B-spline basis function N_i,p of a knot vector: its value, its
// derivatives, its maximum and its extrema per knot span. Side 1 takes
// spans closed on the left, side 2 spans closed on the right.
#ifndef EV_BASIS_FUNCTION_H
#define EV_BASIS_FUNCTION_H

#include "tessellator/evaluation/ev_records.h"

// N_i,p(u); u at the ends of the domain U[p], U[m - p] gives 1 for the end
// function and 0 for the others.
EvStatus N_KNTBAS(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, double* pdValue);
// adDer[0..n]: the value and the derivatives 1..n (zero above p).
EvStatus N_KNTBAD(const EvKnotVector* pzKnot, int32_t i, int16_t p, double u, int16_t iSide, int n, double* adDer);
// The maximum of N_i,p and where it is taken, within dTol.
EvStatus N_KNTMAX(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* pdMax, double* pdAt);
// adMin[0..p], adMax[0..p]: the extrema on span t = [U[i + t], U[i + t + 1]].
EvStatus N_KNTMMA(const EvKnotVector* pzKnot, int32_t i, int16_t p, double dTol, double* adMin, double* adMax,
                  double* pdAt);

#endif
