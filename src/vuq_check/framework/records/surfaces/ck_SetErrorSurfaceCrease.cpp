/*
 * Records the creases of a surface as a U and a V group after refusing a call that has neither.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceCrease(AX_ELEMENT* pzTSur, int nU, const double* adUParam, const double* adUAngle, int nV,
                             const double* adVParam, const double* adVAngle, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_CREASE);
    // Cleared before the check below, so a refused call leaves no stale attribute with the caller.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // One empty direction is accepted: nU 0 with nV 2 goes on, nU 0 with nV 0 returns 1.
    if (nU <= 0 && nV <= 0)
        return ax_Fail(zRow.acSetter, 1, "No crease parameter");
    CkRecordValues zIn;
    zIn.aiCount[0] = nU;
    zIn.aiCount[1] = nV;
    zIn.apvList[0] = adUParam;
    zIn.apvList[1] = adUAngle;
    zIn.apvList[2] = adVParam;
    zIn.apvList[3] = adVAngle;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
