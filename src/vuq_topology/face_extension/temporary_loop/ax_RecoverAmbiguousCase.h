// A try position left ambiguous (cut state -1) cut again where its curve
// meets the edges the neighbouring try positions made.
#ifndef AX_RECOVER_AMBIGUOUS_CASE_H
#define AX_RECOVER_AMBIGUOUS_CASE_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// A neighbour (may be null) that was cut (state 1 or 2) and has an edge
// gives the item's start (previous) or end (next) meeting point, rank 1 and
// the gap there; a search that fails leaves that terminal as it was. Then
// ax_CreateEdge4IntersectionCurve without deferring. 0; 1 "NULL pointer";
// 11, 12 the previous, next neighbour's edge curve; 13 the edge; 99.
int ax_RecoverAmbiguousCase2(const double adTole[3], double dTol, int bCut, AX_INT_TRY_POS* pzPrev,
                             AX_INT_TRY_POS* pzItem, AX_INT_TRY_POS* pzNext);
// With the cut flag 0.
int ax_RecoverAmbiguousCase(const double adTole[3], double dTol, AX_INT_TRY_POS* pzPrev, AX_INT_TRY_POS* pzItem,
                            AX_INT_TRY_POS* pzNext);

#endif
