#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoShellDisconnected(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell)
{
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SHELL_DISCONNECTED), pzAttr, ppzShell, nullptr);
}
