#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorEdgeSmallStep(AX_ELEMENT* pzEdge, double dLength, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dLength;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_SMALL_STEP), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
