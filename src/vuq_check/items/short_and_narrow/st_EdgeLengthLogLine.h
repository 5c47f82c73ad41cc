// The log line of the records of one edge and a length (checks 100 and
// 194), in the form the WriteIdentification flag chooses.
#ifndef ST_EDGE_LENGTH_LOG_LINE_H
#define ST_EDGE_LENGTH_LOG_LINE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

using StEdgeLengthGetter = int (*)(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength);

// 0; 1 null stream ("NULL file pointer"); 11 the record; 12 the edge's id.
int st_WriteEdgeLengthLogLine(const char* acName, int32_t iMessage, StEdgeLengthGetter pfGet, AX_ELEMENT* pzAttr,
                              FILE* pzLog);

#endif
