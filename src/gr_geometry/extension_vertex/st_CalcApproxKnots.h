// Knot vectors of cubics that interpolate adaptively chosen points of a
// curve within the fitting tolerance, and the merging of two such vectors
// (the iso-curve knots of the bicubic surface approximation).
#ifndef ST_CALC_APPROX_KNOTS_H
#define ST_CALC_APPROX_KNOTS_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting. Pass points are added where
// the check of the trial cubic asks for them until it is accepted.
// *pnKnot = n + 6 and *ppdKnot (ts_calloc, ts_free): the curve's start
// four times, the source parameters of the n - 2 interior pass points, its
// end four times. 0; 1 no memory or a null argument; 2 no acceptable cubic
// after 200 added points; e x 100 + s for a failure e of step s (3 nwGetInt,
// 4 nwGetDbl, 10 gr_ReSetKnot, 6 an evaluation, 7 gr_mcCrNb00, 8 nwStNURB,
// 5 mcChkApx, 9 st_AddPassPoint). The outputs are written only on success.
int st_CalcApproxKnots(const double adTol[3], NW_CURVE* pzCurve, int32_t* pnKnot, double** ppdKnot);

// One pass point more, at source parameter t after position k of the n
// present ones (adParam, adPoint: room for n + 1 entries), and the
// normalised chord-length interpolation knots of all n + 1 rebuilt
// (adKnot: room for n + 7). 0; 1 a null argument or k outside 0 .. n - 2;
// e x 10 + 1 the new point's evaluation failed with e (nothing changed).
int st_AddPassPoint(const double adTol[3], NW_CURVE* pzCurve, int k, double t, int n, double* adKnot,
                    double* adParam, double* adPoint);

// One walk over both ascending vectors: values closer than dTol count once
// (the first vector's), the smaller of two different ones goes first; the
// walk ends when either vector ends. *ppdMerged (ts_calloc, ts_free) holds
// exactly *pnMerged values. 0; 1 no memory or a null argument.
int st_MergeKnots(double dTol, int32_t nA, const double* adA, int32_t nB, const double* adB, int32_t* pnMerged,
                  double** ppdMerged);

#endif
