// The current body and its id as a scope found them, made current again
// when it ends, also when there was none (then none is current afterwards,
// not a body the scope made and deleted).
#ifndef KEL_KEEP_CURRENT_BODY_H
#define KEL_KEEP_CURRENT_BODY_H

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"

#include <cstdint>

namespace vuq {

class KelKeepCurrentBody {
public:
    KelKeepCurrentBody() : m_iId(*ax_GetCurrentBodyIdPtr())
    {
        if (ax_GetCurrentBody(&m_pzBody) != 0)
            m_pzBody = nullptr;
    }
    ~KelKeepCurrentBody()
    {
        if (m_pzBody == nullptr || ax_SetCurrentBody(m_pzBody) != 0)
            ax_ClearCurrentBodyForVuqInternalUse();
        *ax_GetCurrentBodyIdPtr() = m_iId;
    }
    KelKeepCurrentBody(const KelKeepCurrentBody&) = delete;
    KelKeepCurrentBody& operator=(const KelKeepCurrentBody&) = delete;

private:
    _AX_BODY* m_pzBody = nullptr;
    int32_t m_iId;
};

} // namespace vuq

#endif
