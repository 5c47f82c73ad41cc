#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorBodyThin(AX_ELEMENT* pzBody, double dThickness, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dThickness;
    return st_SetErrorRecordInBody(st_ErrorRecordLayout(AX_CHECK_BODY_THIN), pzBody, {}, &zIn, ppzAttr);
}
