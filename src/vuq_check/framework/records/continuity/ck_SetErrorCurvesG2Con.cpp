/*
 * Writes a 163 record through the same curve-pair setter as 162, with the G2 gap in place of the
 * angle.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/st_ContinuityRecords.h"

int ck_SetErrorCurvesG2Con(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxeA, AX_ELEMENT* pzVxeB, double dGap, AX_ELEMENT** ppzAttr)
{
    return st_SetCurvePairRecord(AX_CHECK_CURVES_G2_CON, pzVertex, pzVxeA, pzVxeB, dGap, ppzAttr);
}
