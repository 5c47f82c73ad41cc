/*
 * Records the small patch boundaries of a surface as three parallel arrays of n spans, lengths and
 * codes, in the slot order the getter reads them.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceSmallBndPatch(AX_ELEMENT* pzTSur, int n, const int32_t* aiSpan, const double* adLength,
                                    const int32_t* aiCode, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_SMALL_BND);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // A record without entries is refused; ppzAttr is already null by then.
    if (n < 1)
        return ax_Fail(zRow.acSetter, 1, "No crease parameter");
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiSpan;
    zIn.apvList[1] = adLength;
    zIn.apvList[2] = aiCode;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
