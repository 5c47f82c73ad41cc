#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoCurveAnalytic(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* piForm)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = piForm;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_ANALYTIC), pzAttr, ppzEdge, &zOut);
}
