/*
 * Hands out the trimmed surface and the single integer of an AX_CHECK_SURFACE_ANALYTIC record, as
 * ck_SetErrorSurfaceType stores it, through the shared record codec.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceAnalytic(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piForm)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = piForm;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_ANALYTIC), pzAttr, ppzTSur, &zOut);
}
