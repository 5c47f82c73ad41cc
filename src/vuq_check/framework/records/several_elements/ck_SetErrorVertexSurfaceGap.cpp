/*
 * Records the gap between a vertex and a face's surface as U, V and gap, related to the vertex
 * first and the face second.
 */
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorVertexSurfaceGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace, double dU, double dV, double dGap,
                                AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    // These are addresses of parameters, valid only until this call returns.
    zIn.apvList[0] = &dU;
    zIn.apvList[1] = &dV;
    zIn.apvList[2] = &dGap;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_VERTEX_SURFACE_GAP), pzVertex, {pzVertex, pzFace}, &zIn,
                             ppzAttr);
}
