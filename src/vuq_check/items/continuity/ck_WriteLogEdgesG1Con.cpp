/*
 * Writes the log line for one recorded angle between edges, leaving the edge IDs and the printing
 * to ckcont::WriteLogEdgesJoint.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/continuity/st_ContinuityJoint.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogEdgesG1Con(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogEdgesG1Con";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzUvc = nullptr;
    double dValue = 0.0;
    if (ck_GetErrorInfoEdgesG1Con(pzAttr, &pzUvc, &dValue) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoEdgesG1Con");
    // The record holds one UV curve, and the helper works out both edges from it. The angle is
    // passed on unconverted and labelled as degrees.
    return ckcont::WriteLogEdgesJoint(acName, pzUvc, dValue, 4701, "    Edge ID[%ld]-[%ld]  Angle = (%lf)[DEG]\n", pzLog);
}
