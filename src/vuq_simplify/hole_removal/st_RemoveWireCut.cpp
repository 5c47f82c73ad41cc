/*
 * Passes the feature on to qf_RemoveWireCut with the shared removal settings, which are read anew
 * at each call, so a changed setting applies from the next feature on.
 */
#include "vuq_simplify/hole_removal/st_RemoveWireCut.h"

#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_removal/qf_RemoveWireCut.h"

int st_RemoveWireCut(AX_ELEMENT* pzAttr, int)
{
    double adColor[3] = {0.0, 0.0, 0.0};
    if (sp_GetFillFaceColorFlag() != 0)
        sp_GetFillFaceColor(adColor);
    return qf_RemoveWireCut(pzAttr, sp_GetHoleRemovalCheckMask(), sp_GetHoleRemovalMode(), adColor);
}
