// Whether a NURBS curve winds like a spiral or a coil.
#ifndef GM_CHECK_NBC_SPIRAL2_H
#define GM_CHECK_NBC_SPIRAL2_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Only general curves (type 0
// or -1) are tested. The control polygon must turn back against its first
// edge and forward again; then the curve is sampled span by span: a
// curvature below the underflow tolerance means no spiral, a curvature that
// stays within half of its smallest value above it means a spiral. With
// iCircular the samples are also followed as arcs of a circle from sample to
// sample, and a curve that keeps doing so is a spiral too. *pnSpiral is 0
// or 1. 0; 1 a null argument; 2 ac_GetNbcType; 3 st_CheckCpts; 11 the
// order; 12 ac_GetNbcRational; 21 gr_SamplePointsOnCurve; 22 a curvature.
int gm_CheckNbcSpiral2(const double adTol[3], const NW_CURVE *pzCurve,
                       int iCircular, int *pnSpiral);

// The entry the approximation and healing callers use: gm_CheckNbcSpiral2
// with the circularity test.
int gm_CheckNbcSpiral(const double adTol[3], const NW_CURVE *pzCurve,
                      int *pnSpiral);

#endif
