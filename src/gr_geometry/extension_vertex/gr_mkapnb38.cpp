#include "gr_geometry/extension_vertex/gr_mkapnb38.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "nurbs/zb/zb_record.h"

int mkApNb38(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDistTol, double dAngleTol,
             const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    static const char* const NAME = "mkApNb39";
    if (ppzResult == nullptr || pzSurface == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 1, "null pointer");
    *ppzResult = nullptr;
    if (nfCpyNbf(pzSurface, ppzResult) != 0) {
        *ppzResult = nullptr;
        return GR_FAIL(NAME, 21, "nfCpyNbf");
    }
    return -1;
}
