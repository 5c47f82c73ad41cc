// Where two NURBS curves meet, by knot-span subdivision: span pairs are
// pruned by boxes and each remaining pair is searched by halving (or by
// segment distance when both curves are straight lines). Each answer is a
// pair (t1, t2); on entry *pn holds the room of adAnswers in pairs, on
// return the count. Answers come back sorted by t1; answers whose points
// lie closer than the duplicate distance to an earlier one's (on curve 1,
// and curve 2 too in mode 0) count once.
//
// Codes (error stack, name "gm_ItNbNb"): 0; -1 more answers than room (*pn
// is the room, the first by t1 are handed out), also where the curves run
// along each other over a stretch (those found so far, the first by t1:
// *pn may be below the room); 1, 2 boxes (also a box
// that is not finite or beyond AX_GEOMETRY_VALUE_BOUND: such a curve is
// not searched); 3 memory or a bad count; 4, 6 span boxes (the same); 5,
// 7 span steps; 10 the segment search; 11 the duplicate test; 21, 22
// counts; 23 to 26 knots.
#ifndef GR_IT_NB_NB_H
#define GR_IT_NB_NB_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. a: the model tolerance; b:
// the intersection distance (also the box slack); c: the acceptance size of
// the halving search; d: the duplicate distance (3 b when not positive).
// iMode 0: spans shorter than the point tolerance are merged and the
// caching search runs; otherwise the depth-first search runs.
int gr_ItNbNb3(const double adTol[3], double a, double b, double c, double d, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
               int32_t* pn, double* adAnswers);
// c = b, d = b / 100, the caller's mode.
int gr_ItNbNb_opt(const double adTol[3], double a, double b, int32_t iMode, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                  int32_t* pn, double* adAnswers);
// c = b, d = 0.9, mode 0.
int gr_ItNbNb(const double adTol[3], double a, double b, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, int32_t* pn,
              double* adAnswers);
// c = b, the caller's d, mode 0.
int gr_ItNbNb2(const double adTol[3], double a, double b, double d, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
               int32_t* pn, double* adAnswers);

#endif
