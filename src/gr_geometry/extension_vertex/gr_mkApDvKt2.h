// Pass parameters of both directions of a surface for its approximation:
// linear where every sampled iso-curve is straight, else the common pass
// parameters of the sampled iso-curves.
#ifndef GR_MK_AP_DV_KT2_H
#define GR_MK_AP_DV_KT2_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. dAngle (radians, <= 0 none)
// is the end-tangent limit of the straightness test. iCurveMode, iCheckMode
// and iKnotMode go to gr_mkApDIs0 unchanged; aiPassCap (u, v; may be null,
// then -1 each) its pass caps. With iLimit the v division is bounded by the
// Bezier control-point count and piExceeded is required. With iMinSamples a
// direction with fewer than 4 breakpoints is sampled at least 4 times per
// span by the other direction.
// Each direction: order 2 (k = 4, parameters start, start, end, end on the
// surface's range, knots 0, 0, 1, 1) or 4 (k = pass count + 6, parameters
// {start x 4, interior pass parameters, end x 4}, interpolation knots on
// [0, 1]); the arrays are new (ts_free). 0; -2 a direction did not converge
// (outputs written); 0 with *piExceeded 1 and nothing else written when the
// limit is exceeded; -99 interrupted; 1 a missing output or no memory;
// e x 10 + s a callee failing with e at step s: 2 nfGetInt, 9
// gr_CheckNbfOpnCls, 3 the knots, 8 gr_ReSetKnot, 10
// gm_GetNumCptOfBezierSurface, 4 nfNbsUvv, 5 gr_gtptvc, 6 mcCkOnLn2, 7
// gr_mkApDIs0.
int gr_mkApDvKt2(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, int iCurveMode, int iCheckMode,
                 int iKnotMode, const int* aiPassCap, int iLimit, int iMinSamples, int* piUOrder, int* piVOrder,
                 int* pnU, int* pnV, double** ppdUParam, double** ppdVParam, double** ppdUKnot, double** ppdVKnot,
                 int* piExceeded);

// gr_mkApDvKt2 without the angle test, with modes 0, 0, centripetal knots,
// no caps, no limit and no minimum samples.
int gr_mkApDvKt(const double adTol[3], NF_SURFACE* pzSurface, int* piUOrder, int* piVOrder, int* pnU, int* pnV,
                double** ppdUParam, double** ppdVParam, double** ppdUKnot, double** ppdVKnot);

#endif
