#include "vuq_topology/face_shell_check/KtpTempElementGroupAutoRemover.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

KtpTempElementGroupAutoRemover::~KtpTempElementGroupAutoRemover()
{
    Free();
}

void KtpTempElementGroupAutoRemover::Free()
{
    static const char* const acName = "KtpTempElementGroupAutoRemover::Free";
    KXU_GUARD_CLEAR(acName, "exception", [&] {
        for (AX_ELEMENT* pzGroup : m_setGroup) {
            AX_ELEMENT* pz = pzGroup;
            const int iRc = ax_delatr(&pz);
            if (iRc != 0)
                KxuErrorLog::ErrorClear(acName, iRc, "ax_delatr", __FILE__, __LINE__);
        }
    });
    m_setGroup.clear();
}
