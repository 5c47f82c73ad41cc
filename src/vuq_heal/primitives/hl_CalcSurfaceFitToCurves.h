// A new surface through a set of 3D curves (a face's edge curves) within a
// fitting tolerance, grown from a start surface.
// Least form: the three trials of the fitter run on a non-rational copy of
// the start; the first that converges is taken, else the one with the
// smallest gap (as -100). The plane start and the knot reduction of the
// full form are not built: a plane start is refused with
// AX_RC_NOT_AVAILABLE (90) and an error record naming itself.
#ifndef HL_CALC_SURFACE_FIT_TO_CURVES_H
#define HL_CALC_SURFACE_FIT_TO_CURVES_H

#include "nurbs/zb/zb_types.h"

// *ppzOut (required, the caller's: nfFreNbf) and *pdNewGap (may be null)
// the fitted surface and its largest gap to the curves. 0 within
// dFitTol; -1 nothing made; -100 the trial with the smallest gap (handed
// out); -99 interrupted (nothing); 1 "NULL pointer"; 11 copying the start;
// 33 its rational flags; 41 its approximation; 90 a plane start; a
// fitter's failure code when no trial made a surface.
int hl_CalcSurfaceFitToCurves(const double adTol[3], double dFitTol, const NF_SURFACE* pzStart, int nCurve,
                              NW_CURVE* const* apzCurve, int iUnused, NF_SURFACE** ppzOut, double* pdNewGap);

#endif
