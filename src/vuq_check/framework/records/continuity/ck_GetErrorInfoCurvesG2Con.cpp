/*
 * Reads a 163 record through the same curve-pair reader as 162; only the check type and the
 * meaning of the value differ.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/continuity/st_ContinuityRecords.h"

int ck_GetErrorInfoCurvesG2Con(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond,
                               double* pdGap)
{
    return st_GetCurvePairRecord(AX_CHECK_CURVES_G2_CON, pzAttr, ppzVertex, ppzFirst, ppzSecond, pdGap);
}
