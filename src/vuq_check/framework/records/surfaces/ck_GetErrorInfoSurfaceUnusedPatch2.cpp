/*
 * Reads the raw U and V index lists of an unused-patch record, each with its own count, which
 * ck_GetErrorInfoSurfaceUnusedPatch reduces to ranges.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceUnusedPatch2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, int32_t** ppiU, int* pnV,
                                       int32_t** ppiV)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pnU;
    zOut.apnCount[1] = pnV;
    // List 0 goes with count 0 and list 1 with count 1.
    zOut.apvList[0] = ppiU;
    zOut.apvList[1] = ppiV;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_UNUSED_PATCH), pzAttr, ppzTSur, &zOut);
}
