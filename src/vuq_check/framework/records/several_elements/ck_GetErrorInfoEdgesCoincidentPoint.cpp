#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoEdgesCoincidentPoint(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge1, AX_ELEMENT** ppzEdge2, int* pn,
                                        double** ppdFirst, double** ppdSecond)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGES_COINCIDENT_POINT);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        if (zReader.Element(0) == zReader.Element(1))
            return ax_Fail(acName, 23, "Illegal related element!");
        if (ppzEdge1 != nullptr)
            *ppzEdge1 = zReader.Element(0);
        if (ppzEdge2 != nullptr)
            *ppzEdge2 = zReader.Element(1);
        CkRecordOutputs zOut;
        zOut.apnCount[0] = pn;
        zOut.apvList[0] = ppdFirst;
        zOut.apvList[1] = ppdSecond;
        return st_ReadRecordValues(zRow, zReader, &zOut);
    });
}
