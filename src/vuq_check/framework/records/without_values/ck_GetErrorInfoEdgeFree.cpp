#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoEdgeFree(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge)
{
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_FREE), pzAttr, ppzEdge, nullptr);
}
