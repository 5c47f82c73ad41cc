#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"

int ck_GetErrorInfoFacesAcuteConnection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdAngle,
                                        double* pdSecond, double adPoint[6])
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_FACES_ACUTE_CONNECTION);
    return KXU_GUARD_RC(zRow.acGetter, 99, [&] {
        if (const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzEdge, nullptr))
            return iRc;
        return st_ReadFacePairValues(zRow, pzAttr, pdAngle, pdSecond, adPoint);
    });
}
