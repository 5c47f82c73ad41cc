/*
 * Logs a group of exactly duplicate faces through the shared group writer. Unlike the sentence
 * texts for curves, these texts are pieces of one comma-separated row: a count of 3 with ids 4, 7
 * and 9 reads ,,3,4,7,9 and the last entry holds the line end.
 */
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/st_WriteLogDuplicateGroup.h"

int ck_WriteLogFacesDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const StDuplicateGroupLog s_zLog = {"ck_WriteLogFacesDuplicateExactly",
                                               &ck_GetErrorInfoFacesDuplicateExactly,
                                               8101,
                                               ",,%ld",
                                               8102,
                                               ",%ld",
                                               0,
                                               false,
                                               "\n"};
    return st_WriteLogDuplicateGroup(s_zLog, pzAttr, pzLog);
}
