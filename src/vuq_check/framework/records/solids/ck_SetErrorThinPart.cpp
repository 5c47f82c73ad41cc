#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorThinPart(AX_ELEMENT* pzBody, double dThickness, const double adDirection[3],
                        const double adPosition[3], AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dThickness;
    zIn.apvList[1] = adDirection;
    zIn.apvList[2] = adPosition;
    return st_SetErrorRecordInBody(st_ErrorRecordLayout(AX_CHECK_THIN_PART), pzBody, {}, &zIn, ppzAttr);
}
