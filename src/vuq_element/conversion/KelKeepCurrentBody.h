// The current body and its id as a scope found them, made current again
// when it ends, also when there was none (then none is current afterwards,
// not a body the scope made and deleted). The body is found again by its
// id: a step in the scope may have deleted it (then none is current).
#ifndef KEL_KEEP_CURRENT_BODY_H
#define KEL_KEEP_CURRENT_BODY_H

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include <cstdint>

namespace vuq {

class KelKeepCurrentBody {
public:
    KelKeepCurrentBody() : m_iId(*ax_GetCurrentBodyIdPtr())
    {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) == 0 && pzBody != nullptr && ax_getidx(pzBody, &m_iBodyId) == 0)
            m_bHadBody = true;
    }
    ~KelKeepCurrentBody()
    {
        AX_ELEMENT* pzBody = nullptr;
        if (!m_bHadBody ||
            ax_FindElementById(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, m_iBodyId, &pzBody) != 0 ||
            pzBody == nullptr || ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzBody)) != 0)
            ax_ClearCurrentBodyForVuqInternalUse();
        *ax_GetCurrentBodyIdPtr() = m_iId;
    }
    KelKeepCurrentBody(const KelKeepCurrentBody&) = delete;
    KelKeepCurrentBody& operator=(const KelKeepCurrentBody&) = delete;

private:
    bool m_bHadBody = false;
    int32_t m_iBodyId = 0;
    int32_t m_iId;
};

} // namespace vuq

#endif
