#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"

int ck_GetErrorInfoEdgeSmallStep(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdLength)
{
    return st_GetRecordLength(st_ErrorRecordLayout(AX_CHECK_EDGE_SMALL_STEP), pzAttr, ppzEdge, pdLength);
}
