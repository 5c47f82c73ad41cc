/*
 * Keeps the process-wide failure hook, a plain pointer that is swapped on installation and checked
 * for null before each call.
 */
#include "mox_model/ooc/KxmEpErrorHook.h"

namespace mox {

KxmEpErrorHookFunc KxmEpErrorHook = nullptr;

KxmEpErrorHookFunc KxmEpSetErrorHook(KxmEpErrorHookFunc pfnHook)
{
    const KxmEpErrorHookFunc pfnOld = KxmEpErrorHook;
    KxmEpErrorHook = pfnHook;
    return pfnOld;
}

void MogCallEpErrorHook()
{
    if (KxmEpErrorHook != nullptr)
        KxmEpErrorHook();
}

} // namespace mox
