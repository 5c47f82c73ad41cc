#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorEdgeSurfaceGap(AX_ELEMENT* pzUvc, double dX, double dY, double dZ, double dGap, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_SURFACE_GAP);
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
        CkRecordValues zIn;
        zIn.apvList[0] = &dX;
        zIn.apvList[1] = &dY;
        zIn.apvList[2] = &dZ;
        zIn.apvList[3] = &dGap;
        return st_SetErrorRecord(zRow, pzUvc, {pzFace, pzEdge}, &zIn, ppzAttr);
    });
}
