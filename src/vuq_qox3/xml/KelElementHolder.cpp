/*
 * Hands out a held element, giving derived classes the chance to create it on first request
 * through the IsMaterialized and Materialize hooks.
 */
#include "vuq_qox3/xml/KelElementHolder.h"

#include "mox_utility/base/KxuGuard.h"

namespace mox {

KelElementHolder::~KelElementHolder() = default;

KxmSmartPtr<KxmElement> KelElementHolder::GetElement()
{
    return KXU_GUARD("KelElementHolder::GetElement", [&] {
        if (!IsMaterialized())
            Materialize();
        return m_pzElement;
    });
}

bool KelElementHolder::IsMaterialized()
{
    return true;
}

void KelElementHolder::Materialize() {}

} // namespace mox
