#include "vuq_simplify/framework/sp_GetCapFaceColor.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_GetCapFaceColor(double adColor[3])
{
    if (adColor == nullptr)
        return -1;
    return AX_NOT_AVAILABLE("sp_GetCapFaceColor");
}
