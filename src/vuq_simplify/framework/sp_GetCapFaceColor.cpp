/*
 * Passes the call on to the fill-face colour, result code included.
 */
#include "vuq_simplify/framework/sp_GetCapFaceColor.h"

#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"

int sp_GetCapFaceColor(double adColor[3])
{
    return sp_GetFillFaceColor(adColor);
}
