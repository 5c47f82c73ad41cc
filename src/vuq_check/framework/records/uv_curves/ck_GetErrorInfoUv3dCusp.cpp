#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/uv_curves/st_UvcBlockOutputs.h"

int ck_GetErrorInfoUv3dCusp(AX_ELEMENT* pzAttr, int* pnUvc, AX_ELEMENT*** papzUvc, int** ppnCusp,
                            double*** pppdParam, double*** pppdAngle, double** ppdPoint)
{
    static const char* const acName = "ck_GetErrorInfoUv3dCusp";
    return KXU_GUARD_RC(acName, 99, [&] {
        CkRecordReader zReader(acName, pzAttr);
        const bool bValues = ppnCusp != nullptr || pppdParam != nullptr || pppdAngle != nullptr || ppdPoint != nullptr;
        StUvcBlocks z;
        if (const int iRc = st_ReadUvcBlocks(AX_CHECK_UV3D_CUSP, zReader, bValues, &z))
            return iRc;
        return stuvc::HandOut<double>(acName, z, pnUvc, papzUvc, ppnCusp, pppdParam, pppdAngle, ppdPoint);
    });
}
