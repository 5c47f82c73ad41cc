/*
 * Reads a small-radius record through the shared record reader; the output slots must follow the
 * order of the stored text, radius first, then the curve parameter.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoCurveMinCurvatureRadius(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, double* pdRadius,
                                           double* pdParam)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = pdRadius;
    zOut.apvList[1] = pdParam;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_MIN_CURVATURE_RADIUS), pzAttr, ppzEdge, &zOut);
}
