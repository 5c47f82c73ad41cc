/*
 * Reads a count and three parallel lists from an AX_CHECK_SURFACE_TWIST record through the codec.
 * The slots must match ck_SetErrorSurfaceTwist: U span, V span, angle.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceTwist(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiUSpan,
                                int32_t** ppiVSpan, double** ppdAngle)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppiUSpan;
    zOut.apvList[1] = ppiVSpan;
    zOut.apvList[2] = ppdAngle;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_TWIST), pzAttr, ppzTSur, &zOut);
}
