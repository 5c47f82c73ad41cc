/*
 * Stores a radius and a U, V position in a record related to the trimmed surface alone.
 * ck_GetErrorInfoSurfaceMinCurvatureRadius relies on this slot order to read them back.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_SetErrorSurfaceMinCurvatureRadius(AX_ELEMENT* pzTSur, double dRadius, double dU, double dV,
                                         AX_ELEMENT** ppzAttr)
{
    CkRecordValues zIn;
    zIn.apvList[0] = &dRadius;
    zIn.apvList[1] = &dU;
    zIn.apvList[2] = &dV;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS), pzTSur, {pzTSur}, &zIn,
                             ppzAttr);
}
