/*
 * Calls the warning callback stored in the model and passes its result through unchanged, so a
 * callback returning 99 looks like a failure to the caller.
 */
#include "vuq_access/element_access/body_model/ax_ExecWarningMessageCallback.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

int ax_ExecWarningMessageCallback(_AX_MODEL* pzModel, const char* acMessage, int iKind)
{
    return KXU_GUARD_RC("ax_ExecWarningMessageCallback", 99, [&] {
        AX_CHECK(pzModel != 0);
        AX_WARNING_MESSAGE_CALLBACK pfCallback = nullptr;
        void* pUserData = nullptr;
        if (ax_GetModelWarningMessageCallback(pzModel, &pfCallback, &pUserData) != 0)
            AX_RAISE("ax_GetModelWarningMessageCallback");
        if (pfCallback == nullptr)
            return 0;
        int iResult = 0;
        try {
            // Lives only inside the try block, so the locale switch ends with the call, also when
            // the callback throws, and before the handler below raises.
            KxuTempRollbackLocale zUserLocale;
            iResult = pfCallback(iKind, acMessage, pUserData);
        } catch (...) {
            AX_RAISE("an exception thrown in callback function");
        }
        return iResult;
    });
}
