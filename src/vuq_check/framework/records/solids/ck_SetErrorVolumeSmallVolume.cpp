/*
 * Stores a solid's volume as an error record related to that solid alone, handing the value to the
 * record codec as its first list.
 */
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorVolumeSmallVolume(AX_ELEMENT* pzVolume, double dVolume, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dVolume;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_VOLUME_SMALL_VOLUME), pzVolume, {pzVolume}, &zIn,
                             ppzAttr);
}
