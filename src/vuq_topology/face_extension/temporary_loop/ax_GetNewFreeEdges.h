// The edges a modification of trimming information leaves free: what the
// free-edge filling must close next.
#ifndef AX_GET_NEW_FREE_EDGES_H
#define AX_GET_NEW_FREE_EDGES_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"
#include "vuq_topology/face_extension/temporary_loop/ax_TrimmingInfo.h"

// For each of the nCount records, without repetition and in this order:
// the trimming information's connecting edge (and that of its chained
// second record), its end and start intersection edges that were not used,
// the try position's trimming edge and its own edge; null entries skipped.
// Either array may be null. *papzEdge (room for 6 nCount, ax_free) is null
// when nothing was found. 0; 1 "NULL pointer"; 11 allocation; 99.
int ax_GetNewFreeEdges(int nCount, const AX_TRIMMING_INFO* azInfo, const AX_INT_TRY_POS* azItem, int* pnEdge,
                       AX_ELEMENT*** papzEdge);

#endif
