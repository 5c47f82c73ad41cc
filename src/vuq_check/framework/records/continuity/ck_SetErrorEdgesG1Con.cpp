/*
 * Writes a 146 record through the joint setter shared with 147, passing the angle on in degrees.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/st_ContinuityRecords.h"

int ck_SetErrorEdgesG1Con(AX_ELEMENT* pzUvc, double dAngle, AX_ELEMENT** ppzAttr)
{
    return st_SetUvcJointRecord(AX_CHECK_EDGES_G1_CON, pzUvc, dAngle, ppzAttr);
}
