#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

int ck_GetErrorInfoUv3dMaxNumSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, int* pnSeg)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV3D_MAX_NUM_SEG);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr || ppzUvc == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzUvc, nullptr))
            return iRc;
        if (pnSeg == nullptr)
            return 0;
        // Made when the UV curve has none yet.
        NW_CURVE* pzUv3d = nullptr;
        if (ax_PrepareAndGetUV3DPtr(*ppzUvc, &pzUv3d) != 0 || pzUv3d == nullptr)
            return ax_Fail(acName, 31, "ax_PrepareAndGetUV3DPtr");
        int nKnot = 0;
        KutAxBlock<double> zKnot;
        if (gm_GetNbcKnots(adTol[1], pzUv3d, &nKnot, zKnot.Out()) != 0)
            return ax_Fail(acName, 32, "gm_GetNbcKnots");
        *pnSeg = nKnot > 0 ? nKnot - 1 : 0;
        return 0;
    });
}
