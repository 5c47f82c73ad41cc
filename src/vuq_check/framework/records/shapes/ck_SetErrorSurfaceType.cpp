/*
 * Stores iForm as the one integer of an AX_CHECK_SURFACE_ANALYTIC record, from which
 * ck_GetErrorInfoSurfaceAnalytic reads it back through the same slot.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfaceType(AX_ELEMENT* pzTSur, int iForm, AX_ELEMENT** ppzAttr)
{
    const int32_t iValue = iForm;
    CkRecordValues zIn;
    zIn.apvList[0] = &iValue;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_ANALYTIC), pzTSur, {pzTSur}, &zIn, ppzAttr);
}
