#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/uv_curves/st_UvcBlockRecord.h"

#include <vector>

int ck_SetErrorUv3dShortSeg(AX_ELEMENT* pzUvc, int n, const int32_t* aiIndex, const double* adLength,
                            const double adPoint[3], AX_ELEMENT** ppzAttr)
{
    std::vector<double> vIndex;
    if (aiIndex != nullptr && n > 0)
        vIndex.assign(aiIndex, aiIndex + n);
    return st_SetUvcBlockRecord(AX_CHECK_UV3D_SHORT_SEG, pzUvc, n, aiIndex != nullptr ? vIndex.data() : nullptr,
                                adLength, adPoint, ppzAttr);
}
