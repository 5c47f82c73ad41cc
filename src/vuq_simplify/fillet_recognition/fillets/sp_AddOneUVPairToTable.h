// A growing table of (first, second) handle pairs, held flat: pair i is at
// 2i and 2i + 1. The caller owns the table and frees it with ax_free.
#ifndef SP_ADD_ONE_UV_PAIR_TO_TABLE_H
#define SP_ADD_ONE_UV_PAIR_TO_TABLE_H

#include "hdr/ax_ElementRecord.h"

// Appends one pair; a full table doubles its capacity (2 pairs from 0) and
// keeps its contents. 0; 1 a null argument ("NULL pointer") or a capacity
// or count out of range; 11 no room (the table stays as it was).
int sp_AddOneUVPairToTable(int* pnCapacity, int* pnCount, AX_ELEMENT*** papzTable, AX_ELEMENT* pzFirst,
                           AX_ELEMENT* pzSecond);

#endif
