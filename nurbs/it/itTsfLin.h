// Intersection of a trimmed surface with a line, and the classification of
// parameter points against the trimming loops sampled into closed (u, v)
// polygons (loop 0 the outer loop, the others holes).
#ifndef IT_TSF_LIN_H
#define IT_TSF_LIN_H

#include <cstdint>

#include "nurbs/it/itSfSgLn.h"
#include "nurbs/nf/nf_trim.h"
#include "nurbs/zb/zb_types.h"

extern "C" {

// The line points on the trimmed region, in the order of itSrfLin; a calloc
// block the caller frees with free(), null with count 0 when there are none
// or on failure. 0; 1 null output; 2 no trimmed surface; 5 no line; 6 no
// surface; 10 itSrfLin; 20 itCrUVPntAry; 21 nfParTol; 30 itChkPntInOutN.
// The thread tolerances are restored. The surface's patch boxes are built
// (nfSetMMB) when it has none.
int itTsfLin(const ZB_TOL* pzTol, const NF_TRIM_SF* pzTrim, const NW_LINE* pzLine, int32_t* pnCount,
             IT_SURF_LINE_POINT** ppzPoints);

// One closed polygon per loop, one after the other in *ppdPoints (u, v
// pairs, calloc blocks for the caller to free): each segment sampled from
// its start in loop order, the loop closed by its first point again. A loop
// without segments has count 0 and no points. Outputs are 0 and null
// before anything else and stay so on failure and for a surface without
// loops. 0; 1 null argument; 5, 6 "memory allocation error."; 7 a segment
// without parameter curve; 8 "err in nwCvVect()."; 9 too many points.
int itCrUVPntAry(const ZB_TOL* pzTol, const NF_TRIM_SF* pzTrim, int32_t* pnLoop, int32_t** ppnCounts,
                 double** ppdPoints);

// adTol: distance within which a point is on a polygon, and the small value
// of the crossing count. Keeps the points inside loop 0 and outside every
// other loop (on a polygon counts as kept); loops of count 0 are skipped.
// Kept points in a new calloc block, null with count 0 when none. 0; 1 null
// argument or a count that does not fit the polygons; 15 "unknown error.";
// 20 "err in itJudgePntAryInOut()."; 30 "err in calloc().".
int itChkPntInOutN(const double adTol[2], int32_t nLoop, const int32_t* pnCounts, const double* pdPoints,
                   int32_t nPoint, const IT_SURF_LINE_POINT* pzPoints, int32_t* pnOut, IT_SURF_LINE_POINT** ppzOut);

} // extern "C"

#endif
