/*
 * Stores n twist entries from three parallel lists in a record related to the trimmed surface
 * alone, in the slots ck_GetErrorInfoSurfaceTwist reads.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceTwist(AX_ELEMENT* pzTSur, int n, const int32_t* aiUSpan, const int32_t* aiVSpan,
                            const double* adAngle, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_TWIST);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // A count of 0 or less is refused before the codec is called, with *ppzAttr already cleared.
    if (n < 1)
        return ax_Fail(zRow.acSetter, 1, "No twist parameter");
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiUSpan;
    zIn.apvList[1] = aiVSpan;
    zIn.apvList[2] = adAngle;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
