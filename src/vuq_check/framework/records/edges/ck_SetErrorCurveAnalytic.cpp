#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveAnalytic(AX_ELEMENT* pzEdge, int iForm, AX_ELEMENT** ppzAttr)
{
    const int32_t iValue = iForm;
    CkRecordValues zIn;
    zIn.apvList[0] = &iValue;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_ANALYTIC), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
