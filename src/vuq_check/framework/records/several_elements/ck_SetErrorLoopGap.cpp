#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_SetErrorLoopGap(AX_ELEMENT* pzLoop, AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2], double dGap,
                       AX_ELEMENT** ppzAttr)
{
    return st_SetLoopGapRecord(st_ErrorRecordLayout(AX_CHECK_LOOP_GAP), pzLoop, apzVertex, apzEdge, dGap, ppzAttr);
}

int st_SetErrorLoopGap2(AX_ELEMENT* pzLoop, AX_ELEMENT* pzVxe1, AX_ELEMENT* pzVxe2, double dGap, AX_ELEMENT** ppzAttr)
{
    return st_SetLoopGapRecordOfUses("st_SetErrorLoopGap2", ck_SetErrorLoopGap, 1, false, pzLoop, pzVxe1, pzVxe2,
                                     dGap, ppzAttr);
}
