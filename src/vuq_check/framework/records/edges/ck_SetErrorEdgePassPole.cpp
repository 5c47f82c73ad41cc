#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorEdgePassPole(AX_ELEMENT* pzUvc, int n, const double* adParam, const int32_t* aiPole,
                            AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = adParam;
    zIn.apvList[1] = aiPole;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_PASS_POLE), pzUvc, {pzUvc}, &zIn, ppzAttr);
}
