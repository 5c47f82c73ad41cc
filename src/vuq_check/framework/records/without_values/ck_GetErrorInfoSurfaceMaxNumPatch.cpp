#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoSurfaceMaxNumPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnUPatch, int* pnVPatch,
                                      int* pnPatch)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_MAX_NUM_PATCH);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzTSur, nullptr))
            return iRc;
        if (pnUPatch == nullptr && pnVPatch == nullptr && pnPatch == nullptr)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(*ppzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 31, "ax_GetTSurGeometryPtr");
        int anKnot[2] = {0, 0};
        for (int iDir = 0; iDir < 2; ++iDir) {
            KutAxBlock<double> zKnot;
            if (gm_GetNbfKnots(adTol[1], pzSurface, iDir, &anKnot[iDir], zKnot.Out()) != 0)
                return ax_Fail(acName, 32 + iDir, "gm_GetNbfKnots");
        }
        const int nU = anKnot[0] > 0 ? anKnot[0] - 1 : 0;
        const int nV = anKnot[1] > 0 ? anKnot[1] - 1 : 0;
        if (pnUPatch != nullptr)
            *pnUPatch = nU;
        if (pnVPatch != nullptr)
            *pnVPatch = nV;
        if (pnPatch != nullptr)
            *pnPatch = nU * nV;
        return 0;
    });
}
