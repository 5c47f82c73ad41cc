#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoCurveSelfInt(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdPair)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppdPair;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SELF_INT), pzAttr, ppzEdge, &zOut);
}
