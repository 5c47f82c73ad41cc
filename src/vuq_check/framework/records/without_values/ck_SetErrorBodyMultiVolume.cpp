#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorBodyMultiVolume(AX_ELEMENT* pzBody, AX_ELEMENT** ppzAttr)
{
    return st_SetErrorRecordInBody(st_ErrorRecordLayout(AX_CHECK_BODY_MULTI_VOLUME), pzBody, {}, nullptr, ppzAttr);
}
