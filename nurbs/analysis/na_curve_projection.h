// Projection of a point onto a NURBS curve. Everything rests on the dot-sine
// of a parameter (the cosine between the unit tangent and the direction from
// the curve point to P: 0 at a foot of a perpendicular, positive when the
// foot lies at larger parameters) and on a safeguarded Newton search inside
// a parameter bracket with bisection as its fallback.
//
// adPair = (pnttol, undflw); where a pair may be null the calling thread's
// pair serves. A near distance above pnttol makes a search stop at the first
// curve point closer to P than it; -1 disables that. End flag: 0 inside,
// 1 at the range start, 2 at the range end. Every function returns 0 or a
// code after its error-stack entry; outputs are written only on 0 and each
// may be null unless said otherwise.
#ifndef NA_CURVE_PROJECTION_H
#define NA_CURVE_PROJECTION_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// Walks from the start parameter to the nearest foot of a perpendicular.
// -1 when the walk found nothing (nothing written).
int nwCvPrp1(const NW_CURVE* pzCrv, const double adPnt[3], double dT0, double adFoot[3], double* pdT,
             double* pdDist, int* piEndFlag);
int nwCvPrp1WithTol(const double adPair[2], double dNear, const NW_CURVE* pzCrv, const double adPnt[3], double dT0,
                    double adFoot[3], double* pdT, double* pdDist, int* piEndFlag);

// Foot in [t0, t1]: Newton, and bisection when Newton does not converge.
// Pair and all outputs required.
int nwPrpSrch(const double adPair[2], const NW_CURVE* pzCrv, const double adPnt[3], double t0, double t1,
              double adFoot[3], double* pdT, double* pdDist);
// Near test in [t0, t1]: *piNear 1 when a point closer than dNear was met;
// the foot outputs are optional.
int nwPrpSrch2(const double adPair[2], double dNear, const NW_CURVE* pzCrv, const double adPnt[3], double t0,
               double t1, int* piNear, double adFoot[3], double* pdT, double* pdDist);

// Curve point, dot-sine and on-curve flag at t (the tangent too for
// nwDotSin2). A singular parameter is retried just beside it.
int nwDotSin(const NW_CURVE* pzCrv, const double adPnt[3], double t, double adQ[3], double* pdDotSin,
             int* piOnCurve);
int nwDotSin2(const NW_CURVE* pzCrv, const double adPnt[3], double t, double adQ[3], double adTangent[3],
              double* pdDotSin, int* piOnCurve);

// Bisection on the dot-sine in [t0, t1] given the dot-sines at both ends.
int nwBisrch(const NW_CURVE* pzCrv, const double adPnt[3], double t0, double t1, double dDotSin0, double dDotSin1,
             double adFoot[3], double* pdT, double* pdDist);
int nwBisrch2(double dNear, const NW_CURVE* pzCrv, const double adPnt[3], double t0, double t1, double dDotSin0,
              double dDotSin1, int* piNear);

// The searches under temporary thread tolerances (pnttol at least 1e-6,
// fitting at least pnttol); a two-point line whose points coincide is
// answered by its first point. gn_cvprp1_2 falls back to the global search.
// adPair is required here.
int gn_cvprp1(const double adPair[2], double dFitTol, NW_CURVE* pzCrv, const double adPnt[3], double dT0,
              double* pdT, double adFoot[3], double* pdDist);
int gn_cvprp1_2(const double adPair[2], double dFitTol, double dNear, NW_CURVE* pzCrv, const double adPnt[3],
                double dT0, double* pdT, double adFoot[3], double* pdDist);

// Walking algorithm of nwCvPrp1 for the calling thread: 1 current (default),
// 0 the older one, which does not look for feet where the tangent turns.
int nwGetCvPrpMode(void);
int nwSetCvPrpMode(int iMode);

} // extern "C"

#endif
