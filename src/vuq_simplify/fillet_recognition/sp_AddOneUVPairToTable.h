// A growing table of uv-curve pairs (first, last of a run), two handles per
// pair, allocated with ax_calloc and freed by the caller with ax_free.
#ifndef SP_ADD_ONE_UV_PAIR_TO_TABLE_H
#define SP_ADD_ONE_UV_PAIR_TO_TABLE_H

#include "hdr/ax_ElementRecord.h"

// Appends (pzFirst, pzSecond); a full table doubles its capacity (2 pairs
// when it was 0) and keeps its contents. 0; 1 a null argument ("NULL
// pointer") or a count outside the capacity; 11 the allocation, the table
// left as it was.
int sp_AddOneUVPairToTable(int* pnCapacity, int* pnPair, AX_ELEMENT*** papzTable, AX_ELEMENT* pzFirst,
                           AX_ELEMENT* pzSecond);

#endif
