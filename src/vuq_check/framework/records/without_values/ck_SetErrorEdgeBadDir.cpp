#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorEdgeBadDir(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr)
{
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_BAD_DIR), pzUvc, {pzUvc}, nullptr, ppzAttr);
}
