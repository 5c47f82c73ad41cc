/*
 * Records the small boundaries of a surface: a code for each direction and two lengths for each,
 * packed into one array for the codec.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorSurfaceSmallBnd(AX_ELEMENT* pzTSur, int iUCode, int iVCode, const double adULength[2],
                               const double adVLength[2], AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_SMALL_BND);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // Both arrays are read just below, before the codec could look at them.
    if (adULength == nullptr || adVLength == nullptr)
        return ax_Fail(zRow.acSetter, 1, "NULL pointer");
    const int32_t iU = iUCode, iV = iVCode;
    // U comes first: lengths {1, 2} in U and {3, 4} in V are stored as 1, 2, 3, 4.
    const double adLength[4] = {adULength[0], adULength[1], adVLength[0], adVLength[1]};
    CkRecordValues zIn;
    zIn.apvList[0] = &iU;
    zIn.apvList[1] = &iV;
    zIn.apvList[2] = adLength;
    return st_SetErrorRecord(zRow, pzTSur, {pzTSur}, &zIn, ppzAttr);
}
