/*
 * Deletes the held groups one by one, then empties the set, so the destructor's call after an
 * explicit Free finds nothing left to delete.
 */
#include "vuq_topology/face_shell_check/KtpTempElementGroupAutoRemover.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "mox_utility/base/KxuErrorLog.h"

void KtpTempElementGroupAutoRemover::Free()
{
    static const char* const acName = "KtpTempElementGroupAutoRemover::Free";
    try {
        for (AX_ELEMENT* pzGroup : m_setGroup) {
            // ax_delatr takes the address of a handle, so it gets a local one and the set's keys
            // stay untouched.
            AX_ELEMENT* pz = pzGroup;
            if (const int iRc = ax_delatr(&pz))
                KxuErrorLog::ErrorClear(acName, iRc, "ax_delatr", __FILE__, __LINE__);
        }
    } catch (...) {
        KxuErrorLog::ErrorClear(acName, 99, "ax_delatr", __FILE__, __LINE__);
    }
    m_setGroup.clear();
}
