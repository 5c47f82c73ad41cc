/*
 * Writes the log line of a record about a face of several regions, leaving lookup and printing to
 * the shared one-element writer.
 */
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/topology/st_ElementLogLine.h"

int ck_WriteLogFaceMultiRegion(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    return st_WriteElementLogLine("ck_WriteLogFaceMultiRegion", 5801, "    Face ID[%ld]\n", false,
                                  ck_GetErrorInfoFaceMultiRegion, pzAttr, pzLog);
}
