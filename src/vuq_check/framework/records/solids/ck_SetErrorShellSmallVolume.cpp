#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorShellSmallVolume(AX_ELEMENT* pzShell, int iVolumeId, int iShellPosition, double dVolume,
                                AX_ELEMENT** ppzAttr)
{
    const int32_t iId = iVolumeId, iPosition = iShellPosition;
    CkRecordValues zIn;
    zIn.apvList[0] = &iId;
    zIn.apvList[1] = &iPosition;
    zIn.apvList[2] = &dVolume;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SHELL_SMALL_VOLUME), pzShell, {pzShell}, &zIn, ppzAttr);
}
