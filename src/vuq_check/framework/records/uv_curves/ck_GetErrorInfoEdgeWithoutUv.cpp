#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoEdgeWithoutUv(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc)
{
    // The output is optional: the checks run all the same.
    AX_ELEMENT* pzUvc = nullptr;
    const int iRc = st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_EDGE_WITHOUT_UV), pzAttr, &pzUvc, nullptr);
    if (iRc == 0 && ppzUvc != nullptr)
        *ppzUvc = pzUvc;
    return iRc;
}
