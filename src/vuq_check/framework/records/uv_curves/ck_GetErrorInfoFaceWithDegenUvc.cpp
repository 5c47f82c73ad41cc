#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/uv_curves/st_FaceWithUvcsRecord.h"

int ck_GetErrorInfoFaceWithDegenUvc(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace, int* pnUvc, AX_ELEMENT*** papzUvc)
{
    return st_GetFaceWithUvcsRecord(AX_CHECK_FACE_WITH_DEGEN_UVC, false, pzAttr, ppzFace, pnUvc, papzUvc);
}
