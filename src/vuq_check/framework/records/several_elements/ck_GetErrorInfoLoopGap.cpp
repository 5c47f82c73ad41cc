#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_GetErrorInfoLoopGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, AX_ELEMENT* apzVertex[2], AX_ELEMENT* apzEdge[2],
                           double* pdGap)
{
    return st_GetLoopGapRecord(st_ErrorRecordLayout(AX_CHECK_LOOP_GAP), pzAttr, ppzLoop, apzVertex, apzEdge, pdGap);
}
