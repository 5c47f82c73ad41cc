/*
 * Records the values found for reversed normals of a surface as one counted list, refusing an
 * empty one.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceReversedNormal(AX_ELEMENT* pzTSur, int n, const double* adValue, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_REVERSED_NORMAL);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // The output is already null at this point, so a count of 0 or less returns 1 with no
    // attribute handed out.
    if (n <= 0)
        return ax_Fail(zRow.acSetter, 1, "normal vectors of the surface do not reverse");
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = adValue;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
