#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_GetErrorInfoLoopsIntersectWithUv3d(AX_ELEMENT* pzAttr, AX_ELEMENT* apzUvc[2], int* pn, double** ppdPair,
                                          double aadPoint[2][3])
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOPS_INTERSECT_WITH_UV3D);
    return KXU_GUARD_RC(zRow.acGetter, 99, [&] {
        CkRecordReader zReader(zRow.acGetter, pzAttr);
        if (const int iRc = st_GetUvcCrossingElements(zRow, zReader, apzUvc))
            return iRc;
        return st_ReadPairsAndPoints(zReader, false, zRow.iDataLen, 32, pn, ppdPair, aadPoint);
    });
}
