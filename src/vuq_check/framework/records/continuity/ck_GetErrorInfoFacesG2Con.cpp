/*
 * Reads a 153 record through the general record reader.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoFacesG2Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdGap, double* pdParam)
{
    CkRecordOutputs zOut;
    // Slots follow the stored order, parameter then gap, not the argument order.
    zOut.apvList[0] = pdParam;
    zOut.apvList[1] = pdGap;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_FACES_G2_CON), pzAttr, ppzEdge, &zOut);
}
