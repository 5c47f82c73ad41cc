#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoEdgeUvGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFace, double* pdParam,
                             double adPoint[3], double* pdGap)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_UV_GAP);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        if (ppzFace != nullptr)
            *ppzFace = zReader.Element(0);
        if (ppzEdge != nullptr)
            *ppzEdge = zReader.Element(1);
        if (pdParam == nullptr && adPoint == nullptr && pdGap == nullptr)
            return 0;
        // The point comes out whole or not at all.
        double adAt[3] = {0, 0, 0};
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdParam;
        zOut.apvList[1] = pdGap;
        for (int i = 0; i < 3; ++i)
            zOut.apvList[2 + i] = &adAt[i];
        if (const int iRc = st_ReadRecordValues(zRow, zReader, &zOut))
            return iRc;
        if (adPoint != nullptr)
            for (int i = 0; i < 3; ++i)
                adPoint[i] = adAt[i];
        return 0;
    });
}
