/*
 * Writes the log line of a record about a body of several volumes through the shared one-element
 * writer, with its own getter.
 */
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/topology/st_ElementLogLine.h"

int ck_WriteLogBodyMultiVolume(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    return st_WriteElementLogLine("ck_WriteLogBodyMultiVolume", 5901, "    Body ID[%ld]\n", false,
                                  ck_GetErrorInfoBodyMultiVolume, pzAttr, pzLog);
}
