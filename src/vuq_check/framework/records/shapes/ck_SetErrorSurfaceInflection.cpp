/*
 * Stores five integers in a record related to the trimmed surface alone.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfaceInflection(AX_ELEMENT* pzTSur, int nPatch, int iUSpan, int iVSpan, int iDirection, int nMax,
                                 AX_ELEMENT** ppzAttr)
{
    // The slots take addresses, so the arguments are gathered in one int32_t array, in the order
    // ck_GetErrorInfoSurfaceInflection reads them.
    const int32_t aiValue[5] = {nPatch, iUSpan, iVSpan, iDirection, nMax};
    CkRecordValues zIn;
    for (int i = 0; i < 5; ++i)
        zIn.apvList[i] = &aiValue[i];
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_INFLECTION), pzTSur, {pzTSur}, &zIn, ppzAttr);
}
