#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

#include <type_traits>

int ck_GetErrorInfoShellSmallVolume(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell, int* piVolumeId, int* piShellPosition,
                                    double* pdVolume)
{
    static_assert(std::is_same<int, int32_t>::value, "the integer fields are handed out as int");
    CkRecordOutputs zOut;
    zOut.apvList[0] = piVolumeId;
    zOut.apvList[1] = piShellPosition;
    zOut.apvList[2] = pdVolume;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SHELL_SMALL_VOLUME), pzAttr, ppzShell, &zOut);
}
