/*
 * Reads the three reals of an AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS record through the codec.
 * Radius, U and V must keep the slots ck_SetErrorSurfaceMinCurvatureRadius gives them.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceMinCurvatureRadius(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, double* pdRadius,
                                             double* pdU, double* pdV)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = pdRadius;
    zOut.apvList[1] = pdU;
    zOut.apvList[2] = pdV;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_MIN_CURVATURE_RADIUS), pzAttr, ppzTSur, &zOut);
}
