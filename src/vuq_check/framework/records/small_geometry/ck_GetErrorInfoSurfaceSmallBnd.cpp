/*
 * Reads the U code, the V code and the lengths of a surface's small boundaries back from their
 * record; the slot order matches the one ck_SetErrorSurfaceSmallBnd fills.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceSmallBnd(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* piUCode, int* piVCode,
                                   double** ppdLength)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = piUCode;
    zOut.apvList[1] = piVCode;
    zOut.apvList[2] = ppdLength;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_SMALL_BND), pzAttr, ppzTSur, &zOut);
}
