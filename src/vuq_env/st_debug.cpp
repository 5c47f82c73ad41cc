/*
 * Keeps one debug level for the whole process and turns error logging on whenever that level is
 * above zero.
 */
#include "vuq_env/st_debug.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <atomic>
#include <cstdlib>

namespace {

// Set at start-up; read anywhere.
std::atomic<int32_t> s_iDebugLevel{0};

} // namespace

int st_stdbfg(int32_t iDebugLevel, int32_t iSwitch)
{
    return KXU_GUARD_RC("st_stdbfg", 99, [&] {
        // The environment lets a run be debugged without touching the
        // application.
        const char* acForced = std::getenv("QRV_ALWAYS_DEBUG_LEVEL");
        if (acForced != nullptr) {
            int32_t iForced = mog_atoi(acForced);
            // Only a positive value replaces the caller's level, so the variable can force logging
            // on but cannot turn it off.
            if (iForced > 0)
                iDebugLevel = iForced;
        }
        s_iDebugLevel.store(iDebugLevel, std::memory_order_relaxed);
        bool bOn = iDebugLevel > 0;
        if (iSwitch != 0)
            KxuErrorLog::SetLogging(bOn);
        else
            KxuErrorLog::SetLoggingFlag(bOn);
        return 0;
    });
}

// A relaxed load suffices: the level guards no other data.
int32_t st_GetDebugLevel()
{
    return s_iDebugLevel.load(std::memory_order_relaxed);
}
