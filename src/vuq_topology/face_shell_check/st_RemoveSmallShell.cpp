/*
 * Runs the small-shell removal on one shell, after a topology test that lets closed shells
 * through, and turns a failure inside into code 99.
 */
#include "vuq_topology/face_shell_check/st_RemoveSmallShell.h"

#include "vuq_topology/wireframe_faces/ax_RemoveSmallShell.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int st_RemoveSmallShell(void* pRecord, AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_RemoveSmallShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Tested before the record, so a null shell gives 0 even with a null record.
        if (pzShell == nullptr)
            return 0;
        AX_CHECK(pRecord != nullptr);
        const KtpSmallShellRecord& zRecord = *static_cast<const KtpSmallShellRecord*>(pRecord);
        int bClosed = 0;
        if (ax_IsClosedShellFromTopology(pzShell, &bClosed) != 0) {
            ax_ErrorPushHere(acName, 99, "ax_IsClosedShellFromTopology");
            AX_RAISE("ax_IsClosedShellFromTopology");
        }
        // An open shell is left as it is and still counts as success.
        if (bClosed != 1)
            return 0;
        if (ax_RemoveSmallShell(zRecord.dTol, zRecord.adTolMesh, 0, pzShell) != 0) {
            ax_ErrorPushHere(acName, 99, "ax_RemoveSmallShell");
            AX_RAISE("ax_RemoveSmallShell");
        }
        return 0;
    });
}
