// Arc lengths of curves (Simpson per span, with a polyline estimate as
// fallback and for iso-parameter lines of surfaces), foot points of a point
// on a curve by bisection on a sampled grid, the nearest point among them,
// and the parameter steps that correspond to pnttol on a span or patch.
// The foot-point functions write the curve's attached de Boor area.
#ifndef NW_LENGTH_H
#define NW_LENGTH_H

#include "nurbs/zb/zb_types.h"

extern "C" {

int nwLenNbs(const ZB_TOL* pzTol, double ta, double tb, const NW_CURVE* pzCrv, double* pdLen);
// [a, b] inside span iseg.
int nwLenSeg(const ZB_TOL* pzTol, int32_t iseg, double a, double b, const NW_CURVE* pzCrv, double* pdLen);
int nwLenNbs2(const ZB_TOL* pzTol, double ta, double tb, const NW_CURVE* pzCrv, double* pdLen);
// dir 1: u fixed at dFixed, the line runs along v; otherwise v fixed.
int nfLenIso(const ZB_TOL* pzTol, int dir, double dFixed, double t0, double t1, const NF_SURFACE* pzSrf,
             double* pdLen);

// Nearest point: -1 when no foot point came closer than the best knot point.
int nwN1PtNb(const ZB_TOL* pzTol, const double* adPnt, NW_CURVE* pzCrv, double* pdParam, double* adFoot);
// All foot points, at most *pnCount (in: the cap); -1 when there were more.
int nwNpPtNb(const ZB_TOL* pzTol, const double* adPnt, NW_CURVE* pzCrv, int32_t* pnCount, double* adParam);
// One foot point in [tmn, tmx] of span iseg; -1 when none. dStep is unused.
int nwNpPtSg(const ZB_TOL* pzTol, double dStep, int32_t iseg, double tmn, double tmx, const double* adPnt,
             NW_CURVE* pzCrv, double* pdParam);
// Cosine between the tangent at t and the vector to the point; 0 within pnttol.
int apCalCos(const ZB_TOL* pzTol, const double* adPnt, int32_t iseg, double t, NW_CURVE* pzCrv, double* adCrvPnt,
             double* pdCos);

// Parameter steps corresponding to pnttol.
int apStEPST(const ZB_TOL* pzTol, int32_t iseg, const NW_CURVE* pzCrv, double* pdStep);
int nfStEPSU(const ZB_TOL* pzTol, int reqflg, double u, double v, const NF_SURFACE* pzSrf, double* pdEpsU,
             double* pdEpsV);

} // extern "C"

#endif
