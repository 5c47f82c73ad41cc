#include "mox_model/ooc/KxmEpErrorHook.h"

namespace mox {

KxmEpErrorHookFunc KxmEpErrorHook = nullptr;

void MogCallEpErrorHook()
{
    if (KxmEpErrorHook != nullptr)
        KxmEpErrorHook();
}

} // namespace mox
