// The process-wide callback for the loops that the free-edge fill could not
// close: the remaining-edge handler of ax_FillFreeEdges.h under the name
// the removals use, one slot for both. A non-zero answer makes the fill
// fail ("callback function").
#ifndef AX_SET_FILL_FREE_EDGE_CALLBACK_H
#define AX_SET_FILL_FREE_EDGE_CALLBACK_H

#include "vuq_simplify/free_edge_filling/ax_FillFreeEdges.h"

typedef AX_REMAINING_FREE_EDGES_HANDLER AX_FILL_FREE_EDGE_CALLBACK;

// The previous value goes to the handler's saved slot; null clears it. 0.
int ax_SetFillFreeEdgeCallback(AX_FILL_FREE_EDGE_CALLBACK pfCallback);
// The callback set now (null when none).
AX_FILL_FREE_EDGE_CALLBACK ax_GetFillFreeEdgeCallback();

#endif
