/*
 * Holds one callback pointer, null at start; the setter overwrites it unchecked and the getter
 * reads it back.
 */
#include "vuq_simplify/free_edge_filling/ax_SetFillFreeEdgesPairCallback.h"

namespace {

AX_FILL_FREE_EDGES_PAIR_CALLBACK g_pfPairCallback = nullptr;

} // namespace

int ax_SetFillFreeEdgesPairCallback(AX_FILL_FREE_EDGES_PAIR_CALLBACK pfCallback)
{
    g_pfPairCallback = pfCallback;
    return 0;
}

AX_FILL_FREE_EDGES_PAIR_CALLBACK ax_GetFillFreeEdgesPairCallback()
{
    return g_pfPairCallback;
}
