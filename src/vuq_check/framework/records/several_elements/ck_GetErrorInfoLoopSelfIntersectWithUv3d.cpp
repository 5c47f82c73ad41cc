#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_GetErrorInfoLoopSelfIntersectWithUv3d(AX_ELEMENT* pzError, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair,
                                             double aadPoint[2][3])
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D);
    const char* const acName = zRow.acGetter;
    // Exception style: every failure gives 99.
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzError != 0);
        KXU_ASSERT(apzUvc != 0);
        int eType = 0;
        if (ax_GetAttrType(pzError, &eType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetAttrType", __FILE__, __LINE__);
        KXU_ASSERT(eType == AX_CHECK_LOOP_SELF_INTERSECT_WITH_UV3D);
        CkRecordReader zReader(acName, pzError);
        if (const int iRc = zReader.ReadElements(99))
            return iRc;
        const int nUvc = zReader.ElementCount();
        KXU_ASSERT(nUvc == 1 || nUvc == 2);
        for (int i = 0; i < nUvc; ++i)
            if (const int iRc = zReader.CheckElementType(i, AX_TYPE_UVCRV, zRow.aGroup[0].iTypeRead,
                                                         zRow.aGroup[0].iKind))
                return iRc;
        apzUvc[0] = zReader.Element(0);
        apzUvc[1] = zReader.Element(nUvc - 1);
        return st_ReadPairsAndPoints(zReader, true, 99, 99, pn, ppdPair, aadPoint);
    });
}
