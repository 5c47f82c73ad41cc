/*
 * Reads a 146 record through the general record reader, driven by the check's layout row, with the
 * angle as its single value.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoEdgesG1Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, double* pdAngle)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = pdAngle;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGES_G1_CON), pzAttr, ppzUvc, &zOut);
}
