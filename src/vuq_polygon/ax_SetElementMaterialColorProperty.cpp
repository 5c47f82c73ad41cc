#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"

int ax_SetElementMaterialColorProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                       const mox::MogMaterialColor& zColor)
{
    return ax_SetElementMaterialColorProperty(pzElement, mox::KxmPropertyKey("$Color"), zColor);
}

int ax_SetElementMaterialColorProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                       const mox::KxmPropertyKey& key, const mox::MogMaterialColor& zColor)
{
    return KXU_GUARD_RC("ax_SetElementMaterialColorProperty", 99, [&] {
        KXU_ASSERT(!pzElement.IsNull());
        mox::KxmModelSession* pzSession = pzElement->GetModelSessionPointer();
        KXU_ASSERT(pzSession != 0);
        // Equal values share one instance; an unknown kind has none.
        mox::KxmMaterialColor* pzInstance = pzSession->GetMaterialColorInstanceFor(zColor);
        KXU_ASSERT(pzInstance != 0);
        pzElement->SetMaterialColorProperty(key, pzInstance);
        return 0;
    });
}
