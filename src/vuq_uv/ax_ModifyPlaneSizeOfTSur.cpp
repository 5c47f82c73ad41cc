#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"

#include "vuq_utility/ax_ErrorUtil.h"

int ax_ModifyPlaneSizeOfTSur(const double adTol[3], AX_ELEMENT* pzTSur, int iPlanesOnly, int iSizeMode,
                             int iMinimal)
{
    if (adTol == nullptr || pzTSur == nullptr)
        return ax_Fail("ax_ModifyPlaneSizeOfTSur", 1, "NULL pointer");
    return 0;
}
