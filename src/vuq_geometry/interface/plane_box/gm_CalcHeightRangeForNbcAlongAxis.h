// The lowest and highest position of a curve along an axis, with the curve
// points that reach them, from samples of every knot span.
#ifndef GM_CALC_HEIGHT_RANGE_FOR_NBC_ALONG_AXIS_H
#define GM_CALC_HEIGHT_RANGE_FOR_NBC_ALONG_AXIS_H

#include "nurbs/zb/zb_types.h"

// adAxisDir of unit length (positions are line parameters). A later sample
// within the underflow tolerance of the current extreme does not replace
// it. Every output is optional and written on success only. 0; 99 on any
// failure (logged).
int gm_CalcHeightRangeForNbcAlongAxis(const double adTol[3], NW_CURVE* pzCurve, const double adAxisPnt[3],
                                      const double adAxisDir[3], double* pdLowest, double* pdHighest,
                                      double adLowestPnt[3], double adHighestPnt[3]);

#endif
