#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorCurveMaxNumSeg(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr)
{
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_MAX_NUM_SEG), pzEdge, {pzEdge}, nullptr, ppzAttr);
}
