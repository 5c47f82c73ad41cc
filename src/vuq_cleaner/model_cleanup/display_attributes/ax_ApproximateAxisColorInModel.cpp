/*
 * Lists the current model's axes, then reads, maps and, where needed, rewrites the colour of each
 * in turn. The list is copied into a vector first, so the loop does not depend on the array the
 * listing call allocated.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateAxisColorInModel.h"

#include "vuq_access/element_access/body_model/ax_GetAxisData.h"
#include "vuq_access/element_access/body_model/ax_SetAxisData.h"
#include "vuq_element/heal_helper/ax_GetAllNote.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

const int AX_AXIS_COLOR = 5;

}  // namespace

int ax_ApproximateAxisColorInModel(int iMode)
{
    static const char* const NAME = "ax_ApproximateAxisColorInModel";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetAllAxisInBody(&n, &ppz);
    std::vector<AX_ELEMENT*> vpzAxis;
    if (iRc == 0 && ppz != nullptr && n > 0)
        vpzAxis.assign(ppz, ppz + n);
    void* pv = ppz;
    // Freed before the return code is tested, so neither the listing failure nor an early return
    // from the loop leaves the array behind. From here on only vpzAxis may be used.
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(NAME, 11, "ax_GetAllAxisInBody");
    for (AX_ELEMENT* pzAxis : vpzAxis) {
        int iColor = 0;
        if (ax_GetAxisAttribute(pzAxis, AX_AXIS_COLOR, &iColor) != 0)
            return ax_Fail(NAME, 21, "ax_GetAxisAttribute");
        // No colour: nothing to approximate.
        if (iColor < 0)
            continue;
        int iNew = iColor;
        if (ax_GetModifiedColorId(iMode, iColor, &iNew) != 0)
            return ax_Fail(NAME, 22, "ax_GetModifiedColorId");
        if (iNew != iColor && ax_SetAxisAttribute(pzAxis, AX_AXIS_COLOR, iNew) != 0)
            return ax_Fail(NAME, 23, "ax_SetAxisAttribute");
    }
    return 0;
}
