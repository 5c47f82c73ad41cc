/*
 * Answers by identity, not by class: an element counts only if its session returns that same
 * component, so other components of the session give false.
 */
#include "mox_attribute/mox_attribute_model_impl.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

bool st_IsModelComponentOfSession(const KxmSmartPtr<KxmElement>& pzElement)
{
    return KXU_GUARD("st_IsModelComponentOfSession", [&] {
        KxmSmartPtr<KxmComponent> pzComponent;
        if (!pzElement.DynamicCast(pzComponent))
            return false;
        // A component outside any session gives false here, before the session is used.
        const KxmModelSessionPtr pzSession = pzComponent->GetModelSession();
        if (pzSession.IsNull())
            return false;
        // The very object the session hands out as its model component.
        return pzSession->GetModelComponent() == pzComponent;
    });
}

} // namespace mox
