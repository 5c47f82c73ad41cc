#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoVertexNonManifold(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex)
{
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_VERTEX_NON_MANIFOLD), pzAttr, ppzVertex, nullptr);
}
