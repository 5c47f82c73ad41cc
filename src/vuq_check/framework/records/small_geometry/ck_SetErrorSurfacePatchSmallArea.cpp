/*
 * Records the small patches of a surface as three parallel arrays of n entries each: U span, V
 * span and area. An empty list is refused before the codec is called.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfacePatchSmallArea(AX_ELEMENT* pzTSur, int n, const int32_t* aiUSpan, const int32_t* aiVSpan,
                                     const double* adArea, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_SMALL_AREA);
    // Cleared ahead of the checks, so a refused call leaves no old pointer behind.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (n < 1)
        return ax_Fail(zRow.acSetter, 1, "No small patch parameter");
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiUSpan;
    zIn.apvList[1] = aiVSpan;
    zIn.apvList[2] = adArea;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
