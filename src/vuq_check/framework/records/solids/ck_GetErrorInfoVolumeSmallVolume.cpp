#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoVolumeSmallVolume(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVolume, double* pdVolume)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = pdVolume;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_VOLUME_SMALL_VOLUME), pzAttr, ppzVolume, &zOut);
}
