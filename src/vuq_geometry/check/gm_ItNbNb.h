// Where two NURBS curves meet: the entry points of the geometry layer.
// Each answer is a pair (t1, t2) of parameters on curve 1 and curve 2. On
// entry *pn holds the room of adPairs in pairs, on return the count.
// Answers closer than the merge distance to an earlier one (on curve 1, and
// on curve 2 as well for option 0) count once; a merge distance of 0 or
// below takes 3 times the intersection tolerance. The answers are sorted by
// t1. More answers than room: *pn is the room, the first ones by t1 are
// handed out and the result is -1.
//
// The results: 0; -1 more answers than room; 1 a null argument; 2 a
// refinement failed; or the code of reading model tolerance 0.
#ifndef GM_IT_NB_NB_H
#define GM_IT_NB_NB_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. Model tolerance 0 bounds
// the boxes; answers lie within dTol; merge distance 0.9.
int gm_ItNbNb(const double adTol[3], double dTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn,
              double* adPairs);
// The same with the caller's merge distance.
int gm_ItNbNb2(const double adTol[3], double dTol, double dMerge, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn,
               double* adPairs);
// The same as gm_ItNbNb with the caller's option (0: duplicates compare on
// both curves; otherwise on curve 1 only).
int gm_ItNbNb_opt(const double adTol[3], double dTol, const NW_CURVE* pzC1, const NW_CURVE* pzC2, int iOption, int* pn,
                  double* adPairs);
// Every tolerance from the caller: the box tolerance, the intersection
// tolerance, the segment tolerance (the sampling step's bound) and the
// merge distance; no model is read.
int gm_ItNbNb3(const double adTol[3], double dBoxTol, double dTol, double dSegTol, double dMerge,
               const NW_CURVE* pzC1, const NW_CURVE* pzC2, int* pn, double* adPairs);

#endif
