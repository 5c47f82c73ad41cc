/*
 * Logs a group of exactly duplicate curves through the writer shared with the other exact checks.
 * All that is particular to curves stands in one constant table: the function that reads the
 * record, and the message numbers and texts.
 */
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/st_WriteLogDuplicateGroup.h"

int ck_WriteLogCurvesDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    // Values are matched by position, so their order must follow the declaration of
    // StDuplicateGroupLog.
    static const StDuplicateGroupLog s_zLog = {"ck_WriteLogCurvesDuplicateExactly",
                                               &ck_GetErrorInfoCurvesDuplicateExactly,
                                               8301,
                                               "    %ld Curves are duplicated\n",
                                               8302,
                                               "        Edge ID [%ld]\n",
                                               1,
                                               false,
                                               nullptr};
    return st_WriteLogDuplicateGroup(s_zLog, pzAttr, pzLog);
}
