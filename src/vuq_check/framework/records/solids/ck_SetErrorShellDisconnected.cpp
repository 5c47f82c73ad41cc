#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorShellDisconnected(AX_ELEMENT* pzShell, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SHELL_DISCONNECTED), pzShell, {pzShell}, nullptr, ppzAttr);
}
