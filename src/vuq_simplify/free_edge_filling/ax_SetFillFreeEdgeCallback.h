// The process-wide callback for the loops that the free-edge fill could not
// close: (edge count, edges of one loop) -> int, non-zero meaning failure.
// Set for the duration of one removal and cleared (null) afterwards.
//
// The free-edge fill does not call it yet: it is stored and read back, and
// the callers that set it still clear it on every way out.
#ifndef AX_SET_FILL_FREE_EDGE_CALLBACK_H
#define AX_SET_FILL_FREE_EDGE_CALLBACK_H

#include "hdr/ax_ElementRecord.h"

typedef int (*AX_FILL_FREE_EDGE_CALLBACK)(int nEdge, AX_ELEMENT** apzEdge);

// Null clears it. 0.
int ax_SetFillFreeEdgeCallback(AX_FILL_FREE_EDGE_CALLBACK pfCallback);
// The callback set now (null when none).
AX_FILL_FREE_EDGE_CALLBACK ax_GetFillFreeEdgeCallback();

#endif
