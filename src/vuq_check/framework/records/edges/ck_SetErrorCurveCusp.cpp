#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveCusp(AX_ELEMENT* pzEdge, int n, const double* adParam, const double* adAngle,
                         AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.aiCount[0] = n;
    zIn.apvList[0] = adParam;
    zIn.apvList[1] = adAngle;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_CUSP), pzEdge, {pzEdge}, &zIn, ppzAttr);
}
