/*
 * Keeps one atomic process-wide switch, initially 1, so that threads can set and read it without a
 * data race.
 */
#include "vuq_heal/primitives/edge_repair/hl_FlagToExtendSurfInHealEdge.h"

#include <atomic>

namespace {

std::atomic<int> g_bExtendSurfInHealEdge{1};

}  // namespace

void hl_SetFlagToExtendSurfInHealEdge(int iValue)
{
    g_bExtendSurfInHealEdge.store(iValue != 0 ? 1 : 0);
}

int hl_GetFlagToExtendSurfInHealEdge()
{
    return g_bExtendSurfInHealEdge.load();
}
