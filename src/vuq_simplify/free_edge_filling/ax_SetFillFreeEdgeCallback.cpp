#include "vuq_simplify/free_edge_filling/ax_SetFillFreeEdgeCallback.h"

namespace {
AX_FILL_FREE_EDGE_CALLBACK g_pfFillFreeEdgeCallback = nullptr;
} // namespace

int ax_SetFillFreeEdgeCallback(AX_FILL_FREE_EDGE_CALLBACK pfCallback)
{
    g_pfFillFreeEdgeCallback = pfCallback;
    return 0;
}

AX_FILL_FREE_EDGE_CALLBACK ax_GetFillFreeEdgeCallback()
{
    return g_pfFillFreeEdgeCallback;
}
