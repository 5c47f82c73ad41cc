#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoCurveShortSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, int32_t** ppiSegment,
                                 double** ppdLength)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppiSegment;
    zOut.apvList[1] = ppdLength;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SHORT_SEG), pzAttr, ppzEdge, &zOut);
}
