#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq {

KacRollbackCurrentBody::KacRollbackCurrentBody(_AX_BODY* pzBody)
{
    KXU_GUARD("KacRollbackCurrentBody::KacRollbackCurrentBody", [&] {
        // The only refusal of the getter is that no body is current.
        _AX_BODY* pzPrev = nullptr;
        if (ax_GetCurrentBody(&pzPrev) != 0)
            pzPrev = nullptr;
        if (pzBody != nullptr && ax_SetCurrentBody(pzBody) != 0)
            AX_RAISE("ax_SetCurrentBody");
        m_pzPrevBody = pzPrev;
    });
}

KacRollbackCurrentBody::~KacRollbackCurrentBody()
{
    if (m_pzPrevBody == nullptr)
        return;
    try {
        ax_SetCurrentBody(m_pzPrevBody);
    } catch (...) {
    }
}

} // namespace vuq
