#include "vuq_cleaner/topology_repair/ax_MergeFilletCornerInBody.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include <initializer_list>

int ax_MergeFilletCornerInBody(AX_ELEMENT*, int)
{
    return AX_NOT_AVAILABLE("ax_MergeFilletCornerInBody");
}

int ax_MergeFilletCornerAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_MergeFilletCornerInBody>(iMode);
}

bool st_IsColorValid(int iRed, int iGreen, int iBlue)
{
    for (const int i : {iRed, iGreen, iBlue})
        if (static_cast<unsigned int>(i) > 255u)
            return false;
    return true;
}
