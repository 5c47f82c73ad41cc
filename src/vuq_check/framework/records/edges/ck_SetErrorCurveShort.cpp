#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveShort(AX_ELEMENT* pzEdge, double dLength, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dLength;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SHORT), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
