/*
 * Gives the hole removal one access point for its settings. The check flags and the fill method
 * are forwarded to the simplification settings table, which does their range checks; the others
 * live in the variables below and are stored as given. The colour is copied element by element in
 * both directions, so no caller holds a pointer to the stored array.
 */
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"

#include "vuq_simplify/framework/sp_SimplifySettings.h"

namespace {

int g_iFillFaceColorFlag = 0;
double g_adFillFaceColor[3] = {0.0, 0.0, 0.0};
int g_iKeepRemovedFaces = 0;
int g_iFreeEdgeSimplify = 0;

} // namespace

int sp_GetCheckFlags4HoleRemoval()
{
    return sp_GetHoleRemovalCheckMask();
}

int sp_SetCheckFlags4HoleRemoval(int iFlags)
{
    // The table refuses a negative mask with 1 and keeps the old one.
    return sp_SetHoleRemovalCheckMask(iFlags);
}

int sp_GetHoleFillMethod()
{
    return sp_GetHoleRemovalMode();
}

int sp_SetHoleFillMethod(int iMethod)
{
    return sp_SetHoleRemovalMode(iMethod);
}

int sp_GetFillFaceColorFlag()
{
    return g_iFillFaceColorFlag;
}

int sp_SetFillFaceColorFlag(int iFlag)
{
    g_iFillFaceColorFlag = iFlag;
    return 0;
}

int sp_GetFillFaceColor(double adColor[3])
{
    if (adColor == nullptr)
        return -1;
    for (int i = 0; i < 3; ++i)
        adColor[i] = g_adFillFaceColor[i];
    return 0;
}

int sp_SetFillFaceColor(const double adColor[3])
{
    // A null array leaves the stored colour as it was.
    if (adColor == nullptr)
        return -1;
    for (int i = 0; i < 3; ++i)
        g_adFillFaceColor[i] = adColor[i];
    return 0;
}

int sp_GetKeepRemovedFacesFlag()
{
    return g_iKeepRemovedFaces;
}

int sp_SetKeepRemovedFacesFlag(int iFlag)
{
    g_iKeepRemovedFaces = iFlag;
    return 0;
}

int sp_GetFreeEdgeSimplifySetting()
{
    return g_iFreeEdgeSimplify;
}

int sp_SetFreeEdgeSimplifySetting(int iSetting)
{
    g_iFreeEdgeSimplify = iSetting;
    return 0;
}
