#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoCurveSegG0(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiPair)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppiPair;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SEG_G0), pzAttr, ppzEdge, &zOut);
}
