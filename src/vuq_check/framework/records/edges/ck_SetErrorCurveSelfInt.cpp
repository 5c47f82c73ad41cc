#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveSelfInt(AX_ELEMENT* pzEdge, int n, const double* adPair, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = adPair;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SELF_INT), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
