#include "vuq_topology/ax_AdjustSeamOfRevSrf3.h"

#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_access/ax_GetTSurData.h"

#include "nurbs/ac/ac_surface.h"

namespace {

// Surface forms that have a seam to move.
bool IsRevolvedForm(int iType)
{
    return (iType >= NF_TYPE_CYLINDER && iType <= NF_TYPE_REVOLUTION) || iType == NF_TYPE_TABCYL;
}

}  // namespace

int ax_AdjustSeamOfRevSrf3(AX_ELEMENT* pzTSur, const int aiOptions[3])
{
    static const char* const NAME = "ax_AdjustSeamOfRevSrf3";
    NF_SURFACE* pzSurface = nullptr;
    if (int iRc = ax_GetTSurGeometryPtr(pzTSur, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, iRc != 0 ? iRc : 1, "ax_GetTSurGeometryPtr");
    int iType = 0, iU = 0, iV = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0 || ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0 ||
        ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(NAME, 2, "ac_GetNbfType");
    if (!IsRevolvedForm(iType) || (iU == 0 && iV == 0))
        return 0;
    return AX_NOT_AVAILABLE(NAME);
}
