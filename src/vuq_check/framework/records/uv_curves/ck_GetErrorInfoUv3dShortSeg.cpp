#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/uv_curves/st_UvcBlockOutputs.h"

int ck_GetErrorInfoUv3dShortSeg(AX_ELEMENT* pzAttr, int* pnUvc, AX_ELEMENT*** papzUvc, int** ppnSeg,
                            int32_t*** pppiIndex, double*** pppdLength, double** ppdPoint)
{
    static const char* const acName = "ck_GetErrorInfoUv3dShortSeg";
    return KXU_GUARD_RC(acName, 99, [&] {
        CkRecordReader zReader(acName, pzAttr);
        const bool bValues = ppnSeg != nullptr || pppiIndex != nullptr || pppdLength != nullptr || ppdPoint != nullptr;
        StUvcBlocks z;
        if (const int iRc = st_ReadUvcBlocks(AX_CHECK_UV3D_SHORT_SEG, zReader, bValues, &z))
            return iRc;
        return stuvc::HandOut<int32_t>(acName, z, pnUvc, papzUvc, ppnSeg, pppiIndex, pppdLength, ppdPoint);
    });
}
