/*
 * Records a face's small area; the codec takes values by address, so it gets that of the
 * parameter, which lives until the call returns.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorFaceSmallArea(AX_ELEMENT* pzFace, double dArea, AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dArea;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_FACE_SMALL_AREA), pzFace, {pzFace}, &zIn, ppzAttr);
}
