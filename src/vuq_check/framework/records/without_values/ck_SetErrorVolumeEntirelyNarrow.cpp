#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorVolumeEntirelyNarrow(AX_ELEMENT* pzVolume, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_VOLUME_ENTIRELY_NARROW), pzVolume, {pzVolume}, nullptr,
                             ppzAttr);
}
