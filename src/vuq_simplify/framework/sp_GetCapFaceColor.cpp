#include "vuq_simplify/framework/sp_GetCapFaceColor.h"

#include "vuq_simplify/framework/sp_GetFillFaceColor.h"

int sp_GetCapFaceColor(double adColor[3])
{
    return sp_GetFillFaceColor(adColor);
}
