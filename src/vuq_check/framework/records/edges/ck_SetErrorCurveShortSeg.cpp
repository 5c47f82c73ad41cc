#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveShortSeg(AX_ELEMENT* pzEdge, int n, const int32_t* aiSegment, const double* adLength,
                             AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = aiSegment;
    zIn.apvList[1] = adLength;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SHORT_SEG), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
