// How far a clamped cubic built through pass points of a curve departs from
// it, measured by dividing each of its spans into samples of the curve.
#ifndef GR_MC_CK_APX0_H
#define GR_MC_CK_APX0_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting. adBreak: nBreak ascending
// distinct knot values of the source curve pzSrc. adKnot: the k knots of
// the approximation pzApx (a clamped cubic on any range, span s from
// adKnot[3 + s] to adKnot[4 + s]); adPass: its k - 6 pass parameters on
// pzSrc. With iByLength the source is sampled at equal arc-length steps.
// *piSpan is required; the other outputs may be null. On -1 they get the
// span and source parameter of the largest deviation and the spans whose
// deviation exceeds twice the fitting tolerance (two new arrays, ts_free).
// 0 within tolerance; -1 not; 1 a null input; 2 nfGetTol; 3 the rational
// test; 4 to 6 and 9 no memory; 7 nwGetInt; 8 the length samples; 10
// nwGetIs; 11 a segment length or the first evaluation; 12 a span end; 13
// the weight test; 14 nwLenNbs; 15 nwPosLen; 21 the source, 22 the
// approximation unreadable at a sample.
int mcCkApx0(const double adTol[3], int nBreak, const double* adBreak, NW_CURVE* pzSrc, int nKnot,
             const double* adKnot, const double* adPass, NW_CURVE* pzApx, int iByLength, int* piSpan,
             double* pdParam, int* pnRecord, int** ppiRecordSpan, double** ppdRecordParam);

#endif
