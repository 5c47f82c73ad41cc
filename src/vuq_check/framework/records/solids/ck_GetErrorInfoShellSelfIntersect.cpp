#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoShellSelfIntersect(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell, AX_ELEMENT** ppzFace1,
                                      AX_ELEMENT** ppzFace2, double* pdDistance, double adUv1[2], double adUv2[2])
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SHELL_SELF_INTERSECT);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzShell == nullptr)
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        *ppzShell = zReader.Element(0);
        if (ppzFace1 != nullptr)
            *ppzFace1 = zReader.Element(1);
        if (ppzFace2 != nullptr)
            *ppzFace2 = zReader.Element(zReader.ElementCount() > 2 ? 2 : 1);
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdDistance;
        zOut.apvList[1] = adUv1;
        zOut.apvList[2] = adUv1 != nullptr ? &adUv1[1] : nullptr;
        zOut.apvList[3] = adUv2;
        zOut.apvList[4] = adUv2 != nullptr ? &adUv2[1] : nullptr;
        return st_ReadRecordValues(zRow, zReader, &zOut);
    });
}
