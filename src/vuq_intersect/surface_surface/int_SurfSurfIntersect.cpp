#include "vuq_intersect/surface_surface/int_SurfSurfIntersect.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int int_SurfSurfIntersect(const double[3], double, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2, NW_CURVE***, int*)
{
    static const char* const acName = "int_SurfSurfIntersect";
    if (pzSurf1 == nullptr || pzSurf2 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
