/*
 * Writes the log line of an entirely narrow volume through the shared writer, which here rejects a
 * null attribute before calling the getter.
 */
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/topology/st_ElementLogLine.h"

int ck_WriteLogVolumeEntirelyNarrow(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    return st_WriteElementLogLine("ck_WriteLogVolumeEntirelyNarrow", 11501, ",,%ld\n", true,
                                  ck_GetErrorInfoVolumeEntirelyNarrow, pzAttr, pzLog);
}
