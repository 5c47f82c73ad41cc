#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorFaceSmallInUv(AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_FACE_SMALL_IN_UV), pzFace, {pzFace}, nullptr, ppzAttr);
}
