/*
 * Reads the small patch boundaries of a surface back from their record, as three parallel lists of
 * spans, lengths and codes under one count.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoSurfacePatchSmallBnd(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiSpan,
                                        double** ppdLength, int32_t** ppiCode)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_SMALL_BND);
    if (pn == nullptr)
        return ax_Fail(zRow.acGetter, 1, "NULL pointer");
    *pn = 0;
    // The count reaches *pn only after a successful read; on failure the caller sees 0.
    int32_t n = 0;
    CkRecordOutputs zOut;
    zOut.apnCount[0] = &n;
    zOut.apvList[0] = ppiSpan;
    zOut.apvList[1] = ppdLength;
    zOut.apvList[2] = ppiCode;
    const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzTSur, &zOut);
    if (iRc == 0)
        *pn = n;
    return iRc;
}
