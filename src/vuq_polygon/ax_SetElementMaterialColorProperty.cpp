/*
 * Writes or clears one colour property on an element. Both entry points run the same helper and
 * differ only in the key, "$Color" or the caller's own. The helper reports failure by throwing,
 * and the guard around it turns that into the return code 99.
 */
#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/MogElementProperty.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// Kind 0 describes no colour at all.
const int32_t s_iNoColorKind = 0;

int st_SetOrRemove(const mox::KxmSmartPtr<mox::KxmElement>& pzElement, const mox::KxmPropertyKey& key,
                   const mox::MogMaterialColor& zColor)
{
    if (pzElement.IsNull())
        throw KxuRuntimeErrorWithMsg("NULL pointer", __FILE__, __LINE__);
    // Tested before the session is looked up, so a removal never reaches the two asserts below.
    if (zColor.nType == s_iNoColorKind) {
        mox::MogRemoveElementProperty(pzElement, key);
        return 0;
    }
    mox::KxmModelSession* pzSession = pzElement->GetModelSessionPointer();
    KXU_ASSERT(pzSession != 0);
    // Equal values share one instance; an unknown kind has none.
    mox::KxmMaterialColor* pzInstance = pzSession->GetMaterialColorInstanceFor(zColor);
    // A kind without an instance stops here, before the element is changed, so a colour already
    // stored under the key stays.
    KXU_ASSERT(pzInstance != 0);
    pzElement->SetMaterialColorProperty(key, pzInstance);
    return 0;
}

} // namespace

int ax_SetElementMaterialColorProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                       const mox::MogMaterialColor& zColor)
{
    return KXU_GUARD_RC("ax_SetElementMaterialColorProperty", 99,
                        [&] { return st_SetOrRemove(pzElement, mox::KxmPropertyKey("$Color"), zColor); });
}

int ax_SetElementMaterialColorPropertyByKey(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                            const mox::KxmPropertyKey& key, const mox::MogMaterialColor& zColor)
{
    return KXU_GUARD_RC("ax_SetElementMaterialColorPropertyByKey", 99,
                        [&] { return st_SetOrRemove(pzElement, key, zColor); });
}
