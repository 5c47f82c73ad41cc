#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoEdgePassPole(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, int* pn, double** ppdParam,
                                int32_t** ppiPole)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppdParam;
    zOut.apvList[1] = ppiPole;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_PASS_POLE), pzAttr, ppzUvc, &zOut);
}
