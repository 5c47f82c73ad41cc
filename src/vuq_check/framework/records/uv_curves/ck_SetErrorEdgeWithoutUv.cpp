#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorEdgeWithoutUv(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr)
{
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_WITHOUT_UV), pzUvc, {pzUvc}, nullptr, ppzAttr);
}
