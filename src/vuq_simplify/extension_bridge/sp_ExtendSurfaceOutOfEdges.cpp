#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

namespace {

int st_Refuse(const char* acName, const double* adTol, AX_ELEMENT* pzFace, NF_SURFACE** ppzOut)
{
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}

} // namespace

int sp_ExtendSurfaceOutOfEdges(const double adTol[3], double, AX_ELEMENT* pzFace, int, AX_ELEMENT* const*, double,
                               int, int, NF_SURFACE** ppzOut)
{
    return st_Refuse("sp_ExtendSurfaceOutOfEdges", adTol, pzFace, ppzOut);
}

int sp_ExtendSurfaceOufOfUvcs3(const double adTol[3], double, AX_ELEMENT* pzFace, int, AX_ELEMENT* const*, double,
                               int, int, int, const int*, NF_SURFACE** ppzOut)
{
    return st_Refuse("sp_ExtendSurfaceOufOfUvcs3", adTol, pzFace, ppzOut);
}
