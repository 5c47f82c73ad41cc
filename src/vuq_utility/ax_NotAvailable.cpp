/*
 * Counts refusals in one process-wide atomic and logs them through ax_FailAt; relaxed order is
 * enough, as the number guards no other data.
 */
#include "vuq_utility/ax_NotAvailable.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <atomic>

namespace {

std::atomic<uint64_t> g_nRefusals{0};

} // namespace

int ax_NotAvailableAt(const char* acFunction, int32_t iCode, const char* acFile, int32_t iLine)
{
    g_nRefusals.fetch_add(1, std::memory_order_relaxed);
    return ax_FailAt(acFunction, iCode, "not available yet", acFile, iLine);
}

uint64_t ax_NotAvailableCount()
{
    return g_nRefusals.load(std::memory_order_relaxed);
}
