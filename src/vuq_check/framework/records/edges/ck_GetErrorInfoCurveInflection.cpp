#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"

int ck_GetErrorInfoCurveInflection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pnGroup, int* pnStride,
                                   int32_t** ppiHead, double** ppdParam)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_CURVE_INFLECTION);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        if (pnGroup == nullptr && pnStride == nullptr && ppiHead == nullptr && ppdParam == nullptr)
            return 0;
        CkRecordReader zReader(acName, pzAttr);
        return st_ReadInflectionValues(zReader, pnGroup, pnStride, ppiHead, ppdParam);
    });
}
