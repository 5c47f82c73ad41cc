// Vertices, edges and faces by id: in the current body, or in every body of the
// model while switch 116 CHECK_ALL_INDEX is set. Ids need not be unique
// (0, -1, duplicates a file brought in): a caller that deletes or merges
// what it found compares it with the element it meant.
#ifndef AX_CKVXID_H
#define AX_CKVXID_H

#include "hdr/ax_ElementRecord.h"

// 0 with the element; otherwise the code of ax_SearchElementById (1 null
// output, 13 or 14 not found).
int ax_ckvxid(int iId, AX_ELEMENT** ppzVertex);
int ax_ckegid(int iId, AX_ELEMENT** ppzEdge);
int ax_ckfcid(int iId, AX_ELEMENT** ppzFace);

#endif
