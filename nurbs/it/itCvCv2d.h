// Where two curves of the plane cross (2D curves, or curves whose z is
// ignored), by recursive subdivision: pieces whose padded boxes overlap are
// halved until they are straight, straight pieces are cut as chords, and
// the chord crossing is projected back onto both curves (and refined by
// Newton when the feet disagree). No error-stack entries: codes only.
#ifndef IT_CV_CV_2D_H
#define IT_CV_CV_2D_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// adPairs: room for *pnCount (in) pairs (t on the first curve, s on the
// second); *pnCount (out) the pairs stored. 0 done; -1 the array is full
// and a further crossing exists (the first *pnCount found are stored);
// 1 a capacity below 1 (nothing touched) or a failed box or sub-step; 4
// a failed projection of the first chord crossing.
int itCvCv2d(const NW_CURVE* pzCrv1, const NW_CURVE* pzCrv2, const ZB_TOL* pzTol, int32_t* pnCount,
             double* adPairs);

// Segments are (x0, y0, x1, y1). dSlackA / dSlackB widen [0, 1] of the
// fractions of segment 1 (s) and segment 2 (t). Returns 1 when they meet
// (s, t clamped into [0, 1], adPnt on segment 1), else 0.
int itLineLine2D(const double adSeg1[4], const double adSeg2[4], double dSlackA, double dSlackB, const ZB_TOL* pzTol,
                 double* pdS, double* pdT, double adPnt[2]);

// As itLineLine2D with the outcome in *piFound. With piCollinear, segments
// on one line within pnttol report collinear (and found) without a point.
// 0; 1 a missing input; -1 a segment shorter than pnttol; 10 / 11 the line
// distance of the second segment's start / end failed.
int itLineLine2D_2(const double adSeg1[4], const double adSeg2[4], double dSlackA, double dSlackB,
                   const ZB_TOL* pzTol, double* pdS, double* pdT, double adPnt[2], int32_t* piCollinear,
                   int32_t* piFound);

} // extern "C"

#endif
