#include "vuq_topology/curve_projection/ax_CheckShellStatus.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/factory/ax_GetConnectedTFace.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int ax_CheckShellStatus(AX_ELEMENT* pzShell, int bCheckDuplicate, int bCheckConnection, int* piStatus)
{
    static const char* const acName = "ax_CheckShellStatus";
    if (pzShell == nullptr || piStatus == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (bCheckDuplicate)
        return AX_NOT_AVAILABLE(acName);
    if (bCheckConnection) {
        int nTFace = 0;
        if (ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, &nTFace, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        AX_ELEMENT* pzFirst = nullptr;
        if (nTFace > 1 && (ax_GetShellFirstTFace(pzShell, &pzFirst) != 0 || pzFirst == nullptr))
            return ax_Fail(acName, 11, "ax_GetShellFirstTFace");
        if (pzFirst != nullptr) {
            int nCon = 0;
            AX_ELEMENT** apzCon = nullptr;
            if (ax_GetConnectedTFace(pzFirst, &nCon, &apzCon) != 0)
                return ax_Fail(acName, 12, "ax_GetConnectedTFace");
            void* pv = apzCon;
            ax_free(&pv);
            if (nCon < nTFace) {
                if (ax_SetShellOpenClose(pzShell, -1) != 0)
                    return ax_Fail(acName, 13, "ax_SetShellOpenClose");
                *piStatus = -1;
                return 0;
            }
        }
    }
    int iState = -1;
    if (ax_GetShellOpenClose(pzShell, &iState) != 0)
        return ax_Fail(acName, 14, "ax_GetShellOpenClose");
    *piStatus = iState;
    return 0;
}
