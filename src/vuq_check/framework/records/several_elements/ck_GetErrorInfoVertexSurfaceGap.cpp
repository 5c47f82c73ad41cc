#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoVertexSurfaceGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFace, double* pdU,
                                    double* pdV, double* pdGap)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_VERTEX_SURFACE_GAP);
    return KXU_GUARD_RC(zRow.acGetter, 99, [&] {
        CkRecordReader zReader(zRow.acGetter, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        if (ppzVertex != nullptr)
            *ppzVertex = zReader.Element(0);
        if (ppzFace != nullptr)
            *ppzFace = zReader.Element(1);
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdU;
        zOut.apvList[1] = pdV;
        zOut.apvList[2] = pdGap;
        return st_ReadRecordValues(zRow, zReader, &zOut);
    });
}
