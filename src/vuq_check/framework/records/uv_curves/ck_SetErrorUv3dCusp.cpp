#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/uv_curves/st_UvcBlockRecord.h"

int ck_SetErrorUv3dCusp(AX_ELEMENT* pzUvc, int n, const double* adParam, const double* adAngle,
                        const double adPoint[3], AX_ELEMENT** ppzAttr)
{
    return st_SetUvcBlockRecord(AX_CHECK_UV3D_CUSP, pzUvc, n, adParam, adAngle, adPoint, ppzAttr);
}
