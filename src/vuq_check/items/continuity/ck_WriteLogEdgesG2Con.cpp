/*
 * Writes the log line for one recorded G2 gap between edges, by reading the record and handing it
 * to ckcont::WriteLogEdgesJoint.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/continuity/st_ContinuityJoint.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogEdgesG2Con(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogEdgesG2Con";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzUvc = nullptr;
    double dValue = 0.0;
    if (ck_GetErrorInfoEdgesG2Con(pzAttr, &pzUvc, &dValue) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoEdgesG2Con");
    // The single UV curve from the record stands for the joint; the format has to keep two edge
    // IDs followed by the gap.
    return ckcont::WriteLogEdgesJoint(acName, pzUvc, dValue, 4801, "    Edge ID[%ld]-[%ld]  G2 Gap = (%lf)\n", pzLog);
}
