/*
 * Reads the values of a reversed-normal record back as one counted list, leaving the decoding to
 * the shared codec and the layout of this check type.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceReversedNormal(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, double** ppdValue)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppdValue;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_REVERSED_NORMAL), pzAttr, ppzTSur, &zOut);
}
