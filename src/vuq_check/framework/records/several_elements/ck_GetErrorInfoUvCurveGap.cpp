#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/st_RecordsOfSeveralElements.h"

int ck_GetErrorInfoUvCurveGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT* apzFace[2], double* pdParam,
                              double adFirst[2], double adSecond[2], double* pdGap)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_UV_CURVE_GAP);
    return KXU_GUARD_RC(zRow.acGetter, 99, [&] {
        CkRecordReader zReader(zRow.acGetter, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        st_HandOutEdgeAndFaces(zReader, ppzEdge, apzFace);
        // The pairs are stored per UV curve and handed out crosswise.
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdParam;
        zOut.apvList[1] = adFirst;
        zOut.apvList[2] = adSecond;
        zOut.apvList[3] = adFirst != nullptr ? &adFirst[1] : nullptr;
        zOut.apvList[4] = adSecond != nullptr ? &adSecond[1] : nullptr;
        zOut.apvList[5] = pdGap;
        return st_ReadRecordValues(zRow, zReader, &zOut);
    });
}
