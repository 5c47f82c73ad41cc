/*
 * Checks the record against the layout row of iCheck, follows it to its surface, and computes
 * orders or degrees from that surface's geometry.
 */
#include "vuq_check/framework/records/shapes/st_SurfaceDegreeOfRecord.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_GetRecordSurfaceOrders(int32_t iCheck, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int iLess, int* piU, int* piV)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzTSur, nullptr))
            return iRc;
        // Both outputs are needed; with one missing the call succeeds with the surface alone.
        if (piU == nullptr || piV == nullptr)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(*ppzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 31, "ax_GetTSurGeometryPtr");
        int aiOrder[2] = {0, 0};
        // Both orders are read before either output is written, so a failure in V leaves *piU
        // alone. Orders 4 and 3 with iLess 1 give 3 and 2.
        for (int iDir = 0; iDir < 2; ++iDir)
            if (ac_GetNbfOrder(pzSurface, iDir, &aiOrder[iDir]) != 0)
                return ax_Fail(acName, 32 + iDir, "ac_GetNbfOrder");
        *piU = aiOrder[0] - iLess;
        *piV = aiOrder[1] - iLess;
        return 0;
    });
}
