// The point of a curve nearest to an infinite line (the crossing point
// where the curve meets the line).
#ifndef GM_CALC_INT_NBC_LINE_H
#define GM_CALC_INT_NBC_LINE_H

#include "nurbs/zb/zb_types.h"

// Result codes.
enum : int {
    GM_INTLINE_RC_NULL = 1,
    GM_INTLINE_RC_ORDER = 11,
    GM_INTLINE_RC_ALLOC = 12,
    GM_INTLINE_RC_KNOT = 13,
    GM_INTLINE_RC_SCAN_EVAL = 21,
    GM_INTLINE_RC_SCAN_DIST = 22,
    GM_INTLINE_RC_STEP = 23,
    GM_INTLINE_RC_NO_SAMPLE = 24,
    GM_INTLINE_RC_REFINE_EVAL = 31,
    GM_INTLINE_RC_REFINE_DIST = 32,
    GM_INTLINE_RC_NO_CONVERGENCE = 34,
};

// The distance of adPoint from the line through adLinePoint along adLineDir
// (any length from 1e-8 on) and its foot on the line. 0; 1 for a shorter
// direction or a null argument.
int dstpln(const double adPoint[3], const double adLinePoint[3], const double adLineDir[3], double* pdDist,
           double adFoot[3]);

// adTol: point coincidence pc, underflow, fitting. Every knot span is
// sampled 4k + 1 times (k the order) and the nearest sample's bracket
// refined by 11 samples a round until it is no wider than the curve's
// pc-step there; a distance below pc ends at once. All outputs are required;
// on failure they hold the best sample found so far. 0, or the codes above
// (24: no sample lies within 1e6 of the line, the outputs unwritten).
int gm_CalcIntNbcLine(const double adTol[3], const double adLinePoint[3], const double adLineDir[3],
                      const NW_CURVE* pzCurve, double adFootOnLine[3], double* pdParam, double adCurvePoint[3]);

#endif
