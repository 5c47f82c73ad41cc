// Private to the walks over a model's bodies: puts back, on every way out,
// what such a walk changes on its way (the current body), and keeps the
// user-interrupt callback off meanwhile (a search or renumbering is no user
// operation and must not stop half-way).
#ifndef ST_BODY_WALK_SCOPE_H
#define ST_BODY_WALK_SCOPE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_CheckInterrupt.h"

namespace vuq {

class st_BodyWalkScope {
public:
    st_BodyWalkScope() : m_pfInterrupt(ax_SetInterruptCallback(nullptr))
    {
        if (ax_GetCurrentBody(&m_pzBody) != 0)
            m_pzBody = nullptr;
    }
    ~st_BodyWalkScope()
    {
        _AX_BODY* pzNow = nullptr;
        const bool bHasNow = ax_GetCurrentBody(&pzNow) == 0;
        if (m_pzBody != nullptr) {
            if (!bHasNow || pzNow != m_pzBody)
                ax_SetCurrentBody(m_pzBody);
        } else if (bHasNow) {
            ax_ClearCurrentBodyForVuqInternalUse();
        }
        ax_SetInterruptCallback(m_pfInterrupt);
    }
    st_BodyWalkScope(const st_BodyWalkScope&) = delete;
    st_BodyWalkScope& operator=(const st_BodyWalkScope&) = delete;

    // The current body when the walk began (null: none).
    _AX_BODY* CurrentBody() const { return m_pzBody; }

private:
    AX_INTERRUPT_CALLBACK m_pfInterrupt;
    _AX_BODY* m_pzBody = nullptr;
};

} // namespace vuq

#endif
