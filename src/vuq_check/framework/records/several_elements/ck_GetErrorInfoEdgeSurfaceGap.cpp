#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoEdgeSurfaceGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFace, double* pdX,
                                  double* pdY, double* pdZ, double* pdGap)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_EDGE_SURFACE_GAP);
    return KXU_GUARD_RC(zRow.acGetter, 99, [&] {
        CkRecordReader zReader(zRow.acGetter, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        if (ppzFace != nullptr)
            *ppzFace = zReader.Element(0);
        if (ppzEdge != nullptr)
            *ppzEdge = zReader.Element(1);
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdX;
        zOut.apvList[1] = pdY;
        zOut.apvList[2] = pdZ;
        zOut.apvList[3] = pdGap;
        return st_ReadRecordValues(zRow, zReader, &zOut);
    });
}
