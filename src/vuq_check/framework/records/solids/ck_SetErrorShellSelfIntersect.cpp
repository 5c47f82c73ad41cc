#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorShellSelfIntersect(AX_ELEMENT* pzShell, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, double dDistance,
                                  const double adUv1[2], const double adUv2[2], AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SHELL_SELF_INTERSECT);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    if (adUv1 == nullptr || adUv2 == nullptr)
        return ax_Fail(zRow.acSetter, zRow.iArray, "NULL pointer");
    CkRecordValues zIn;
    zIn.apvList[0] = &dDistance;
    zIn.apvList[1] = &adUv1[0];
    zIn.apvList[2] = &adUv1[1];
    zIn.apvList[3] = &adUv2[0];
    zIn.apvList[4] = &adUv2[1];
    // A shell crossing itself within one face relates that face once.
    std::vector<AX_ELEMENT*> vpz = {pzShell, pzFace1};
    if (pzFace2 != nullptr && pzFace2 != pzFace1)
        vpz.push_back(pzFace2);
    return st_SetErrorRecord(zRow, pzShell, vpz, &zIn, ppzAttr);
}
