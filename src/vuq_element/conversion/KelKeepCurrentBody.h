// The current body and its id as a scope found them, made current again
// when it ends, also when there was none (then none is current afterwards,
// not a body the scope made and deleted). A body the scope deleted is not
// made current again: none is current then.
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
        if (ax_GetCurrentBody(&m_pzBody) != 0 || ax_getidx(m_pzBody, &m_iBodyId) != 0)
            m_pzBody = nullptr;
    }
    ~KelKeepCurrentBody()
    {
        if (m_pzBody == nullptr || !StillInModel() || ax_SetCurrentBody(m_pzBody) != 0)
            ax_ClearCurrentBodyForVuqInternalUse();
        *ax_GetCurrentBodyIdPtr() = m_iId;
    }
    KelKeepCurrentBody(const KelKeepCurrentBody&) = delete;
    KelKeepCurrentBody& operator=(const KelKeepCurrentBody&) = delete;

private:
    // Asked by id so that a deleted body's record is never read.
    bool StillInModel() const
    {
        AX_ELEMENT* pzFound = nullptr;
        _AX_MODEL* pzModel = ax_GetModel();
        return pzModel != nullptr &&
               ax_FindElementById(pzModel, AX_LIST_MODEL_BODY, m_iBodyId, &pzFound) == 0 &&
               pzFound == reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    }

    _AX_BODY* m_pzBody = nullptr;
    int32_t m_iBodyId = -1;
    int32_t m_iId;
};

} // namespace vuq

#endif
