/*
 * Logs a group of exactly duplicate shells through the shared group writer, with the reader,
 * message numbers and texts for shells in one constant table.
 */
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/st_WriteLogDuplicateGroup.h"

int ck_WriteLogShellsDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    // The member text takes two numbers, shell id and volume id, and the entry true goes with it;
    // the two have to be changed together.
    static const StDuplicateGroupLog s_zLog = {"ck_WriteLogShellsDuplicateExactly",
                                               &ck_GetErrorInfoShellsDuplicateExactly,
                                               8201,
                                               "    %ld Shells are duplicated\n",
                                               8202,
                                               "        Shell ID[%ld] in Volume[%ld]\n",
                                               1,
                                               true,
                                               nullptr};
    return st_WriteLogDuplicateGroup(s_zLog, pzAttr, pzLog);
}
