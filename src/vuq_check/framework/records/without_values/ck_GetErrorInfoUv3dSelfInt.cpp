#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoUv3dSelfInt(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, int* pn, double** ppdPair)
{
    // Every output is optional: the checks run all the same.
    AX_ELEMENT* pzUvc = nullptr;
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppdPair;
    const int iRc = st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_UV3D_SELF_INT), pzAttr, &pzUvc, &zOut);
    if (iRc == 0 && ppzUvc != nullptr)
        *ppzUvc = pzUvc;
    return iRc;
}
