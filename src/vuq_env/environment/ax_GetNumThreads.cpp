/*
 * Keeps one thread count, filled lazily from the core count, and answers 1 inside parallel
 * regions.
 */
#include "vuq_env/environment/ax_GetNumThreads.h"

#include "mox_utility/base/KxuGuard.h"
#include "platform/sysinfo.h"

#include <omp.h>

namespace {

int s_nThread = 0;

} // namespace

int st_GetNumberOfCpuCore()
{
    return KXU_GUARD_RC("st_GetNumberOfCpuCore", -99, [&] {
        return PlatformGetCoreCount();
    });
}

int ax_GetNumberOfCpuCore()
{
    const int nCore = st_GetNumberOfCpuCore();
    // The failure codes -1 and -99 also fall below 2 and give one thread.
    return nCore >= 2 ? nCore : 1;
}

int ax_GetNumThreads()
{
    // Returning early also keeps team members from writing s_nThread concurrently.
    if (omp_in_parallel())
        return 1;
    if (s_nThread < 1)
        s_nThread = ax_GetNumberOfCpuCore();
    return s_nThread;
}

void ax_SetNumThreads(int nThread)
{
    if (!omp_in_parallel())
        s_nThread = nThread;
}
