#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorVertexNonManifold(AX_ELEMENT* pzVertex, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_VERTEX_NON_MANIFOLD), pzVertex, {pzVertex}, nullptr,
                             ppzAttr);
}
