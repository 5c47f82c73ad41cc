#include "vuq_simplify/cuboid_approximation/driver/KspACApproximatedBodyGuard.h"

#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace vuq {

KspACApproximatedBodyGuard::KspACApproximatedBodyGuard()
{
    if (ax_GetCurrentBody(&m_pzCaller) != 0)
        m_pzCaller = nullptr;
}

KspACApproximatedBodyGuard::~KspACApproximatedBodyGuard()
{
    if (m_bKeep)
        return;
    if (m_pzBody != nullptr) {
        // A run the host stopped goes on stopping every walk: the deletion
        // must not stop half-way.
        KspInterruptHold zHold;
        _AX_BODY* pzBody = m_pzBody;
        const int iRc = ax_DeleteBodyCompulsory(&pzBody);
        if (iRc != 0)
            ax_ErrorClear("KspACApproximatedBodyGuard", iRc, "ax_DeleteBodyCompulsory", __FILE__, __LINE__);
    }
    // A deleted body must not stay current.
    if (m_pzCaller != nullptr)
        ax_SetCurrentBody(m_pzCaller);
    else
        ax_ClearCurrentBodyForVuqInternalUse();
}

} // namespace vuq
