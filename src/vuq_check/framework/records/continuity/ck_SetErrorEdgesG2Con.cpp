/*
 * Writes a 147 record through the joint setter shared with 146, passing on the G2 gap.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/st_ContinuityRecords.h"

int ck_SetErrorEdgesG2Con(AX_ELEMENT* pzUvc, double dGap, AX_ELEMENT** ppzAttr)
{
    return st_SetUvcJointRecord(AX_CHECK_EDGES_G2_CON, pzUvc, dGap, ppzAttr);
}
