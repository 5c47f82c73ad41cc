// The intersection try positions of a temporary loop: the loop is cut into
// runs that border one face each, and each run start becomes a try
// position.
#ifndef AX_GET_ALL_INT_TRY_POS_FROM_TEMP_LOOP_H
#define AX_GET_ALL_INT_TRY_POS_FROM_TEMP_LOOP_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

#include <cstdint>

// One record per uv-curve of the loop is allocated (ax_calloc; the caller
// frees with ax_free); *pnItem of them are used, in loop order. A position
// starts where the related face changes, or where the same face comes back
// after a gap (the partners are not neighbours there): try flag 1, the key
// uv-curve, fTrimType 1 when there are faces on both sides; its last
// uv-curve is the one before the next position, round the loop. No
// position: *papzItem null, *pnItem 0. 0; 1 null output; 11 uv-curve
// count; 12 allocation; 13 first uv-curve; 14 previous uv-curve; 15
// related face; 31 the visit. On failure nothing is handed out.
int ax_GetAllIntTryPosFromTempLoop2(AX_ELEMENT* pzLoop, int* pnItem, AX_INT_TRY_POS** papzItem);

// The form for loops with wire-frame uv-curves: a run of them is one
// record with try flag 0 and its first uv-curve as key, its start vertex
// and its last uv-curve; the loop's list is first turned to begin after a
// uv-curve that is not wire-frame. The other records have try flag 1 and
// their start vertex; every record's last uv-curve is the one before the
// next record. Codes as the second form, 15 the wire-frame test, 21, 22
// the turn of the list, 23 and 31 the visits.
int ax_GetAllIntTryPosFromTempLoop(AX_ELEMENT* pzLoop, int* pnItem, AX_INT_TRY_POS** papzItem);

// Visitor: -1 (stop) at the first uv-curve that is not wire-frame, handed
// out through lOut (an AX_ELEMENT** as integer); 0 to go on; 11 the
// wire-frame test failed.
int ax_SearchFreeEdge(AX_ELEMENT* pzUvc, int64_t lOut);

#endif
