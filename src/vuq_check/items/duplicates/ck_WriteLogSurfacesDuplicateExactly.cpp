/*
 * Logs a group of exactly duplicate surfaces through the shared group writer, which gets the
 * record reader, message numbers and texts for surfaces from one constant table.
 */
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"

#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/duplicates/st_WriteLogDuplicateGroup.h"

int ck_WriteLogSurfacesDuplicateExactly(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    // The table is static and constant, so it is set up once and serves every call; its values are
    // matched to the members by position.
    static const StDuplicateGroupLog s_zLog = {"ck_WriteLogSurfacesDuplicateExactly",
                                               &ck_GetErrorInfoSurfacesDuplicateExactly,
                                               8001,
                                               "    %ld Surfaces are duplicated\n",
                                               8002,
                                               "        Tsur ID [%ld]\n",
                                               1,
                                               false,
                                               nullptr};
    return st_WriteLogDuplicateGroup(s_zLog, pzAttr, pzLog);
}
