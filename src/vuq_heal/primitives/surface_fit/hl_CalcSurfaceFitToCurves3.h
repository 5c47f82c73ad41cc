// A new surface through a set of 3D curves (a face's edge curves) within a
// fitting tolerance, grown from a start surface: a plane where the curves
// allow one, else the best of three runs of the surface fitter on a
// non-rational copy of the start, with superfluous knots removed.
#ifndef HL_CALC_SURFACE_FIT_TO_CURVES3_H
#define HL_CALC_SURFACE_FIT_TO_CURVES3_H

#include "nurbs/zb/zb_types.h"

// dAcceptTol: a looser tolerance under which the fitter keeps its best
// surface (-1 none). *ppzOut (required) and *ppzSecond (may be null) the
// fitted surface and the fitter's best one (the caller's, nfFreNbf).
// *pdStartGap (may be null): in, 0 keeps it; out, the start's gap to the
// curves. *pdNewGap (may be null) the handed-out surface's gap to the
// curves, measured after the knot removal; -1 when not known. iUnused and
// pUnused are ignored. Results: 0 fitted within dFitTol as measured on the
// curves (no surface when a plane start already fits); -1 nothing made; -2,
// -3, -100 the best partial fit (handed out; -100 also for a fit the fitter
// took for converged that misses the curves by more than dFitTol); -99 interrupted (nothing); 1 a null argument or the model
// tolerance; 2 the start's form; 3 to 7 the plane; 11, 12, 33, 41 the
// start copy; a fitter's failure code (nothing handed out).
int hl_CalcSurfaceFitToCurves3(const double adTol[3], double dFitTol, double dAcceptTol, const NF_SURFACE* pzStart,
                               int nCurve, NW_CURVE* const* apzCurve, int iUnused, int bInteractive,
                               NF_SURFACE** ppzOut, NF_SURFACE** ppzSecond, double* pdStartGap, double* pdNewGap,
                               void* pUnused);

#endif
