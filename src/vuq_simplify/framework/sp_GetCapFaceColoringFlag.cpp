/*
 * Returns the fill-face colour flag and keeps no copy.
 */
#include "vuq_simplify/framework/sp_GetCapFaceColoringFlag.h"

#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"

int sp_GetCapFaceColoringFlag()
{
    return sp_GetFillFaceColorFlag();
}
