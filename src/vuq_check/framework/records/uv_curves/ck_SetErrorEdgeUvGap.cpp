#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorEdgeUvGap(AX_ELEMENT* pzUvc, double dParam, const double adPoint[3], double dGap,
                         AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_UV_GAP);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (pzUvc == nullptr || ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 1, "ax_GetUvcFace");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 2, "ax_GetUvcEdge");
        if (adPoint == nullptr)
            return ax_Fail(acName, 8, "NULL pointer");
        CkRecordValues zIn;
        zIn.apvList[0] = &dParam;
        zIn.apvList[1] = &dGap;
        for (int i = 0; i < 3; ++i)
            zIn.apvList[2 + i] = &adPoint[i];
        return st_SetErrorRecord(zRow, pzUvc, {pzFace, pzEdge}, &zIn, ppzAttr);
    });
}
