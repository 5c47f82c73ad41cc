/*
 * Each call replaces both the flags and the callback, so a caller changing one must pass the other
 * again. The user data must stay valid while its callback is installed.
 */
#include "vuq_element/q3_SetupPersistIdDuplicationCheck.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/ax_Raise.h"

int q3_SetupPersistIdDuplicationCheck(mox::KxmModelSession* pzSession, int32_t iFlags,
                                      mox::KxmDuplicatedPersistIdCallback pfCallback, void* pUserData)
{
    return KXU_GUARD_RC("q3_SetupPersistIdDuplicationCheck", 99, [&] {
        AX_CHECK(pzSession != 0);
        pzSession->SetPersistIdDuplicationCheckFlags(iFlags);
        pzSession->SetDuplicatedPersistIdCallback(pfCallback, pfCallback != nullptr ? pUserData : nullptr);
        return 0;
    });
}
