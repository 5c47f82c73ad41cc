// Merging a vertex into a kept one, for the edge and vertex merges: the
// removed vertex's edge uses and non-assembly attributes go to the kept
// vertex (which keeps its own position), the removed vertex is deleted and
// its handle cleared. Nothing happens when the two are the same vertex.
#ifndef AX_MRGVTX_H
#define AX_MRGVTX_H

#include "hdr/ax_ElementRecord.h"

// 0; the code of ax_mrrkdx otherwise.
int ax_mrgvtx(AX_ELEMENT* pzKept, AX_ELEMENT** ppzRemoved);

#endif
