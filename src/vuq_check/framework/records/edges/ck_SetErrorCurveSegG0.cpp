#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveSegG0(AX_ELEMENT* pzEdge, int n, const int32_t* aiPair, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiPair;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SEG_G0), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
