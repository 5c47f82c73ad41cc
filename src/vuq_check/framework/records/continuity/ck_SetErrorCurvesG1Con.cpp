/*
 * Writes a 162 record by passing its check type to the shared curve-pair setter, which validates
 * both uses and finds their edges.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/st_ContinuityRecords.h"

int ck_SetErrorCurvesG1Con(AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxeA, AX_ELEMENT* pzVxeB, double dAngle, AX_ELEMENT** ppzAttr)
{
    return st_SetCurvePairRecord(AX_CHECK_CURVES_G1_CON, pzVertex, pzVxeA, pzVxeB, dAngle, ppzAttr);
}
