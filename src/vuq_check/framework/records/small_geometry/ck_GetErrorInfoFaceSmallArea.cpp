/*
 * Reads the face and its area back from a small-area record; the single value needs no count, so
 * pdArea itself is the output slot.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoFaceSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, double* pdArea)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = pdArea;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_FACE_SMALL_AREA), pzAttr, ppzFace, &zOut);
}
