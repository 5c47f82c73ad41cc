#include "vuq_env/environment/st_debug.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include "ts_utility/ts_runtime.h"

#include <cstdlib>

int st_stdbfg(int32_t iDebugLevel, int32_t iSwitch)
{
    return KXU_GUARD_RC("st_stdbfg", 99, [&] {
        // The environment lets a run be debugged without touching the
        // application.
        const char* acForced = std::getenv("QRV_ALWAYS_DEBUG_LEVEL");
        if (acForced != nullptr) {
            int32_t iForced = mog_atoi(acForced);
            if (iForced > 0)
                iDebugLevel = iForced;
        }
        // One debug level for the whole kernel, kept by the runtime services.
        ts_SetDebugLevel(iDebugLevel);
        const bool bOn = ts_GetDebugLevel() > 0;
        if (iSwitch != 0)
            KxuErrorLog::SetLogging(bOn);
        else
            KxuErrorLog::SetLoggingFlag(bOn);
        ts_SetErrorPushSwitch(bOn ? 1 : 0);
        return 0;
    });
}

int32_t st_GetDebugLevel()
{
    return ts_GetDebugLevel();
}
