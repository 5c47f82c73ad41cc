#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/uv_curves/st_FaceWithUvcsRecord.h"

int ck_SetErrorFaceWithOnBndUvc(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, AX_ELEMENT** ppzAttr)
{
    return st_SetFaceWithUvcsRecord(AX_CHECK_FACE_WITH_ON_BND_UVC, 1, pzFace, nUvc, apzUvc, ppzAttr);
}
