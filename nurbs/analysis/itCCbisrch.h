// Where two NURBS curves in space meet, or their mutually closest points: a
// seed from sampling both curves, then an alternating projection from curve
// 1 onto curve 2 and back, with divergence and stagnation tests and an
// extrapolation step at tangential contacts.
//
// All return 0, a positive code after one error-stack entry, or -1 when the
// search ran out of iterations (the record then holds the last state).
// Every entry requires undflw <= pnttol^2 and runs under the pair with the
// fitting tolerance 2 pnttol, the caller's tolerances restored on return.
#ifndef NA_IT_CC_BISRCH_H
#define NA_IT_CC_BISRCH_H

#include "nurbs/zb/zb_types.h"

extern "C" {

// End flags: 1 the parameter is the curve's start, 2 its end, 0 inside;
// -1 in a fresh record.
typedef struct IT_CC_RESULT {
    double pnt1[3];
    double pnt2[3];
    double t1;
    double t2;
    int32_t end1;
    int32_t end2;
    double dist;
} IT_CC_RESULT;

// Zeros and end flags -1.
void itInitCCResult(IT_CC_RESULT* pzResult);

// Closest pair of samples, 8 per knot span and the last knot of each curve.
int itCCstatpt(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, double adP1[3], double adP2[3],
               double* pdT1, double* pdT2, double* pdDist);

// The search from (t1, t2). With iUseLimit it also stops once the curves
// come closer than dLimit; iNudge steps curve 1 on by a fixed amount
// whenever the walk creeps.
int itCCbisrch3(const ZB_TOL* pzTol, double dLimit, int iUseLimit, const NW_CURVE* pzC1, const NW_CURVE* pzC2,
                double t1, double t2, int iNudge, IT_CC_RESULT* pzResult);
int itCCbisrch2(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, double t1, double t2, int iNudge,
                IT_CC_RESULT* pzResult);
int itCCbisrch(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, double t1, double t2,
               IT_CC_RESULT* pzResult);

// Seed search and search; a search that runs out of iterations is a failure
// here and nothing is copied out.
int itCrvCrv(const ZB_TOL* pzTol, double dLimit, int iUseLimit, const NW_CURVE* pzC1, const NW_CURVE* pzC2,
             IT_CC_RESULT* pzResult);
int itCrvCrvNoLimit(const ZB_TOL* pzTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, IT_CC_RESULT* pzResult);
// Seeds from the feet of a start point on both curves.
int itCrvCr2(const ZB_TOL* pzTol, const double adStart[3], const NW_CURVE* pzC1, const NW_CURVE* pzC2,
             IT_CC_RESULT* pzResult);

} // extern "C"

#endif
