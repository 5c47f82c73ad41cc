#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

#include <vector>

int ck_SetErrorEdgeUv3dTerminalGap(AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, double dGap,
                                   AX_ELEMENT** ppzAttr)
{
    std::vector<AX_ELEMENT*> vpz = {pzVertex, pzEdge1};
    if (pzEdge2 != pzEdge1)
        vpz.push_back(pzEdge2);
    CkRecordValues zIn;
    zIn.apvList[0] = &dGap;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_UV3D_TERMINAL_GAP), pzVertex, vpz, &zIn, ppzAttr);
}
