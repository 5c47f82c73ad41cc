/*
 * Reads a 162 record by passing its check type to the shared curve-pair reader; the angle comes
 * back in degrees, as stored.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/st_ContinuityRecords.h"

int ck_GetErrorInfoCurvesG1Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond,
                               double* pdAngle)
{
    return st_GetCurvePairRecord(AX_CHECK_CURVES_G1_CON, pzAttr, ppzVertex, ppzFirst, ppzSecond, pdAngle);
}
