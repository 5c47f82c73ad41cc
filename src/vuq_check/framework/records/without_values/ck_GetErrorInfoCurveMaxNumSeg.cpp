#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoCurveMaxNumSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnSeg)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_CURVE_MAX_NUM_SEG);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        if (pnSeg == nullptr)
            return 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 31, "ax_GetEdgeGeometryPtr");
        int nKnot = 0;
        KutAxBlock<double> zKnot;
        if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, zKnot.Out()) != 0)
            return ax_Fail(acName, 32, "gm_GetNbcKnots");
        *pnSeg = nKnot > 0 ? nKnot - 1 : 0;
        return 0;
    });
}
