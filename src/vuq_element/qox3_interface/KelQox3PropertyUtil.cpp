/*
 * Checks the element, then calls its removal hook. The guard takes no fallback code here, so
 * failures leave as exceptions, not as a result.
 */
#include "vuq_element/qox3_interface/KelQox3PropertyUtil.h"

#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"

#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

namespace vuq {

int KelQox3PropertyUtil::RemoveProperty(mox::KxmElement* pzElem, const mox::KxmPropertyKey& key)
{
    return KXU_GUARD("KelQox3PropertyUtil::RemoveProperty", [&] {
        Q3_REQUIRE(pzElem, mox::KxmElement)->OnRemovePropertyForVuqInternalUse(key);
        return Q3_RC_OK;
    });
}

} // namespace vuq
