/*
 * Writes the log line of one small step edge by giving its record getter to the shared
 * edge-and-length writer.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/short_and_narrow/st_EdgeLengthLogLine.h"

int ck_WriteLogEdgeSmallStep(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    return st_WriteEdgeLengthLogLine("ck_WriteLogEdgeSmallStep", 9501, ck_GetErrorInfoEdgeSmallStep, pzAttr, pzLog);
}
