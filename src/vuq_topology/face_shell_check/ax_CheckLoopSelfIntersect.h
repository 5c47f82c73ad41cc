// Places where one loop of a face crosses or touches itself: an edge curve
// that intersects itself, two curves of the loop that meet away from their
// common vertex, or two curves that lie on each other. A loop found clean
// in edge-curve mode is marked with the two tolerances, so that a later
// check with the same pair returns at once.
#ifndef AX_CHECKLOOPSELFINTERSECT_H
#define AX_CHECKLOOPSELFINTERSECT_H

#include "hdr/ax_ElementRecord.h"

#include <utility>
#include <vector>

// The records, kept in step: a pair of UV curves (the same one twice for a
// curve crossing itself), its count (crossings n > 0, or -1 for an
// overlap), and for a positive count 2n parameters (crossing k: on A's
// curve at 2k, on B's at 2k + 1).
using AxUvcPairList = std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>;
using AxIntNumList = std::vector<int>;
using AxIntParamList = std::vector<std::vector<double>>;

// fCheckWithUv3d: 0 the edges' curves; 1 every UV curve's UV-3D curve; 2
// the UV-3D curve of the UV curves whose geometry origin is 1 or 2. The
// parameters are on the curve the UV curve was tested on. bSingleMode goes
// to the self-intersection test of one curve; bOmit thins the records of
// this call at harmless narrow places. Records are appended (at most
// 10000 per call); *pbError 1 when this call appended one.
// 0 (also at the record limit, and without testing when a flagged UV curve
// lacks precise UV data); -1 the loop vanished when the UV curves of its
// closed face were recomputed; 31 the curve of a UV curve; 99 otherwise.
int ax_CheckLoopSelfIntersect(int fCheckWithUv3d, int bSingleMode, int bOmit, AX_ELEMENT* pzLoop, double dTol1,
                              double dTol2, AxUvcPairList* pzVecUvcPair, AxIntNumList* pzVecIntNum,
                              AxIntParamList* pzVecVecParam, int* pbError);

// The check on lists of its own, then the crossing points: *pnIntPoint of
// them and, in *padIntPoint (the caller's, ax_free; null for none), six
// doubles each: the point on A's curve, then on B's. -1 passes through;
// 99 on any other failure.
int ax_GetLoopSelfIntersectPoint(int fCheckWithUv3d, int bSingleMode, int bOmit, AX_ELEMENT* pzLoop, double dTol1,
                                 double dTol2, int* pnIntPoint, double** padIntPoint);

// Gives each loop the id above the current body's largest and hands out
// the ids (ax_calloc, the caller's; null for no loop). 1 "NULL pointer";
// 2 "The number of loops is negative"; 3 "ax_calloc"; 11 "st_SetLoopIdMax".
int ax_SetLoopsMaxIndex(int nLoop, AX_ELEMENT** apzLoop, int** ppiId);

#endif
