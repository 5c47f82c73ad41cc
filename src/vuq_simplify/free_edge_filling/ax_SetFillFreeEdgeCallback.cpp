/*
 * Passes both calls straight to the fill's remaining-edge handler, so no second copy of the
 * pointer exists here.
 */
#include "vuq_simplify/free_edge_filling/ax_SetFillFreeEdgeCallback.h"

int ax_SetFillFreeEdgeCallback(AX_FILL_FREE_EDGE_CALLBACK pfCallback)
{
    return ax_SetFunctionToHandleRemainingFreeEdgesAfterFilling(pfCallback);
}

AX_FILL_FREE_EDGE_CALLBACK ax_GetFillFreeEdgeCallback()
{
    return ax_GetFunctionToHandleRemainingFreeEdgesAfterFilling();
}
