/*
 * Hands the findings of one check to a repair function, working from ids collected beforehand
 * instead of attribute pointers, which a repair could leave dangling by deleting elements.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_ScanErrorInBody.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckErrorIds.h"
#include "vuq_utility/ax_ErrorUtil.h"

enum : int { AX_SCAN_SWITCH = 1, AX_SCAN_NULL_REPAIR = 4 };

int ax_ScanErrorInBody(AX_ELEMENT* pzBody, int iCheckId, AX_CHECK_ERROR_REPAIR pfRepair)
{
    int iOn = 0;
    if (ck_GetCheckSwitch(iCheckId, &iOn) != 0) {
        // The switch getter pushed its own record; the caller logs.
        return AX_SCAN_SWITCH;
    }
    if (iOn == 0)
        return 0;
    // Tested after the switch, so a null repair function for a switched-off check gives 0, not 4.
    if (pfRepair == nullptr)
        return AX_SCAN_NULL_REPAIR;

    KutAxBlock<int32_t> zIds;
    int nId = 0;
    if (const int iRc = st_GetCheckErrorIds(pzBody, iCheckId, &nId, &zIds))
        return iRc;
    for (int i = 0; i < nId; ++i) {
        AX_ELEMENT* pzAttr = st_FindCheckError(pzBody, iCheckId, zIds[i]);
        if (pzAttr != nullptr)
            pfRepair(pzAttr);
    }
    return 0;
}
